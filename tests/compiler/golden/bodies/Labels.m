MODULE Labels;
(* The code of each top-level procedure is generated as soon as its body is
   checked; the label numbers the checker draws in later bodies (nested
   procedures, local record types, characters used as strings) still come
   before every number of the generated code, as when the whole module is
   checked first. *)
TYPE
  Shape = POINTER TO ShapeDesc;
  ShapeDesc = RECORD x: INTEGER END;
  Circle = POINTER TO CircleDesc;
  CircleDesc = RECORD (ShapeDesc) r: INTEGER END;

VAR g: INTEGER; c: Circle; text: ARRAY 16 OF CHAR;

PROCEDURE Show(s: ARRAY OF CHAR);
BEGIN COPY(s, text)
END Show;

PROCEDURE (s: Shape) Area(): INTEGER;
BEGIN RETURN 0
END Area;

PROCEDURE First(n: INTEGER): INTEGER;
  VAR i, s: INTEGER;
BEGIN
  s := 0;
  FOR i := 0 TO n DO
    CASE i MOD 7 OF 0: INC(s) | 1, 2: DEC(s) | 3..5: s := s * 2 ELSE s := -s END
  END;
  WHILE s > 100 DO s := s DIV 2 END;
  RETURN s + c.Area()
END First;

PROCEDURE Copy(a: ARRAY 8 OF CHAR);
BEGIN Show(a)
END Copy;

PROCEDURE Put(ch: CHAR) IS "Put";

PROCEDURE Second;
  TYPE Local = RECORD a, b: INTEGER END;
  VAR l: Local; p: POINTER TO RECORD q: INTEGER END; unused: INTEGER;
  PROCEDURE Inner(k: INTEGER): INTEGER;
    PROCEDURE Deeper(): INTEGER;
    BEGIN RETURN k
    END Deeper;
  BEGIN
    IF k > 0 THEN RETURN Deeper() ELSE RETURN -k END
  END Inner;
BEGIN
  l.a := Inner(3); NEW(p); p.q := l.a;
  Show("q"); Copy("ab"); g := p.q
END Second;

PROCEDURE (c: Circle) Area(): INTEGER;
BEGIN RETURN c.r * c.r * 3
END Area;

PROCEDURE Third(): INTEGER;
BEGIN
  IF g > 0 THEN Show("z") END
END Third;

BEGIN
  NEW(c); c.r := 2;
  g := First(20); Second; Show("y"); g := g + Third()
END Labels.
