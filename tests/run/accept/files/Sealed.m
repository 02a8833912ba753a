MODULE Sealed;
(* A type with a hidden field and a hidden method. *)
TYPE T* = POINTER TO TD; TD* = RECORD x*: INTEGER; secret: INTEGER END;
PROCEDURE (t: T) Pub*(): INTEGER; BEGIN RETURN 1 END Pub;
PROCEDURE (t: T) Hid(): INTEGER; BEGIN RETURN 2 END Hid;
PROCEDURE CallHid*(t: T): INTEGER; BEGIN RETURN t.Hid() END CallHid;
PROCEDURE Secret*(t: T): INTEGER; BEGIN RETURN t.secret END Secret;
PROCEDURE Init*(t: T); BEGIN t.secret := 77 END Init;
END Sealed.
