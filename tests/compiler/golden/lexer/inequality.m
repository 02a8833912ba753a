MODULE inequality;
VAR a, b: INTEGER;
BEGIN
  IF a <> b THEN a := 1 END;
  IF a != b THEN a := 2 END
END inequality.
