MODULE casesparse;
(* Two distant labels: a search of two single-value tests, whose pivot
   comparison becomes TESTGT when optimised. *)
VAR r: INTEGER;

PROCEDURE P*(x: INTEGER);
BEGIN
  CASE x OF
    1: r := 10
  | 1000: r := 20
  ELSE r := 0
  END
END P;

END casesparse.
