MODULE Streams;
(* Byte streams of the platform: the standard streams and files opened by
   name, read a character at a time and written as characters, strings and
   numbers.  Files offers the same procedures beside files and riders; this
   module, first in the library's link order, fixes the numbers of their
   primitives, and In and Out build on it.  A stream is the runtime's handle in one cell; 0 is no stream,
   and any transfer on it stops the program with "file not open".

   The primitives are declared in the order of the runtime's table, which
   the linker's numbering follows. *)

TYPE
  Stream* = INTEGER;

VAR
  stdin-, stdout-, stderr-: Stream;

(* OpenStream(name, mode): the mode is "r", "w" or "a", optionally followed
   by "+", "b" or "x"; the result is 0 when the file cannot be opened. *)
PROCEDURE OpenStream*(name, mode: ARRAY OF CHAR): Stream IS "OpenFile";
PROCEDURE CloseFile(s: Stream) IS "CloseFile";

(* AtEnd(s): no character is left; the next one is not consumed. *)
PROCEDURE AtEnd*(s: Stream): BOOLEAN IS "FileEof";

(* GetChar(s, ch): the next character; 0FFX at the end of the stream. *)
PROCEDURE GetChar*(s: Stream; VAR ch: CHAR) IS "ReadChar";

(* PutInt(s, n, w): n in decimal, right-aligned in at least w places. *)
PROCEDURE PutInt*(s: Stream; n, w: INTEGER) IS "WriteInt";

(* PutReal and PutLongReal: six and twelve significant digits, always with
   a decimal point, in exponent form only for very large or small values. *)
PROCEDURE PutReal*(s: Stream; x: REAL) IS "WriteReal";
PROCEDURE PutLongReal*(s: Stream; x: LONGREAL) IS "WriteLongReal";

(* PutFixed(s, x, w, d): x with d digits after the point, right-aligned in
   at least w places. *)
PROCEDURE PutFixed*(s: Stream; x: LONGREAL; w, d: INTEGER) IS "WriteFixed";
PROCEDURE PutChar*(s: Stream; ch: CHAR) IS "WriteChar";

(* PutString(s, str): the characters before the first 0X, or all of str
   when it holds none. *)
PROCEDURE PutString*(s: Stream; str: ARRAY OF CHAR) IS "WriteString";

(* PutLn(s): ends the line and flushes the stream. *)
PROCEDURE PutLn*(s: Stream) IS "WriteLn";

(* The handles of standard input, output and error, in this order. *)
PROCEDURE GetStandard(VAR in, out, err: Stream) IS "FilesInit";

(* CloseStream(s): closes the stream and sets s to 0, so that a later use
   of s is the error "file not open" and closing it again does nothing.
   The standard streams, read-only outside this module, cannot be closed. *)
PROCEDURE CloseStream*(VAR s: Stream);
BEGIN
  IF s # 0 THEN CloseFile(s); s := 0 END
END CloseStream;

BEGIN
  GetStandard(stdin, stdout, stderr)
END Streams.
