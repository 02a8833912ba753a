MODULE Layer;
(* An extension adding hidden members of its own. *)
IMPORT Sealed;
TYPE T* = POINTER TO TD; TD* = RECORD (Sealed.TD) y*: INTEGER; hidden2: INTEGER END;
PROCEDURE (t: T) Hid2(): INTEGER; BEGIN RETURN 20 + t.hidden2 END Hid2;
PROCEDURE (t: T) Pub*(): INTEGER; BEGIN RETURN 10 END Pub;
PROCEDURE (t: T) Pub2*(): INTEGER; BEGIN RETURN 11 END Pub2;
PROCEDURE CallHid2*(t: T): INTEGER; BEGIN RETURN t.Hid2() END CallHid2;
PROCEDURE Init*(t: T); BEGIN Sealed.Init(t); t.hidden2 := 5 END Init;
END Layer.
