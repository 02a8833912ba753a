MODULE Things;
(* Exports an extensible record, a variable of its pointer type and a
   read-only one, for the WITH cases on imported variables. *)
TYPE
  Thing* = POINTER TO ThingDesc;
  ThingDesc* = RECORD id*: INTEGER END;
  Named* = POINTER TO NamedDesc;
  NamedDesc* = RECORD (ThingDesc) name*: ARRAY 8 OF CHAR END;
VAR cur*, fixed-: Thing; n*: INTEGER;
END Things.
