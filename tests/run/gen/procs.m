MODULE procs;
(* Procedures: procedure variables, nested procedures reaching outer
   variables through static links, recursion, open-array and structured
   parameters with their copies, narrow and wide scalar parameters. *)
IMPORT Out;
(* expect: procvar 7 12 7 TRUE FALSE 25 *)
(* expect: nested 12 6 3 *)
(* expect: fib 6765 *)
(* expect: open 15 5 | 1 2 3 4 5 | 1 2 3 | 10 2 3 | sum 6 *)
(* expect: matrix 2 3 7 2 | 23 | 54 *)
(* expect: array copy 1 9 | 5 1 *)
(* expect: scalars A -3 TRUE 2.50000000000000E+000 -1.25000000000000E+000 *)
(* expect: flex rows 3 12 *)

TYPE
  Op = PROCEDURE (a, b: INTEGER): INTEGER;
  Rec = RECORD f: Op END;
  Row = ARRAY 3 OF INTEGER;
  Rows = POINTER TO ARRAY OF Row;

VAR
  op: Op; r: Rec; i, j, k: INTEGER; a: ARRAY 5 OF INTEGER;
  m: ARRAY 3, 4 OF INTEGER; cube: ARRAY 2, 3, 4 OF INTEGER; rows: Rows; v: Row;
  long: LONGREAL;

PROCEDURE Add(a, b: INTEGER): INTEGER; BEGIN RETURN a + b END Add;
PROCEDURE Mul(a, b: INTEGER): INTEGER; BEGIN RETURN a * b END Mul;
PROCEDURE Apply(f: Op; a, b: INTEGER): INTEGER; BEGIN RETURN f(a, b) END Apply;

PROCEDURE Bool(b: BOOLEAN);
BEGIN IF b THEN Out.String(" TRUE") ELSE Out.String(" FALSE") END
END Bool;

(* Three levels: Inner reaches the locals of Middle and of Outer. *)
PROCEDURE Outer(x: INTEGER): INTEGER;
  VAR a: INTEGER;
  PROCEDURE Middle(y: INTEGER): INTEGER;
    VAR b: INTEGER;
    PROCEDURE Inner(z: INTEGER): INTEGER;
    BEGIN a := a + 100; b := b + 10; RETURN x + y + z
    END Inner;
  BEGIN b := 1; k := Inner(3); RETURN b
  END Middle;
BEGIN a := 0; a := a + Middle(2) + 1; RETURN a  (* a is read before the call *)
END Outer;

(* Nested recursion through the static link of the enclosing frame. *)
PROCEDURE Count(n: INTEGER): INTEGER;
  VAR calls: INTEGER;
  PROCEDURE Down(k: INTEGER);
  BEGIN INC(calls); IF k > 0 THEN Down(k - 1) END
  END Down;
BEGIN calls := 0; Down(n); RETURN calls
END Count;

PROCEDURE Fib(n: INTEGER): INTEGER;
BEGIN IF n < 2 THEN RETURN n END; RETURN Fib(n - 1) + Fib(n - 2)
END Fib;

PROCEDURE Sum(x: ARRAY OF INTEGER): INTEGER;
  VAR s, i: INTEGER;
BEGIN
  s := 0; FOR i := 0 TO LEN(x) - 1 DO s := s + x[i] END;
  x[0] := 99;  (* the caller's array is not changed *)
  RETURN s
END Sum;

PROCEDURE Fill(VAR x: ARRAY OF INTEGER);
  VAR i: INTEGER;
BEGIN FOR i := 0 TO LEN(x) - 1 DO x[i] := i + 1 END
END Fill;

PROCEDURE PrintRow(x: ARRAY OF INTEGER);
  VAR i: INTEGER;
BEGIN FOR i := 0 TO LEN(x) - 1 DO Out.Char(" "); Out.Int(x[i], 0) END
END PrintRow;

(* A value open array passed on: each level has its own copy. *)
PROCEDURE Pass(x: ARRAY OF INTEGER): INTEGER;
BEGIN x[0] := 10; PrintRow(x); Out.String(" | sum "); RETURN Sum(x) - 9
END Pass;

PROCEDURE SetRow(r: Row): INTEGER;
BEGIN r[1] := 9; RETURN r[1]
END SetRow;

PROCEDURE Scalars(c: CHAR; s: SHORTINT; b: BOOLEAN; x: LONGREAL): LONGREAL;
BEGIN
  Out.Char(" "); Out.Char(c); Out.Char(" "); Out.Int(s, 0); Bool(b);
  Out.Char(" "); Out.LongReal(x, 0); RETURN -x / 2
END Scalars;

BEGIN
  op := Add; r.f := Mul;
  Out.String("procvar "); Out.Int(op(3, 4), 0); Out.Char(" "); Out.Int(r.f(3, 4), 0);
  Out.Char(" "); Out.Int(Apply(Add, 3, 4), 0); Bool(op # NIL); Bool(op = NIL);
  op := Mul; Out.Char(" "); Out.Int(Apply(op, 5, 5), 0); Out.Ln;
  Out.String("nested "); Out.Int(Outer(1), 0); Out.Char(" "); Out.Int(k, 0);
  Out.Char(" "); Out.Int(Count(2), 0); Out.Ln;
  Out.String("fib "); Out.Int(Fib(20), 0); Out.Ln;
  FOR i := 0 TO 4 DO a[i] := i + 1 END;
  Out.String("open "); Out.Int(Sum(a), 0); Out.Char(" "); Out.Int(a[4], 0);
  Out.String(" |"); Fill(a); PrintRow(a); Out.String(" |"); (* prints 1..5 *)
  NEW(rows, 3); rows[0][0] := 1; rows[0][1] := 2; rows[0][2] := 3;
  PrintRow(rows[0]); Out.String(" |"); Out.Int(Pass(rows[0]), 0); Out.Ln;
  FOR i := 0 TO 2 DO FOR j := 0 TO 3 DO m[i, j] := i * 10 + j END END;
  Out.String("matrix "); Out.Int(m[0][2], 0); Out.Char(" "); Out.Int(m[0, 3], 0);
  i := 2; j := 1; Out.Char(" "); Out.Int(m[i, j] - 14, 0); Out.Char(" "); Out.Int(LEN(m[1]) - 2, 0);
  Out.String(" | "); Out.Int(m[i][j] + m[0][2], 0);
  FOR i := 0 TO 1 DO FOR j := 0 TO 2 DO FOR k := 0 TO 3 DO cube[i, j, k] := i + j + k END END END;
  k := 0; FOR i := 0 TO 1 DO FOR j := 0 TO 2 DO k := k + cube[i, j, 3] END END;
  Out.String(" | "); Out.Int(k + 27, 0); Out.Ln;
  v[1] := 1; Out.String("array copy "); Out.Int(v[1], 0); Out.Char(" "); Out.Int(SetRow(v), 0);
  rows[1] := v; rows[1][0] := 5; Out.String(" | "); Out.Int(rows[1][0], 0);
  Out.Char(" "); Out.Int(rows[1][1], 0); Out.Ln;
  i := -3; Out.String("scalars"); long := Scalars("A", SHORT(i), i < 0, 2.5); Out.Char(" ");
  Out.LongReal(long, 0); Out.Ln;
  Out.String("flex rows "); Out.Int(LEN(rows^), 0); Out.Char(" "); Out.Int(SIZE(Row), 0); Out.Ln
END procs.
