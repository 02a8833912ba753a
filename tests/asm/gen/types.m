MODULE types;
(* Type descriptors: six ancestor words and the method table, inherited
   slots naming the nearest ancestor's procedure; dispatch through the
   table from a pointer and from a VAR record, a super call bound at
   compile time, a type test and a guard. *)
TYPE
  A* = POINTER TO AD;
  AD* = RECORD x: INTEGER END;
  B* = POINTER TO BD;
  BD* = RECORD (AD) END;
  C* = POINTER TO CD;
  CD* = RECORD (BD) END;
VAR a: A; c: C;
PROCEDURE (p: A) M*; BEGIN END M;
PROCEDURE (p: A) N*; BEGIN END N;
PROCEDURE (p: B) N*; BEGIN p.N^ END N;
PROCEDURE (VAR r: AD) V*; BEGIN END V;
PROCEDURE Use*(VAR r: AD);
BEGIN
  a.N; r.V;
  IF a IS C THEN c := a(C) END
END Use;
END types.
