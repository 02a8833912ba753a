MODULE jumps;
(* Conditions end in one compare-and-jump; jumps to jumps are threaded;
   code after RETURN goes, the final ERROR 6 only where no label comes
   between. *)
VAR n: INTEGER; b: BOOLEAN;

PROCEDURE F*(x: INTEGER): INTEGER;
BEGIN
  IF x > 0 THEN
    IF x < 10 THEN RETURN 1 ELSE RETURN 2 END
  ELSIF (x = 0) OR b THEN
    RETURN 3
  END;
  RETURN 4
END F;

PROCEDURE G*(x: INTEGER): BOOLEAN;
BEGIN
  RETURN (x > 1) & (x < 5)
END G;

PROCEDURE L*;
BEGIN
  WHILE TRUE DO INC(n) END
END L;

PROCEDURE W*;
BEGIN
  WHILE ~b & (n # 0) DO DEC(n) END;
  REPEAT INC(n) UNTIL n >= 10
END W;

END jumps.
