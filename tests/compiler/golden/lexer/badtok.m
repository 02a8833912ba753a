MODULE badtok;
VAR a_b: INTEGER;
END badtok.
