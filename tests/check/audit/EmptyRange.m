MODULE EmptyRange;
(* An empty range is still a label in the duplicate scan: its low value is
   a duplicate when the labels before it cover it; one outside them is
   only the empty range. *)
VAR i*: INTEGER; c*: CHAR;
BEGIN
  CASE i OF
    11..12: | (* ERROR "this case label is an empty range" *)
      (* ERROR "this is a duplicate case label for value 12" *) 12..11:
  | (* ERROR "this case label is an empty range" *) 20..15: | 15: | 16..19:
  END;
  CASE c OF
    "a".."z": | (* ERROR "this case label is an empty range" *)
      (* ERROR "this is a duplicate case label for value 'q'" *) "q".."b":
  END
END EmptyRange.
