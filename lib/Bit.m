MODULE Bit;
(* Bitwise operations on 32-bit two's-complement integers. *)

PROCEDURE And*(a, b: INTEGER): INTEGER IS "BitAnd";
PROCEDURE Or*(a, b: INTEGER): INTEGER IS "BitOr";
PROCEDURE Xor*(a, b: INTEGER): INTEGER IS "BitXor";
PROCEDURE Not*(a: INTEGER): INTEGER IS "BitNot";

END Bit.
