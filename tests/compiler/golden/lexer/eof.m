MODULE eof;
BEGIN
  x := 1
