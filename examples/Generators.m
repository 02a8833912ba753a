MODULE Generators;
(* Coroutines: two generators, of the squares and of the cubes, each a
   loop that hands every number it makes to the main program and waits.
   The main program merges the two sequences in order, asking whichever
   generator is behind for its next number; cubes are marked "c", numbers
   that are both "*". *)

IMPORT Coroutines, Out;

CONST
  stackSize = 8192;
  limit = 1000;

VAR
  main, squares, cubes: Coroutines.Coroutine;
  square, cube: INTEGER;   (* the latest number of each generator *)
  shown: INTEGER;

PROCEDURE Show(n: INTEGER; mark: CHAR);
BEGIN
  Out.Int(n, 6); Out.Char(mark); INC(shown);
  IF shown MOD 10 = 0 THEN Out.Ln END
END Show;

PROCEDURE Squares;
  VAR i: INTEGER;
BEGIN
  i := 1;
  LOOP square := i * i; INC(i); Coroutines.Transfer(squares, main) END
END Squares;

PROCEDURE Cubes;
  VAR i: INTEGER;
BEGIN
  i := 1;
  LOOP cube := i * i * i; INC(i); Coroutines.Transfer(cubes, main) END
END Cubes;

BEGIN
  Coroutines.Init(Squares, stackSize, squares);
  Coroutines.Init(Cubes, stackSize, cubes);
  Coroutines.Transfer(main, squares); Coroutines.Transfer(main, cubes);
  Out.String("Squares and cubes below "); Out.Int(limit, 0); Out.Char(":"); Out.Ln;
  WHILE (square < limit) OR (cube < limit) DO
    IF square < cube THEN
      Show(square, " "); Coroutines.Transfer(main, squares)
    ELSIF cube < square THEN
      Show(cube, "c"); Coroutines.Transfer(main, cubes)
    ELSE   (* both: a sixth power *)
      Show(square, "*");
      Coroutines.Transfer(main, squares); Coroutines.Transfer(main, cubes)
    END
  END;
  IF shown MOD 10 # 0 THEN Out.Ln END
END Generators.
