MODULE consts;
(* Constant declarations built from expressions: predeclared functions of
   constants (CHR, ORD, MAX, MIN, ASH, ODD, SIZE, LEN of a string
   constant, which counts its 0X), hexadecimal integers and character
   codes, real and long real literals (one without digits after the
   point), a real quotient of integers, boolean operators, the empty and
   one-character strings, a constant used as an array bound, a nested
   comment and a string in single quotes that holds double quotes. *)
(* expect: A 67 1073741823 abc 4 5 *)
(* expect: -1 -2147483648A  1.50000E+10  1.50000000000000E-003  2.00000E+00 *)
(* expect: 32768 1048575 flags 64  4.00000E+00 *)
(* expect: 1 0xxabc *)
(* expect: single "quoted" *)
IMPORT Out;
CONST
  A = CHR(65); B = ORD("B") + 1; Half = MAX(INTEGER) DIV 2; S = "abc"; N = LEN(S);
  H = 0FFFFFFFFH; M = 80000000H; C = 41X; R = 1.5E10; D = 1.5D-3; T = 2.;
  Neg = -MIN(SHORTINT); Big = ASH(1, 20) - 1; Odd = ODD(7); Sz = SIZE(LONGREAL) * 8;
  Mix = 7 / 2 + 0.5; Flag = (B > 66) & ~FALSE OR (N = 0);
  Empty = ""; One = "x";
TYPE Arr = ARRAY N + 1 OF CHAR;
VAR x: Arr; s: ARRAY 8 OF CHAR; ch: CHAR;
BEGIN
  Out.Char(A); Out.Int(B, 3); Out.Int(Half, 11); Out.Char(" "); Out.String(S); Out.Int(N, 2); Out.Int(LEN(x), 2); Out.Ln;
  Out.Int(H, 0); Out.Int(M, 12); Out.Char(C); Out.Real(R, 13); Out.LongReal(D, 23); Out.Real(T, 13); Out.Ln;
  Out.Int(Neg, 0); Out.Int(Big, 8); IF Odd & Flag THEN Out.String(" flags") END; Out.Int(Sz, 3); Out.Real(Mix, 13); Out.Ln;
  s := Empty; Out.Int(LEN(Empty), 0); Out.Int(ORD(s[0]), 2); s := One; ch := One; Out.String(s); Out.Char(ch);
  x := S; Out.String(x); Out.Ln;
  (* nested comments (* like this *) are one comment *)
  Out.String('single "quoted"'); Out.Ln
END consts.
