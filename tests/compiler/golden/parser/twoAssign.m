MODULE twoAssign;
BEGIN
  x := 1 y := 2;
  x := 3
END twoAssign.
