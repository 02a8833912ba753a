MODULE deep;
(* Type tests, guards and WITH on extensions deeper than the six ancestor
   words of a descriptor: row k shows which of T0 .. T8 an object of type
   Tk is. *)
IMPORT Out;
(* expect: 100000000 *)
(* expect: 110000000 *)
(* expect: 111000000 *)
(* expect: 111100000 *)
(* expect: 111110000 *)
(* expect: 111111000 *)
(* expect: 111111100 *)
(* expect: 111111110 *)
(* expect: 111111111 *)
(* expect: guard 8 with 7 method 8 *)
TYPE
  T0 = POINTER TO R0; R0 = RECORD k: INTEGER END;
  T1 = POINTER TO R1; R1 = RECORD (R0) END;
  T2 = POINTER TO R2; R2 = RECORD (R1) END;
  T3 = POINTER TO R3; R3 = RECORD (R2) END;
  T4 = POINTER TO R4; R4 = RECORD (R3) END;
  T5 = POINTER TO R5; R5 = RECORD (R4) END;
  T6 = POINTER TO R6; R6 = RECORD (R5) END;
  T7 = POINTER TO R7; R7 = RECORD (R6) END;
  T8 = POINTER TO R8; R8 = RECORD (R7) END;
VAR all: ARRAY 9 OF T0; i: INTEGER; p: T0;
  t1: T1; t2: T2; t3: T3; t4: T4; t5: T5; t6: T6; t7: T7; t8: T8;
PROCEDURE (p: T0) Depth(): INTEGER; BEGIN RETURN 0 END Depth;
PROCEDURE (p: T8) Depth(): INTEGER; BEGIN RETURN 8 END Depth;
PROCEDURE B(b: BOOLEAN); BEGIN IF b THEN Out.Char("1") ELSE Out.Char("0") END END B;
PROCEDURE Row(p: T0);
BEGIN
  B(p IS T0); B(p IS T1); B(p IS T2); B(p IS T3); B(p IS T4);
  B(p IS T5); B(p IS T6); B(p IS T7); B(p IS T8); Out.Ln
END Row;
BEGIN
  NEW(all[0]); NEW(t1); all[1] := t1; NEW(t2); all[2] := t2; NEW(t3); all[3] := t3;
  NEW(t4); all[4] := t4; NEW(t5); all[5] := t5; NEW(t6); all[6] := t6;
  NEW(t7); all[7] := t7; NEW(t8); all[8] := t8;
  FOR i := 0 TO 8 DO all[i].k := i; Row(all[i]) END;
  Out.String("guard "); Out.Int(all[8](T7).k, 0);
  p := all[7]; WITH p: T8 DO Out.String(" wrong") | p: T7 DO Out.String(" with 7") END;
  Out.String(" method "); Out.Int(all[8].Depth(), 0); Out.Ln
END deep.
