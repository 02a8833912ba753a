MODULE suppressed;
BEGIN
  x := ) ) y;
  z := 1;
  z := ) 2
END suppressed.
