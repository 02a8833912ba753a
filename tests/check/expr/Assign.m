MODULE Assign;
(* Assignment compatibility, rule by rule, and the two forms of its
   message. *)
TYPE R = RECORD a: INTEGER END; R1 = RECORD (R) b: INTEGER END;
  P = POINTER TO R; P1 = POINTER TO R1;
  A3 = ARRAY 3 OF INTEGER;
  Proc = PROCEDURE (x: INTEGER): INTEGER;
  Proc2 = PROCEDURE (VAR x: INTEGER): INTEGER;
VAR r*: R; r1*: R1; p*: P; p1*: P1; i*: INTEGER; s*: SHORTINT; x*: REAL; y*: LONGREAL;
  c*: CHAR; b*: BOOLEAN; set*: SET;
  a3*: A3; b3*, c3*: ARRAY 3 OF INTEGER; d3*: ARRAY 3 OF INTEGER;
  m*: ARRAY 3, 3 OF INTEGER; n*: ARRAY 3, 3 OF INTEGER;
  s1*: ARRAY 1 OF CHAR; s4*: ARRAY 4 OF CHAR;
  pv*: Proc; pv2*: Proc2;
  anon1*: RECORD END; anon2*: RECORD END;

PROCEDURE F*(x: INTEGER): INTEGER; BEGIN RETURN x END F;
PROCEDURE G*(x: INTEGER): BOOLEAN; BEGIN RETURN x > 0 END G;
PROCEDURE Open*(VAR v: ARRAY OF CHAR);
BEGIN
  v := (* ERROR "ARRAY OF CHAR is needed on the RHS of this assignment" *) "abc"
END Open;

BEGIN
  (* accepted *)
  r := r1; p := p1; p := NIL; pv := NIL; pv := F; pv := pv; a3 := a3; b3 := c3;
  s4 := "abc"; s4 := "a"; s4 := ""; s1 := ""; s4 := s4;
  y := x; y := i; x := s; i := s; s := 3; x := 3; y := 2.5;
  set := {}; set := {1, i, 3..5, s};

  (* rejected *)
  r1 := (* ERROR "record type 'R1' is needed on the RHS of this assignment" *) r;
  p1 := (* ERROR "type P1 = POINTER TO R1 is needed on the RHS of this assignment" *) p;
  p := (* ERROR "type P = POINTER TO R is needed on the RHS of this assignment" *) r;
  pv := (* ERROR "procedure type 'Proc' is needed on the RHS of this assignment" *) G;
  pv2 := (* ERROR "procedure type 'Proc2' is needed on the RHS of this assignment" *) F;
  s4 := (* ERROR "ARRAY 4 OF CHAR is needed on the RHS of this assignment" *) "abcd";
  s1 := (* ERROR "ARRAY 1 OF CHAR is needed on the RHS of this assignment" *) "a";
  i := (* ERROR "type INTEGER is needed on the RHS of this assignment" *) x;
  i := (* ERROR "type INTEGER is needed on the RHS of this assignment" *) NIL;
  s := (* ERROR "type SHORTINT is needed on the RHS of this assignment" *) i;
  x := (* ERROR "type REAL is needed on the RHS of this assignment" *) y;
  x := (* ERROR "type REAL is needed on the RHS of this assignment" *) 1.0D0;
  c := (* ERROR "type CHAR is needed on the RHS of this assignment" *) "ab";
  c := (* ERROR "type CHAR is needed on the RHS of this assignment" *) 65;
  b := (* ERROR "type BOOLEAN is needed on the RHS of this assignment" *) 1;
  set := {1, (* ERROR "type INTEGER is needed in this set element" *) b,
    (* ERROR "type INTEGER is needed in this set element" *) x .. 3};

  (* alike, but different types *)
  a3 := (* ERROR "types do not match by name on the RHS of this assignment" *) b3;
  b3 := (* ERROR "types do not match by name on the RHS of this assignment" *) d3;
  m := (* ERROR "types do not match by name on the RHS of this assignment" *) n;
  anon1 := (* ERROR "types do not match by name on the RHS of this assignment" *) anon2
END Assign.
