MODULE Timer;
(* The time of day, for measuring how long things take. *)

TYPE
  Time* = RECORD
    sec*: INTEGER;    (* whole seconds since the platform's epoch *)
    usec*: INTEGER    (* and microseconds, 0 to 999999 *)
  END;

PROCEDURE GetTime*(VAR t: Time) IS "TimerGetTime";

(* Millis(a, b): the milliseconds from time a to time b, rounded down. *)
PROCEDURE Millis*(VAR a, b: Time): INTEGER;
BEGIN
  RETURN (b.sec - a.sec) * 1000 + (b.usec - a.usec) DIV 1000
END Millis;

END Timer.
