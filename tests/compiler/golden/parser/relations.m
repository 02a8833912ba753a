MODULE relations;
BEGIN
  x := a = b = c;
  z := 1 - -2;
  y := a < b # c
END relations.
