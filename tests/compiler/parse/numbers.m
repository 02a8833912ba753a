(* args: -d 1 *)
MODULE numbers;
CONST
  a = -5; b = -2147483648; c = -0002147483647; d = 2147483647; e = 0;
  f = 000; g = - a * b + c; h = -(5); i = +5; j = ~TRUE;
  k = 1 - (-2); l = 3 * 4 DIV 5 MOD 6 / 7 & 8 OR 9; m = a IS M.T; n = 1 IN {};
END numbers.
