MODULE Kinds;
(* Types, constants and a procedure type that another module renames. *)
CONST K* = 21; Msg* = "base";
TYPE T* = POINTER TO TD; TD* = RECORD v*: INTEGER END; Vec* = ARRAY 3 OF INTEGER;
  Cmp* = PROCEDURE (VAR a: ARRAY OF CHAR; b: INTEGER): BOOLEAN;
PROCEDURE (t: T) Get*(): INTEGER; BEGIN RETURN t.v END Get;
PROCEDURE Sum*(VAR v: Vec): INTEGER; BEGIN RETURN v[0] + v[1] + v[2] END Sum;
END Kinds.
