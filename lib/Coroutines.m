MODULE Coroutines;
(* Coroutines: bodies that run on stacks of their own and pass control to
   each other explicitly.  The program's main line is a coroutine too, whose
   record Transfer fills on the first switch away from it. *)

TYPE
  Body* = PROCEDURE;
  (* The saved machine state: pc, sp, bp and the base of the stack block.
     A coroutine whose record was never initialised has sp 0. *)
  Coroutine* = RECORD pc, sp, bp, stack: INTEGER END;

PROCEDURE CoInit(body: Body; size: INTEGER; VAR co: Coroutine) IS "CoInit";

(* Transfer(from, to): saves the running coroutine's state in from and goes
   on in to, where it last stopped or at the start of its body. *)
PROCEDURE Transfer*(VAR from, to: Coroutine) IS "CoTransfer";

(* Init(body, size, co): co gets a stack of size bytes from the heap and
   will start with body, a procedure declared at the outermost level of its
   module, which must never return (returning stops the program with
   "coroutine returned unexpectedly").  A NIL body fails the assertion
   here rather than at the first transfer, where it would have nowhere to
   go. *)
PROCEDURE Init*(body: Body; size: INTEGER; VAR co: Coroutine);
BEGIN
  ASSERT(body # NIL);
  CoInit(body, size, co)
END Init;

END Coroutines.
