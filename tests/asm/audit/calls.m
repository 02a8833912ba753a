MODULE calls;
(* Parameter passing: scalars with their alignment marks, open arrays from
   fixed arrays, strings, open parameters and pointers, records by VAR from
   a variable, a VAR parameter and a dereference, structured value copies,
   static links of nested procedures, procedure variables, primitives and
   a LONGREAL result. *)
TYPE
  A4* = ARRAY 4 OF INTEGER;
  R* = RECORD x*: INTEGER END;
  P* = POINTER TO R;
  V* = POINTER TO ARRAY OF CHAR;
  PR* = PROCEDURE (VAR r: R; a: ARRAY OF CHAR; c: CHAR; s: SHORTINT): INTEGER;
VAR i*: INTEGER; pv*: PR; p*: P; r*: R; str*: ARRAY 10 OF CHAR; fa*: A4;
  v*: V; lr*: LONGREAL; rr*: REAL;
PROCEDURE Prim*(x: INTEGER): INTEGER IS "Foo";
PROCEDURE F*(VAR r: R; a: ARRAY OF CHAR; c: CHAR; s: SHORTINT): INTEGER;
  VAR k: INTEGER;
  PROCEDURE G(w: INTEGER): INTEGER;
    PROCEDURE H(): INTEGER; BEGIN RETURN k + w END H;
  BEGIN RETURN H() + k END G;
BEGIN
  r.x := G(1);
  RETURN F(r, a, c, s)
END F;
PROCEDURE Cp*(a: A4; VAR b: ARRAY OF INTEGER; VAR q: R);
BEGIN b[0] := a[1]; q.x := LEN(b)
END Cp;
PROCEDURE LR*(x: LONGREAL; y: REAL): LONGREAL; BEGIN RETURN x + y END LR;
BEGIN
  i := F(r, str, "a", 3);
  i := F(p^, "xy", CHR(i), SHORT(i));
  i := F(r, v^, str[1], 1);
  pv := F;
  i := pv(r, str, "a", 3);
  Cp(fa, fa, p^);
  lr := LR(lr, rr);
  i := Prim(i)
END calls.
