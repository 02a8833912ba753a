MODULE Forward;
(* Forward declarations: each must be completed by a full declaration with
   the same heading later in the same block. *)
TYPE P* = POINTER TO R; R* = RECORD n: INTEGER END;

PROCEDURE ^Even*(n: INTEGER): BOOLEAN;
PROCEDURE ^Twice(VAR x: INTEGER);
PROCEDURE ^Export(x: INTEGER);
PROCEDURE ^Result(): INTEGER;
PROCEDURE ^(p: P) Get*(): INTEGER;
PROCEDURE ^(p: P) Set*(n: INTEGER);
PROCEDURE ^(* ERROR "'Missing' is declared forward but never defined" *) Missing;
PROCEDURE ^(* ERROR "'Even' has already been declared" *) Even*(n: INTEGER): BOOLEAN;

PROCEDURE Odd*(n: INTEGER): BOOLEAN;
BEGIN RETURN (n # 0) & Even(n - 1)
END Odd;

PROCEDURE Even*(n: INTEGER): BOOLEAN;
BEGIN RETURN (n = 0) OR Odd(n - 1)
END Even;

PROCEDURE (* ERROR "'Twice' does not match its forward declaration on line 7" *) Twice*(x: INTEGER);
BEGIN
END Twice;

PROCEDURE (* ERROR "'Export' does not match its forward declaration on line 8" *) Export*(x: INTEGER);
BEGIN
END Export;

PROCEDURE (* ERROR "'Result' does not match its forward declaration on line 9" *) Result*(): BOOLEAN;
BEGIN RETURN TRUE
END Result;

PROCEDURE (p: P) Get*(): INTEGER;
BEGIN RETURN p.n
END Get;

PROCEDURE (VAR r: R) (* ERROR "'Set' does not match its forward declaration on line 11" *) Set*(n: INTEGER);
BEGIN r.n := n
END Set;

PROCEDURE Outer*;
  PROCEDURE ^(* ERROR "'Inner' is declared forward but never defined" *) Inner;
END Outer;

PROCEDURE Inner*;
END Inner;

END Forward.
