MODULE Methods;
(* Calls of plain procedures and methods: argument counts, super calls,
   pointer receivers, and what is not a procedure. *)
TYPE R = RECORD f: INTEGER END; P = POINTER TO R;
  R1 = RECORD (R) END; P1 = POINTER TO R1;
VAR r*: R; p*: P; p1*: P1; i*: INTEGER;

PROCEDURE (q: P) M*(x: INTEGER); BEGIN END M;
PROCEDURE (VAR s: R) N*; BEGIN END N;
PROCEDURE (q: P1) M*(x: INTEGER); BEGIN q.M^(x); q^.M^(x + 1) END M;
PROCEDURE (q: P1) K*;
BEGIN (* ERROR "in this super call, the parent record type 'R' does not support the method 'K'" *) q.K^
END K;
PROCEDURE (VAR s: R1) N*;
BEGIN
  s.N^; (* ERROR "a pointer is needed here" *) s.f^
END N;

PROCEDURE Two*(a, b: INTEGER); BEGIN END Two;
PROCEDURE None*; BEGIN END None;

BEGIN
  p.M(1); p^.M(2); p1.M(3); r.N; p.N; p1.K;
  (* ERROR "a pointer is needed for this method call" *) r.M(4);
  (* ERROR "this method expects 1 argument" *) p.M();
  (* ERROR "this method expects no arguments" *) p.N(1);
  (* ERROR "this procedure expects 2 arguments" *) Two((* not checked *) TRUE);
  (* ERROR "this procedure expects no arguments" *) None(1);
  (* ERROR "a procedure is needed here" *) i(1);
  (* ERROR "a procedure is needed here" *) p(P1);
  (* ERROR "a procedure is needed here" *) r.f
END Methods.
