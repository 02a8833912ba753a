(* args: -d 4 *)
MODULE trace;
BEGIN x := (1 END trace.
