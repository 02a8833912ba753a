MODULE Mutual;
(* Two procedures that call each other without end, one directly and one
   through a procedure variable. *)
IMPORT Out;

VAR back: PROCEDURE (n: INTEGER);

PROCEDURE^ Pong(n: INTEGER);

PROCEDURE Ping(n: INTEGER);
BEGIN Pong(n + 1)
END Ping;

PROCEDURE Pong(n: INTEGER);
BEGIN back(n + 1)
END Pong;

BEGIN
  Out.String("start"); Out.Ln;
  back := Ping; Ping(0)
END Mutual.
