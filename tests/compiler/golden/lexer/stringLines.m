MODULE stringLines;
CONST s = "first line
second line";
BEGIN
  x := 1 y := 2
END stringLines.
