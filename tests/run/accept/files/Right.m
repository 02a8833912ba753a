MODULE Right;
IMPORT Log, Left;
VAR value*: INTEGER;
BEGIN Log.Add(" Right"); value := Left.value * 2; Left.value := 11
END Right.
