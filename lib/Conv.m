MODULE Conv;
(* Conversions between numbers and their decimal text. *)

(* IntVal(s): the integer that s begins with (leading blanks, an optional
   sign, digits), 0 when there is none; values beyond the integer range
   give the nearest end of it. *)
PROCEDURE IntVal*(s: ARRAY OF CHAR): INTEGER IS "IntVal";

(* LongRealVal(s): the real number that s begins with (digits with an
   optional sign, point and exponent after "E"), 0.0 when there is none;
   beyond the range of LONGREAL, an infinity. *)
PROCEDURE LongRealVal*(s: ARRAY OF CHAR): LONGREAL IS "LongRealVal";

(* ConvInt(n, s): n in decimal, with "-" when negative, ended by 0X.  A
   destination too short for the text and its 0X stops the program with
   "destination string too short" rather than cutting the number short. *)
PROCEDURE ConvInt*(n: INTEGER; VAR s: ARRAY OF CHAR) IS "ConvInt";

END Conv.
