MODULE Shape;
(* The root of a chain of extensions across three modules. *)
IMPORT Out;
TYPE
  T* = POINTER TO Desc;
  Desc* = RECORD tag: CHAR; next*: T; x*: INTEGER END;
CONST Half* = 0.5; Big* = 1.0D10; Title* = "shapes:"; Mark* = "*";
VAR first*: T; count-: INTEGER;

PROCEDURE (s: T) Area*(): INTEGER;
BEGIN RETURN 0
END Area;

PROCEDURE (s: T) Name*(VAR n: ARRAY OF CHAR);
BEGIN COPY("shape", n)
END Name;

PROCEDURE (s: T) Tag(): CHAR;
BEGIN RETURN s.tag
END Tag;

PROCEDURE Add*(s: T);
BEGIN s.tag := "s"; s.next := first; first := s; INC(count)
END Add;

PROCEDURE Show*;
VAR s: T; n: ARRAY 16 OF CHAR;
BEGIN
  Out.String(Title); s := first;
  WHILE s # NIL DO
    s.Name(n); Out.Char(" "); Out.String(n); Out.Char(s.Tag()); Out.Int(s.Area(), 0);
    s := s.next
  END;
  Out.Ln
END Show;

END Shape.
