MODULE Desig;
(* Designators: dereference, subscripts and selections, explicit and
   implicit through pointers, and what each needs. *)
TYPE R = RECORD f: INTEGER; a: ARRAY 4 OF INTEGER END;
  P = POINTER TO R;
  A = POINTER TO ARRAY 8 OF CHAR;
VAR i*: INTEGER; r*: R; p*: P; a*: A; b*: BOOLEAN; x*: REAL; s*: SHORTINT;

PROCEDURE F*(): P; BEGIN RETURN p END F;
PROCEDURE G*; BEGIN END G;

BEGIN
  i := p.f + p^.f + r.a[1] + p.a[s] + p^.a[i];
  a[3] := "c"; a^[4] := "d";
  i := (* ERROR "a pointer is needed here" *) i^;
  i := (* ERROR "a pointer is needed here" *) r^.f;
  G; (* ERROR "a pointer is needed here" *) G^;
  i := (* ERROR "an array is needed here" *) r[1];
  i := (* ERROR "an array is needed here" *) p[1];
  i := r.a[(* ERROR "a subscript must be an integer" *) b];
  i := r.a[(* ERROR "a subscript must be an integer" *) x];
  i := r.(* ERROR "this record does not have a field called 'g'" *) g;
  i := (* ERROR "a record or record pointer is needed here" *) i.f;
  i := (* ERROR "a record or record pointer is needed here" *) a.f;
  (* ERROR "a function call is not allowed here" *) F().f := 1;
  i := (* ERROR "this procedure may not be used as a function" *) G();
  (* an erroneous part gives no further message *)
  i := (* ERROR "'q' has not been declared" *) q^.f[2].g^
END Desig.
