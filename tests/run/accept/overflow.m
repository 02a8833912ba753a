MODULE overflow;
(* Unbounded recursion of a procedure with a large frame, through a
   nested procedure, ends with a stack overflow (no line: the frame check
   raises it) and the whole traceback. *)
(* expect: going down *)
(* expect:  0 *)
(* expect:  1 *)
(* expect:  2 *)
(* expect:  3 *)
(* status: 2 *)
(* stderr: Runtime error: stack overflow in module overflow *)
(* stderr: In procedure overflow.Down *)
(* stderr:    called from overflow.%P2.Again *)
(* stderr:    called from overflow.Down *)
(* stderr:    called from overflow.%P2.Again *)
(* stderr:    called from overflow.Down *)
(* stderr:    called from overflow.%P2.Again *)
(* stderr:    called from overflow.Down *)
(* stderr:    called from overflow.%P2.Again *)
(* stderr:    called from overflow.Down *)
(* stderr:    called from overflow.%main *)
(* stderr:    called from Main *)
IMPORT Out;
VAR depth: INTEGER;

PROCEDURE Down(k: INTEGER);
  VAR big: ARRAY 60000 OF INTEGER;
  PROCEDURE Again;
  BEGIN Down(k + 1)
  END Again;
BEGIN
  INC(depth); big[k] := k; Out.Int(k, 2); Out.Ln; Again
END Down;

BEGIN
  depth := 0; Out.String("going down"); Out.Ln;
  Down(0)
END overflow.
