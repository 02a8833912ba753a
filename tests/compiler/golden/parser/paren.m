MODULE paren;
BEGIN
  x := (a + b;
  P(a, b;
  y := 1
END paren.
