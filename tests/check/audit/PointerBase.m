MODULE PointerBase;
(* A name used after POINTER TO before its declaration is checked when its
   declaration comes: one message, at the base of the latest pointer. *)
TYPE P1* = POINTER TO T;
  P2* = POINTER TO (* ERROR "the base type of a pointer must be an array or record" *) T;
  T = INTEGER;
  Q* = POINTER TO R; R = RECORD next: Q END;
END PointerBase.
