MODULE Aliases;
(* New names for imported types and constants, an extension of an
   imported record, and a variable of a renamed procedure type. *)
IMPORT B := Kinds;
CONST K2* = B.K * 2; Msg2* = B.Msg;
TYPE T* = B.T; Vec* = B.Vec; Ext* = POINTER TO ExtD; ExtD* = RECORD (B.TD) w*: INTEGER END; C* = B.Cmp;
VAR shared*: T; check*: C;
PROCEDURE Make*(v: INTEGER): T; VAR t: T; BEGIN NEW(t); t.v := v; RETURN t END Make;
PROCEDURE Long(VAR a: ARRAY OF CHAR; n: INTEGER): BOOLEAN; VAR i: INTEGER; BEGIN i := 0; WHILE a[i] # 0X DO INC(i) END; RETURN i > n END Long;
BEGIN shared := Make(K2); check := Long
END Aliases.
