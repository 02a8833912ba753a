MODULE BigLiteral;
(* A decimal literal beyond the 32-bit range is an error, not silently the
   largest or smallest integer; the range's own ends are accepted, also
   with leading zeros. *)
CONST
  max = 2147483647; min = -2147483648; zeros = 000002147483647; negzero = -0;
  over = (* ERROR "the integer value 2147483648 does not fit in type INTEGER" *) 2147483648;
  under = -(* ERROR "the integer value -2147483649 does not fit in type INTEGER" *) 2147483649;
VAR i: INTEGER;
BEGIN
  i := (* ERROR "the integer value 99999999999 does not fit in type INTEGER" *) 99999999999 + max;
  i := i MOD (* ERROR "the integer value 2147483648 does not fit in type INTEGER" *) 2147483648;
  i := min + zeros + negzero
END BigLiteral.
