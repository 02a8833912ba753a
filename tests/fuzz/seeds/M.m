MODULE M;
(* The interface that the symbol-file target's fixed module imports: the
   seed of its corpus is this module's symbol file. *)
CONST c* = 42; s* = "text"; r* = 1.5D0;
TYPE
  T* = RECORD x*: INTEGER; y: REAL; a*: ARRAY 4 OF CHAR END;
  P* = POINTER TO N;
  N* = RECORD (T) next*: P END;
  F* = PROCEDURE (i: INTEGER; VAR t: T): BOOLEAN;
VAR v*, w-: INTEGER; set*: SET;
PROCEDURE Proc*(VAR t: T); BEGIN t.x := c END Proc;
PROCEDURE (p: P) Method*(k: SHORTINT): LONGREAL; BEGIN RETURN r END Method;
END M.
