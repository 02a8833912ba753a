MODULE Lib1;
(* Exports a record type, a variable and a procedure for the import cases. *)
TYPE Rec* = RECORD a*: INTEGER END;
  Ptr* = POINTER TO Rec;
VAR v*: INTEGER; p*: Ptr;
PROCEDURE Get*(): INTEGER; BEGIN RETURN v END Get;
END Lib1.
