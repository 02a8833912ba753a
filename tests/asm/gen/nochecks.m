(* args: -b *)
MODULE nochecks;
(* With -b: no BOUND, no NCHK on p^.f, but a call through a procedure
   variable is still checked and a function still ends in ERROR 6. *)
TYPE R = POINTER TO RECORD f: INTEGER END;
VAR p: R; a: ARRAY 10 OF INTEGER; q: PROCEDURE (x: INTEGER): INTEGER;
PROCEDURE F*(i: INTEGER): INTEGER;
BEGIN
  a[i] := 0;
  p^.f := q(i);
  IF i > 0 THEN RETURN p.f END
END F;
END nochecks.
