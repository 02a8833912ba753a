MODULE params;
(* Parameter passing with every kind of parameter mixed in one list:
   CHAR, BOOLEAN, SHORTINT, INTEGER, REAL, LONGREAL, SET, pointer,
   procedure, a fixed array and a record by value (copied) and by VAR, an
   open array by value and by VAR; passed on unchanged through a second
   procedure, through a procedure variable and through a method, and a
   LONGREAL function result used between other LONGREAL operands. *)
(* expect: aT -32768 -2147483648  1.50000E+00  1.00000000000000E+300 31 0  77  2704 *)
(* expect: 6     3 r -2.50000000000000E+000   5 v text  5 4 *)
(* expect: 2.00000000000000E+300 1 -3 5 6  8 *)
(* expect: bF  32767   123456789 -2.50000E-01  5.00000000000000E-001 31  77  7921 *)
(* expect: 6    -3 r -2.50000000000000E+000   5 v   1 4 *)
(* expect: 4.07500000000000E+001  3 7 16 *)
(* expect: cF     12          -7  2.00000E+00  1.25000000000000E-001  77  8649 *)
(* expect: 6     3 v -2.50000000000000E+000   7 v method  7 4 *)
(* expect: 1.08225000000000E+003 8  8 *)
IMPORT Out;
TYPE
  Rec = RECORD c: CHAR; d: LONGREAL; i: INTEGER END;
  Arr = ARRAY 3 OF SHORTINT;
  Ptr = POINTER TO Rec;
  Fn = PROCEDURE (x: INTEGER): INTEGER;
  Many = PROCEDURE (c: CHAR; b: BOOLEAN; s: SHORTINT; i: INTEGER; x: REAL; y: LONGREAL; set: SET; p: Ptr; f: Fn;
    a: Arr; VAR va: Arr; r: Rec; VAR vr: Rec; o: ARRAY OF CHAR; VAR vo: ARRAY OF INTEGER): LONGREAL;
  Obj = POINTER TO ObjDesc;
  ObjDesc = RECORD base: LONGREAL END;
VAR
  p: Ptr; a, va: Arr; r, vr: Rec; vo: ARRAY 4 OF INTEGER; m: Many; o: Obj; res: LONGREAL; k: INTEGER;

PROCEDURE Sq(x: INTEGER): INTEGER; BEGIN RETURN x * x END Sq;

PROCEDURE All(c: CHAR; b: BOOLEAN; s: SHORTINT; i: INTEGER; x: REAL; y: LONGREAL; set: SET; p: Ptr; f: Fn;
    a: Arr; VAR va: Arr; r: Rec; VAR vr: Rec; o: ARRAY OF CHAR; VAR vo: ARRAY OF INTEGER): LONGREAL;
  VAR t: LONGREAL; k: INTEGER;
BEGIN
  Out.Char(c); IF b THEN Out.Char("T") ELSE Out.Char("F") END; Out.Int(s, 7); Out.Int(i, 12);
  Out.Real(x, 13); Out.LongReal(y, 23); IF 31 IN set THEN Out.String(" 31") END; IF 0 IN set THEN Out.String(" 0") END;
  Out.Int(p.i, 4); Out.Int(f(i MOD 100), 6); Out.Ln;
  Out.Int(a[0] + a[1] + a[2], 0); Out.Int(va[2], 6); Out.Char(" "); Out.Char(r.c); Out.LongReal(r.d, 23); Out.Int(r.i, 4);
  Out.Char(" "); Out.Char(vr.c); Out.Char(" "); Out.String(o); Out.Int(LEN(o), 3); Out.Int(LEN(vo), 2); Out.Ln;
  a[0] := 0; va[2] := -va[2]; r.i := 0; vr.i := vr.i + 1; o[0] := "X";
  t := 0; FOR k := 0 TO LEN(vo) - 1 DO vo[k] := vo[k] * 2; t := t + vo[k] END;
  RETURN y * 2.0D0 + t + x
END All;

PROCEDURE Pass(c: CHAR; b: BOOLEAN; s: SHORTINT; i: INTEGER; x: REAL; y: LONGREAL; set: SET; p: Ptr; f: Fn;
    a: Arr; VAR va: Arr; r: Rec; VAR vr: Rec; o: ARRAY OF CHAR; VAR vo: ARRAY OF INTEGER): LONGREAL;
BEGIN
  RETURN 1.0D0 + All(c, b, s, i, x, y, set, p, f, a, va, r, vr, o, vo) - 1.0D0
END Pass;

PROCEDURE (o: Obj) Call(c: CHAR; y: LONGREAL; VAR vr: Rec; s: SHORTINT; x: REAL): LONGREAL;
BEGIN
  RETURN o.base + m(c, FALSE, s, -7, x, y, {}, p, Sq, a, va, vr, vr, "method", vo)
END Call;

BEGIN
  NEW(p); p.i := 77; a[0] := 1; a[1] := 2; a[2] := 3; va := a;
  r.c := "r"; r.d := -2.5D0; r.i := 5; vr := r; vr.c := "v";
  FOR k := 0 TO 3 DO vo[k] := k + 1 END;
  res := All("a", TRUE, -32768, MIN(INTEGER), 1.5, 1.0D300, {0, 31}, p, Sq, a, va, r, vr, "text", vo);
  Out.LongReal(res, 0); Out.Int(a[0], 2); Out.Int(va[2], 3); Out.Int(r.i, 2); Out.Int(vr.i, 2); Out.Int(vo[3], 3); Out.Ln;
  m := Pass;
  res := m("b", FALSE, 32767, 123456789, -0.25, 0.5D0, {31}, p, Sq, a, va, r, vr, "", vo);
  Out.LongReal(res, 0); Out.Int(va[2], 3); Out.Int(vr.i, 2); Out.Int(vo[3], 3); Out.Ln;
  NEW(o); o.base := 1000.0D0;
  res := o.Call("c", 0.125D0, vr, 12, 2.0);
  Out.LongReal(res, 0); Out.Int(vr.i, 2); Out.Int(vo[0], 3); Out.Ln
END params.
