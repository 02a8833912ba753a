MODULE In;
(* Formatted input from the standard input stream.

   Done is TRUE after a successful read and only then is the result valid.
   A failed read (no such item next, or the end of the input) sets it FALSE
   and leaves the variable 0, 0X or empty; it stays FALSE, and every later
   read fails at once, until Open.  Every read but Char first skips blanks,
   tabs, line ends and other control characters.

   Open goes back to the start of the input and sets Done to whether that
   worked: always before anything has been read, and later when standard
   input is a file; a pipe or a terminal cannot go back, so Open then sets
   Done FALSE.  Reading without Open reads from the start.  In reads a
   character ahead, so reading standard input through Files as well misses
   the character that In holds. *)

IMPORT Streams, Conv;

CONST
  maxNumber = 320;   (* characters of a number's text; a longer one fails *)

VAR
  Done-: BOOLEAN;
  look: CHAR;        (* the next character of the input, when ahead *)
  ahead: BOOLEAN;
  taken: BOOLEAN;    (* a character has been read since the start *)

(* The positioning primitive of Files, declared again. *)
PROCEDURE Seek(s: Streams.Stream; pos: INTEGER): INTEGER IS "FileSeek";

(* Whether there is a next character; it is then in look. *)
PROCEDURE Peek(): BOOLEAN;
BEGIN
  IF ~ahead & ~Streams.AtEnd(Streams.stdin) THEN
    Streams.GetChar(Streams.stdin, look); ahead := TRUE
  END;
  RETURN ahead
END Peek;

PROCEDURE Take;
BEGIN
  ahead := FALSE; taken := TRUE
END Take;

PROCEDURE SkipBlanks;
BEGIN
  WHILE Peek() & (look <= " ") DO Take END
END SkipBlanks;

PROCEDURE IsDigit(ch: CHAR): BOOLEAN;
BEGIN
  RETURN (ch >= "0") & (ch <= "9")
END IsDigit;

PROCEDURE Open*;
BEGIN
  IF ~taken THEN Done := TRUE
  ELSIF Seek(Streams.stdin, 0) = 0 THEN Done := TRUE; ahead := FALSE; taken := FALSE
  ELSE Done := FALSE
  END
END Open;

(* Char(ch): the next character, whatever it is. *)
PROCEDURE Char*(VAR ch: CHAR);
BEGIN
  ch := 0X;
  IF Done & Peek() THEN ch := look; Take ELSE Done := FALSE END
END Char;

(* Int(i): a decimal number (digits) or a hexadecimal one (a digit, hex
   digits A to F, then "H": 0FFH), optionally after "-".  Hexadecimal
   numbers of up to eight significant digits give the 32-bit pattern
   (0FFFFFFFFH is -1); a number outside the integer range is a failure. *)
PROCEDURE Int*(VAR i: INTEGER);
  VAR dec, hex: LONGREAL; d, sig: INTEGER; neg, letters: BOOLEAN;
BEGIN
  i := 0;
  IF ~Done THEN RETURN END;
  SkipBlanks;
  neg := Peek() & (look = "-");
  IF neg THEN Take END;
  IF ~Peek() OR ~IsDigit(look) THEN Done := FALSE; RETURN END;
  dec := 0; hex := 0; sig := 0; letters := FALSE;
  WHILE Peek() & (IsDigit(look) OR (look >= "A") & (look <= "F")) DO
    IF IsDigit(look) THEN d := ORD(look) - ORD("0")
    ELSE d := ORD(look) - ORD("A") + 10; letters := TRUE
    END;
    (* beyond 10^15 the number is out of range anyway: stop growing *)
    IF dec < 1.0D15 THEN dec := dec * 10 + d END;
    IF (sig > 0) OR (d > 0) THEN INC(sig) END;
    IF sig <= 8 THEN hex := hex * 16 + d END;
    Take
  END;
  IF Peek() & (look = "H") THEN
    Take;
    IF sig > 8 THEN Done := FALSE; RETURN END;
    IF hex > MAX(INTEGER) THEN hex := hex - 4294967296.0D0 END;
    dec := hex
  ELSIF letters THEN Done := FALSE; RETURN
  END;
  IF neg THEN dec := -dec END;
  IF (dec > MAX(INTEGER)) OR (dec < MIN(INTEGER)) THEN Done := FALSE
  ELSE i := ENTIER(dec)
  END
END Int;

(* LongInt(i): the same as Int, INTEGER being 32 bits. *)
PROCEDURE LongInt*(VAR i: INTEGER);
BEGIN
  Int(i)
END LongInt;

(* Adds ch to the text in buf at n; n counts also what does not fit. *)
PROCEDURE Put(VAR buf: ARRAY OF CHAR; VAR n: INTEGER; ch: CHAR);
BEGIN
  IF n < LEN(buf) - 1 THEN buf[n] := ch END;
  INC(n)
END Put;

(* Adds the digits that follow to buf. *)
PROCEDURE Digits(VAR buf: ARRAY OF CHAR; VAR n: INTEGER);
BEGIN
  WHILE Peek() & IsDigit(look) DO Put(buf, n, look); Take END
END Digits;

(* The text of a real number into buf: digits, then optionally "." and
   digits, then, after the point only, an exponent letter (E, or also D
   when long is set), an optional sign and digits; an optional "-" in
   front.  FALSE when the input holds no such number or it does not fit. *)
PROCEDURE ScanReal(VAR buf: ARRAY OF CHAR; long: BOOLEAN): BOOLEAN;
  VAR n, start: INTEGER;
BEGIN
  n := 0;
  SkipBlanks;
  IF Peek() & (look = "-") THEN Put(buf, n, "-"); Take END;
  start := n; Digits(buf, n);
  IF n = start THEN RETURN FALSE END;
  IF Peek() & (look = ".") THEN
    Put(buf, n, "."); Take;
    Digits(buf, n);   (* the fraction may be empty *)
    IF Peek() & ((look = "E") OR long & (look = "D")) THEN
      Put(buf, n, "E"); Take;
      IF Peek() & ((look = "+") OR (look = "-")) THEN Put(buf, n, look); Take END;
      start := n; Digits(buf, n);
      IF n = start THEN RETURN FALSE END
    END
  END;
  IF n >= LEN(buf) THEN RETURN FALSE END;
  buf[n] := 0X;
  RETURN TRUE
END ScanReal;

(* LongReal(y): a real number as ScanReal reads it, with "E" or "D" before
   the exponent: 1.5, 2.0E-3, 6.02D23.  A value beyond the range of LONGREAL
   is a failure. *)
PROCEDURE LongReal*(VAR y: LONGREAL);
  VAR buf: ARRAY maxNumber OF CHAR;
BEGIN
  y := 0;
  IF ~Done THEN RETURN END;
  IF ScanReal(buf, TRUE) THEN
    y := Conv.LongRealVal(buf);
    IF ABS(y) > MAX(LONGREAL) THEN y := 0; Done := FALSE END
  ELSE Done := FALSE
  END
END LongReal;

(* Real(x): the same with "E" only; a value beyond the range of REAL is a
   failure. *)
PROCEDURE Real*(VAR x: REAL);
  VAR buf: ARRAY maxNumber OF CHAR; y: LONGREAL;
BEGIN
  x := 0;
  IF ~Done THEN RETURN END;
  IF ScanReal(buf, FALSE) THEN
    y := Conv.LongRealVal(buf);
    IF ABS(y) > MAX(REAL) THEN Done := FALSE ELSE x := SHORT(y) END
  ELSE Done := FALSE
  END
END Real;

(* The characters that follow into str, up to a control character, or up
   to a blank unless quoted, or up to a double quote if quoted; n counts
   them.  A text longer than str can hold is cut short and the read fails. *)
PROCEDURE ReadText(VAR str: ARRAY OF CHAR; quoted: BOOLEAN; VAR n: INTEGER);
BEGIN
  n := 0;
  WHILE Peek() & (look >= " ") & (~quoted OR (look # 22X)) & (quoted OR (look > " ")) DO
    IF n < LEN(str) - 1 THEN str[n] := look ELSE Done := FALSE END;
    INC(n); Take
  END;
  IF n < LEN(str) THEN str[n] := 0X ELSIF LEN(str) > 0 THEN str[LEN(str) - 1] := 0X END
END ReadText;

(* String(str): a string in double quotes on one line, without the quotes.
   The empty string "" is accepted. *)
PROCEDURE String*(VAR str: ARRAY OF CHAR);
  VAR n: INTEGER;
BEGIN
  IF LEN(str) > 0 THEN str[0] := 0X END;
  IF ~Done THEN RETURN END;
  SkipBlanks;
  IF ~Peek() OR (look # 22X) THEN Done := FALSE; RETURN END;
  Take;
  ReadText(str, TRUE, n);
  IF Peek() & (look = 22X) THEN Take ELSE Done := FALSE END
END String;

(* Name(name): a file name or other word: the characters up to the next
   blank, control character or the end of the input. *)
PROCEDURE Name*(VAR name: ARRAY OF CHAR);
  VAR n: INTEGER;
BEGIN
  IF LEN(name) > 0 THEN name[0] := 0X END;
  IF ~Done THEN RETURN END;
  SkipBlanks;
  ReadText(name, FALSE, n);
  IF n = 0 THEN Done := FALSE END
END Name;

BEGIN
  Done := TRUE
END In.
