MODULE Decimals;
(* Decimal numerals on both sides of nine digits, with and without a sign
   and leading zeros, become the same constants. *)
VAR g: INTEGER;
BEGIN
  g := 999999999; g := -999999999; g := 1000000000; g := -1000000000;
  g := 000000007; g := 0000000007; g := -0000000007; g := -0; g := 0;
  g := 2147483647; g := -2147483648; g := 002147483647;
  g := g * 123456789 - 987654321
END Decimals.
