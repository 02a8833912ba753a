MODULE Lib;
(* Exports of every kind for the import cases. *)
TYPE T* = RECORD x*, y-: INTEGER; z: INTEGER END; P* = POINTER TO T;
  Hidden = RECORD z: INTEGER END;
CONST k* = 5; s* = "lib";
VAR ro-: INTEGER; rw*: INTEGER; t*: T; p*: P; h: Hidden;
PROCEDURE Q*(VAR v: INTEGER); BEGIN v := h.z END Q;
END Lib.
