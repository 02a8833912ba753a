MODULE zoo;
(* Type extension three levels deep: a heterogeneous list of heap
   objects, WITH statements with several branches tried in order (the
   most extended type first, so that a penguin is not taken for a bird,
   and ELSE for the rest), IS tests against every level, type guards in expressions and
   on the left of assignments, super calls that chain up through two
   ancestors, and record assignment that projects an extension onto its
   base. *)
(* expect: adelie 2 wings 50 dives  0 P  3 *)
(* expect: rex 4 tricks D 11 *)
(* expect: emperor 2 wings 70 dives 12 P  3 *)
(* expect: eagle 2 wings180 B  2 *)
(* expect: snail 0 A  1 *)
(* expect: 3 2 *)
(* expect: 335 *)
(* expect: eagle 2 wings181 *)
(* expect: animal record eagle *)
(* expect: bird record181 eagle *)
(* expect: bird record181 eagle *)
(* expect: bird record 51 adelie *)
(* expect: bird record 51 adelie *)
IMPORT Out;
TYPE
  Animal = POINTER TO AnimalDesc;
  AnimalDesc = RECORD name: ARRAY 12 OF CHAR; legs: INTEGER; next: Animal END;
  Bird = POINTER TO BirdDesc;
  BirdDesc = RECORD (AnimalDesc) wingspan: INTEGER END;
  Penguin = POINTER TO PenguinDesc;
  PenguinDesc = RECORD (BirdDesc) dives: INTEGER END;
  Dog = POINTER TO DogDesc;
  DogDesc = RECORD (AnimalDesc) tricks: SET END;
VAR
  list, a: Animal; b: Bird; p: Penguin; d: Dog; birds, others, k: INTEGER;
  plain: AnimalDesc; bd: BirdDesc;

PROCEDURE (a: Animal) Describe;
BEGIN Out.String(a.name); Out.Int(a.legs, 2)
END Describe;

PROCEDURE (b: Bird) Describe;
BEGIN b.Describe^; Out.String(" wings"); Out.Int(b.wingspan, 3)
END Describe;

PROCEDURE (p: Penguin) Describe;
BEGIN p.Describe^; Out.String(" dives"); Out.Int(p.dives, 3)
END Describe;

PROCEDURE (d: Dog) Describe;
BEGIN d.Describe^; Out.String(" tricks")
END Describe;

PROCEDURE Add(a: Animal; name: ARRAY OF CHAR; legs: INTEGER);
BEGIN COPY(name, a.name); a.legs := legs; a.next := list; list := a
END Add;

PROCEDURE Kind(a: Animal): CHAR;
BEGIN
  WITH a: Penguin DO RETURN "P"
  | a: Bird DO RETURN "B"
  | a: Dog DO RETURN "D"
  ELSE RETURN "A"
  END
END Kind;

PROCEDURE Levels(a: Animal): INTEGER;
  VAR n: INTEGER;
BEGIN
  n := 0;
  IF a IS Animal THEN INC(n) END; IF a IS Bird THEN INC(n) END;
  IF a IS Penguin THEN INC(n) END; IF a IS Dog THEN INC(n, 10) END;
  RETURN n
END Levels;

PROCEDURE Project(VAR r: AnimalDesc);
BEGIN
  WITH r: BirdDesc DO Out.String("bird record"); Out.Int(r.wingspan, 3)
  ELSE Out.String("animal record")
  END;
  Out.Char(" "); Out.String(r.name); Out.Ln
END Project;

BEGIN
  list := NIL;
  NEW(a); Add(a, "snail", 0);
  NEW(b); b.wingspan := 180; Add(b, "eagle", 2);
  NEW(p); p.wingspan := 70; p.dives := 12; Add(p, "emperor", 2);
  NEW(d); d.tricks := {1, 3}; Add(d, "rex", 4);
  NEW(p); p.wingspan := 50; p.dives := 0; Add(p, "adelie", 2);
  a := list; birds := 0; others := 0;
  WHILE a # NIL DO
    a.Describe; Out.Char(" "); Out.Char(Kind(a)); Out.Int(Levels(a), 3); Out.Ln;
    IF a IS Bird THEN INC(birds); a(Bird).wingspan := a(Bird).wingspan + 1 ELSE INC(others) END;
    a := a.next
  END;
  Out.Int(birds, 0); Out.Int(others, 2); Out.Ln;
  a := list; k := 0;
  WHILE a # NIL DO
    WITH a: Penguin DO INC(a.dives, 100); k := k + a.dives + a.wingspan
    | a: Dog DO INCL(a.tricks, 0); IF 0 IN a(Dog).tricks THEN INC(k) END
    ELSE
    END;
    a := a.next
  END;
  Out.Int(k, 0); Out.Ln;
  b := list.next.next.next(Bird); b.Describe; Out.Ln;
  bd := b^; plain := bd; Project(plain); Project(bd); Project(b^); Project(list^);
  a := list; Project(a^)
END zoo.
