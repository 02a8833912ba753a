MODULE Random;
(* Pseudo-random numbers from the platform's generator.  Without Randomize
   every run yields the same sequence. *)

(* Next(): the next number, 0 to MAX(INTEGER). *)
PROCEDURE Next*(): INTEGER IS "Random";

(* Randomize: seeds the generator from the clock. *)
PROCEDURE Randomize* IS "Randomize";

(* Below(n): a number from 0 to n - 1, for n > 0; 0 when n <= 0.  Numbers
   at the top of the generator's range that would favour the small results
   are drawn again. *)
PROCEDURE Below*(n: INTEGER): INTEGER;
  VAR r, limit: INTEGER;
BEGIN
  IF n <= 0 THEN RETURN 0 END;
  limit := MAX(INTEGER) - (MAX(INTEGER) MOD n + 1) MOD n;
  REPEAT r := Next() UNTIL r <= limit;
  RETURN r MOD n
END Below;

END Random.
