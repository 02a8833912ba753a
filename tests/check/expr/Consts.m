MODULE Consts;
(* Constant expressions of a required type: array bounds and case labels. *)
CONST n = 4; r = 2.5; sh = SHORT(3); ch = "c";
TYPE A = ARRAY n * 2 OF CHAR; B = ARRAY sh OF CHAR;
VAR i*: INTEGER; c*: CHAR; a*: A; b*: B;
  v*: ARRAY (* ERROR "array bound must be a constant" *) i OF CHAR;
  w*: ARRAY (* ERROR "type INTEGER is needed as array bound" *) r OF CHAR;
  u*: ARRAY (* ERROR "type INTEGER is needed as array bound" *) ch OF CHAR;
BEGIN
  CASE i OF sh, n: | ORD(ch): | (* ERROR "type INTEGER is needed as a case label" *) ch: END;
  CASE c OF ch, "a": | (* ERROR "type CHAR is needed as a case label" *) n: | CHR(n + 100): END
END Consts.
