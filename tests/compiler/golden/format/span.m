MODULE span;
BEGIN
  x := 1 "a string
over two lines"
END span.
