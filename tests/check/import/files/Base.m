MODULE Base;
(* A record type that Left and Right both pass on. *)
TYPE
  T* = POINTER TO R;
  R* = RECORD n*: INTEGER END;
  U* = POINTER TO RECORD n*: INTEGER END;

PROCEDURE (t: T) Get*(): INTEGER;
BEGIN RETURN t.n
END Get;

END Base.
