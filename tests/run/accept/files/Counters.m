MODULE Counters;
(* Counters as records with methods on a VAR receiver, a read-only
   exported total and an initialisation trace that shows the order in
   which module bodies run. *)
IMPORT Out;
CONST Limit* = 1000; Title* = "counters";
TYPE
  Counter* = RECORD n-: INTEGER; step*: SHORTINT END;
  Bounded* = RECORD (Counter) max*: INTEGER END;
VAR total-: INTEGER; trace*: ARRAY 32 OF CHAR;

PROCEDURE (VAR c: Counter) Reset*;
BEGIN c.n := 0; c.step := 1
END Reset;

PROCEDURE (VAR c: Counter) Tick*;
BEGIN INC(c.n, c.step); INC(total)
END Tick;

PROCEDURE (VAR c: Bounded) Tick*;
BEGIN
  IF c.n + c.step <= c.max THEN c.Tick^ END
END Tick;

PROCEDURE Run*(VAR c: Counter; times: INTEGER);
BEGIN WHILE times > 0 DO c.Tick; DEC(times) END
END Run;

BEGIN
  total := 0; trace := "Counters"; Out.String("init Counters"); Out.Ln
END Counters.
