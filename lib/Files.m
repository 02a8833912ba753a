MODULE Files;
(* Files and riders, and the byte streams of the platform.

   A File is a sequence of bytes with a length; New makes a temporary one,
   which Register enters in the directory under the name given to New, and
   Old opens one that is there.  A Rider is a position on a file; any
   number of riders may read and write one file, each at its own position.
   Numbers and sets move in a fixed little-endian format (INTEGER as 2
   bytes by ReadInt/WriteInt, 4 by ReadLInt/WriteLInt; REAL and LONGREAL
   as their IEEE bits; ReadNum/WriteNum 7 bits a byte), so files are the
   same on every machine.

   At the edges: Set places a rider within 0 .. Length(f); a read at the
   end sets eof and gives 0X, 0, FALSE or {}; ReadBytes and WriteBytes move
   at most LEN(buf) bytes and leave in res how many of the n asked for
   were not moved; ReadString cuts a longer string to fit and ends it with
   0X.  A file opened by Old that may only be read ignores writes (and
   WriteBytes counts them in res).  Register of a file whose name cannot be
   created leaves it temporary.  Each File keeps a handle of the platform
   open until the program ends, so that riders stay usable after Close,
   Delete and Rename.

   The stream procedures are those of module Streams: the standard streams
   stdin, stdout and stderr, and OpenStream, CloseStream, AtEnd, GetChar
   and the Put procedures. *)

IMPORT MathL;

CONST
  two32 = 4294967296.0D0;
  inv32 = 2.3283064365386962890625D-10;   (* 2^-32 *)
  two52 = 4503599627370496.0D0;
  two23 = 8388608.0D0;

TYPE
  Stream* = INTEGER;
  Name = POINTER TO ARRAY OF CHAR;

  File* = POINTER TO Handle;
  Handle = RECORD
    stream: Stream;       (* a temporary file until registered *)
    name: Name;           (* as given to New or Old *)
    registered: BOOLEAN;
    writable: BOOLEAN;
    len: INTEGER;         (* bytes in the file *)
    pos: INTEGER;         (* where the stream stands, -1 when not known *)
    writing: BOOLEAN      (* the stream's last transfer wrote *)
  END;

  Rider* = RECORD
    eof*: BOOLEAN;
    res*: INTEGER;
    file: File;
    pos: INTEGER
  END;

VAR
  stdin-, stdout-, stderr-: Stream;
  inf, nan: LONGREAL;

(* The file system, in the runtime's table after the standard primitives:
   results that tell success are 0, else the platform's error number. *)
PROCEDURE TempStream(): Stream IS "FileTemp";
PROCEDURE Seek(s: Stream; pos: INTEGER): INTEGER IS "FileSeek";
PROCEDURE StreamLength(s: Stream): INTEGER IS "FileLength";
PROCEDURE Flush(s: Stream) IS "FileFlush";
PROCEDURE Remove(name: ARRAY OF CHAR): INTEGER IS "FileRemove";
PROCEDURE RenameFile(old, new: ARRAY OF CHAR): INTEGER IS "FileRename";
PROCEDURE StreamDate(s: Stream; VAR t, d: INTEGER) IS "FileDate";

(* The stream primitives again, under the names of Streams.  The linker
   gives each the number it has there; their LIB lines come after those
   above, which would otherwise be numbered after these repeats. *)
PROCEDURE OpenStream*(name, mode: ARRAY OF CHAR): Stream IS "OpenFile";
PROCEDURE CloseFile(s: Stream) IS "CloseFile";
PROCEDURE AtEnd*(s: Stream): BOOLEAN IS "FileEof";
PROCEDURE GetChar*(s: Stream; VAR ch: CHAR) IS "ReadChar";
PROCEDURE PutInt*(s: Stream; n, w: INTEGER) IS "WriteInt";
PROCEDURE PutReal*(s: Stream; x: REAL) IS "WriteReal";
PROCEDURE PutLongReal*(s: Stream; x: LONGREAL) IS "WriteLongReal";
PROCEDURE PutFixed*(s: Stream; x: LONGREAL; w, d: INTEGER) IS "WriteFixed";
PROCEDURE PutChar*(s: Stream; ch: CHAR) IS "WriteChar";
PROCEDURE PutString*(s: Stream; str: ARRAY OF CHAR) IS "WriteString";
PROCEDURE PutLn*(s: Stream) IS "WriteLn";
PROCEDURE GetStandard(VAR in, out, err: Stream) IS "FilesInit";

(* CloseStream(s): closes the stream and sets s to 0, so that a later use
   of s is the error "file not open" and closing it again does nothing. *)
PROCEDURE CloseStream*(VAR s: Stream);
BEGIN
  IF s # 0 THEN CloseFile(s); s := 0 END
END CloseStream;

(* ---- Files and the directory ---- *)

PROCEDURE Keep(name: ARRAY OF CHAR): Name;
  VAR n: Name; i, len: INTEGER;
BEGIN
  len := 0;
  WHILE (len < LEN(name)) & (name[len] # 0X) DO INC(len) END;
  NEW(n, len + 1);
  FOR i := 0 TO len - 1 DO n[i] := name[i] END;
  n[len] := 0X;
  RETURN n
END Keep;

PROCEDURE Make(s: Stream; name: ARRAY OF CHAR; registered, writable: BOOLEAN; len: INTEGER): File;
  VAR f: File;
BEGIN
  NEW(f);
  f.stream := s; f.name := Keep(name); f.registered := registered;
  f.writable := writable; f.len := len; f.pos := 0; f.writing := FALSE;
  RETURN f
END Make;

(* Old(name): the file of that name, or NIL when there is none (or it is
   not a plain file, such as a directory). *)
PROCEDURE Old*(name: ARRAY OF CHAR): File;
  VAR s: Stream; len: INTEGER; writable: BOOLEAN;
BEGIN
  IF (LEN(name) = 0) OR (name[0] = 0X) THEN RETURN NIL END;
  s := OpenStream(name, "r+b"); writable := TRUE;
  IF s = 0 THEN s := OpenStream(name, "rb"); writable := FALSE END;
  IF s = 0 THEN RETURN NIL END;
  len := StreamLength(s);
  IF len < 0 THEN CloseFile(s); RETURN NIL END;
  RETURN Make(s, name, TRUE, writable, len)
END Old;

(* New(name): a new empty file, entered under name only by Register; NIL
   when no temporary file can be made. *)
PROCEDURE New*(name: ARRAY OF CHAR): File;
  VAR s: Stream;
BEGIN
  s := TempStream();
  IF s = 0 THEN RETURN NIL END;
  RETURN Make(s, name, FALSE, TRUE, 0)
END New;

(* Register(f): a file from New goes into the directory under its name,
   replacing any file of that name; its bytes are copied from the
   temporary file.  A file already registered, or with an empty name, is
   only written back. *)
PROCEDURE Register*(f: File);
  VAR s: Stream; ch: CHAR; i: INTEGER;
BEGIN
  IF f = NIL THEN RETURN END;
  IF f.registered OR (f.name[0] = 0X) THEN Flush(f.stream); RETURN END;
  s := OpenStream(f.name^, "w+b");
  IF s = 0 THEN RETURN END;
  IF Seek(f.stream, 0) = 0 THEN
    FOR i := 0 TO f.len - 1 DO GetChar(f.stream, ch); PutChar(s, ch) END
  END;
  Flush(s);
  CloseFile(f.stream);
  f.stream := s; f.registered := TRUE; f.pos := f.len; f.writing := TRUE
END Register;

(* Close(f): writes f's buffers back; f and its riders stay usable. *)
PROCEDURE Close*(f: File);
BEGIN
  IF f # NIL THEN Flush(f.stream) END
END Close;

(* Purge(f): f becomes empty.  A registered file is emptied under its name
   (if it was renamed meanwhile, the file now of that name). *)
PROCEDURE Purge*(f: File);
  VAR s: Stream;
BEGIN
  IF (f = NIL) OR ~f.writable THEN RETURN END;
  IF f.registered THEN s := OpenStream(f.name^, "w+b") ELSE s := TempStream() END;
  IF s # 0 THEN
    CloseFile(f.stream);
    f.stream := s; f.len := 0; f.pos := 0; f.writing := FALSE
  END
END Purge;

(* Delete(name, res) and Rename(old, new, res): res is 0 on success, else
   the platform's error number. *)
PROCEDURE Delete*(name: ARRAY OF CHAR; VAR res: INTEGER);
BEGIN
  res := Remove(name)
END Delete;

PROCEDURE Rename*(old, new: ARRAY OF CHAR; VAR res: INTEGER);
BEGIN
  res := RenameFile(old, new)
END Rename;

PROCEDURE Length*(f: File): INTEGER;
BEGIN
  IF f = NIL THEN RETURN 0 END;
  RETURN f.len
END Length;

(* GetDate(f, t, d): the time of the last change, t = hour * 4096 +
   minute * 64 + second and d = (year - 1900) * 512 + month * 32 + day. *)
PROCEDURE GetDate*(f: File; VAR t, d: INTEGER);
BEGIN
  t := 0; d := 0;
  IF f # NIL THEN StreamDate(f.stream, t, d) END
END GetDate;

(* ---- Riders ---- *)

PROCEDURE Set*(VAR r: Rider; f: File; pos: INTEGER);
BEGIN
  r.file := f; r.eof := FALSE; r.res := 0; r.pos := 0;
  IF f # NIL THEN
    IF pos > f.len THEN r.pos := f.len ELSIF pos > 0 THEN r.pos := pos END
  END
END Set;

PROCEDURE Pos*(VAR r: Rider): INTEGER;
BEGIN
  RETURN r.pos
END Pos;

PROCEDURE Base*(VAR r: Rider): File;
BEGIN
  RETURN r.file
END Base;

(* Puts f's stream at pos for a read or a write; the C streams want a seek
   between a read and a write in either order. *)
PROCEDURE Place(f: File; pos: INTEGER; write: BOOLEAN);
BEGIN
  IF (f.pos # pos) OR (f.writing # write) THEN
    IF Seek(f.stream, pos) = 0 THEN f.pos := pos ELSE f.pos := -1 END
  END;
  f.writing := write
END Place;

PROCEDURE Read*(VAR r: Rider; VAR x: CHAR);
  VAR f: File;
BEGIN
  f := r.file;
  IF (f = NIL) OR (r.pos >= f.len) THEN x := 0X; r.eof := TRUE
  ELSE Place(f, r.pos, FALSE); GetChar(f.stream, x); INC(r.pos); INC(f.pos)
  END
END Read;

PROCEDURE Write*(VAR r: Rider; x: CHAR);
  VAR f: File;
BEGIN
  f := r.file;
  IF (f # NIL) & f.writable THEN
    Place(f, r.pos, TRUE); PutChar(f.stream, x); INC(r.pos); INC(f.pos);
    IF r.pos > f.len THEN f.len := r.pos END
  END
END Write;

(* The bytes of ReadBytes and WriteBytes: n, but no more than buf holds. *)
PROCEDURE Count(n, len: INTEGER): INTEGER;
BEGIN
  IF n > len THEN RETURN len ELSIF n < 0 THEN RETURN 0 ELSE RETURN n END
END Count;

PROCEDURE ReadBytes*(VAR r: Rider; VAR buf: ARRAY OF CHAR; n: INTEGER);
  VAR i, k: INTEGER;
BEGIN
  k := Count(n, LEN(buf)); i := 0;
  WHILE (i < k) & (r.file # NIL) & (r.pos < r.file.len) DO Read(r, buf[i]); INC(i) END;
  IF i < k THEN r.eof := TRUE END;
  r.res := Count(n, MAX(INTEGER)) - i
END ReadBytes;

PROCEDURE WriteBytes*(VAR r: Rider; VAR buf: ARRAY OF CHAR; n: INTEGER);
  VAR i, k: INTEGER;
BEGIN
  k := Count(n, LEN(buf)); r.res := Count(n, MAX(INTEGER));
  IF (r.file # NIL) & r.file.writable THEN
    FOR i := 0 TO k - 1 DO Write(r, buf[i]) END;
    r.res := r.res - k
  END
END WriteBytes;

(* ---- Typed transfers ---- *)

PROCEDURE ReadBool*(VAR r: Rider; VAR b: BOOLEAN);
  VAR ch: CHAR;
BEGIN
  Read(r, ch); b := ch # 0X
END ReadBool;

PROCEDURE WriteBool*(VAR r: Rider; b: BOOLEAN);
BEGIN
  IF b THEN Write(r, 1X) ELSE Write(r, 0X) END
END WriteBool;

(* ReadInt and WriteInt: 2 bytes, the low 16 bits, read back sign-extended. *)
PROCEDURE ReadInt*(VAR r: Rider; VAR i: INTEGER);
  VAR lo, hi: CHAR;
BEGIN
  Read(r, lo); Read(r, hi);
  i := ORD(hi) * 256 + ORD(lo);
  IF i >= 32768 THEN i := i - 65536 END
END ReadInt;

PROCEDURE WriteInt*(VAR r: Rider; i: INTEGER);
BEGIN
  Write(r, CHR(i MOD 256)); Write(r, CHR(i DIV 256 MOD 256))
END WriteInt;

PROCEDURE ReadLInt*(VAR r: Rider; VAR i: INTEGER);
  VAR b: ARRAY 4 OF CHAR; k: INTEGER;
BEGIN
  FOR k := 0 TO 3 DO Read(r, b[k]) END;
  i := ORD(b[3]);
  IF i >= 128 THEN i := i - 256 END;
  FOR k := 2 TO 0 BY -1 DO i := i * 256 + ORD(b[k]) END
END ReadLInt;

PROCEDURE WriteLInt*(VAR r: Rider; i: INTEGER);
  VAR k: INTEGER;
BEGIN
  FOR k := 0 TO 3 DO Write(r, CHR(i MOD 256)); i := i DIV 256 END
END WriteLInt;

(* ReadNum and WriteNum: 7 bits a byte, the lowest first, the top bit set
   on every byte but the last, whose 7 bits are signed (-64 .. 63). *)
PROCEDURE ReadNum*(VAR r: Rider; VAR i: INTEGER);
  VAR ch: CHAR; shift, v: INTEGER;
BEGIN
  i := 0; shift := 0;
  Read(r, ch);
  WHILE (ch >= 80X) & (shift < 28) & ~r.eof DO
    i := i + ASH(ORD(ch) - 128, shift); INC(shift, 7); Read(r, ch)
  END;
  v := ORD(ch) MOD 128;
  IF v >= 64 THEN v := v - 128 END;
  i := i + ASH(v, shift)
END ReadNum;

PROCEDURE WriteNum*(VAR r: Rider; i: INTEGER);
BEGIN
  WHILE (i < -64) OR (i > 63) DO Write(r, CHR(i MOD 128 + 128)); i := i DIV 128 END;
  Write(r, CHR(i MOD 128))
END WriteNum;

(* ReadString and WriteString: the characters and the 0X that ends them. *)
PROCEDURE ReadString*(VAR r: Rider; VAR s: ARRAY OF CHAR);
  VAR ch: CHAR; n: INTEGER;
BEGIN
  n := 0;
  LOOP
    Read(r, ch);
    IF (ch = 0X) OR r.eof THEN EXIT END;
    IF n < LEN(s) - 1 THEN s[n] := ch; INC(n) END
  END;
  IF LEN(s) > 0 THEN s[n] := 0X END
END ReadString;

PROCEDURE WriteString*(VAR r: Rider; s: ARRAY OF CHAR);
  VAR i: INTEGER;
BEGIN
  i := 0;
  WHILE (i < LEN(s)) & (s[i] # 0X) DO Write(r, s[i]); INC(i) END;
  Write(r, 0X)
END WriteString;

(* ReadSet and WriteSet: 4 bytes, element k as bit k. *)
PROCEDURE ReadSet*(VAR r: Rider; VAR s: SET);
  VAR ch: CHAR; j, k, b: INTEGER;
BEGIN
  s := {};
  FOR j := 0 TO 3 DO
    Read(r, ch); b := ORD(ch);
    FOR k := 0 TO 7 DO
      IF ODD(b) THEN INCL(s, 8 * j + k) END;
      b := b DIV 2
    END
  END
END ReadSet;

PROCEDURE WriteSet*(VAR r: Rider; s: SET);
  VAR j, k, b: INTEGER;
BEGIN
  FOR j := 0 TO 3 DO
    b := 0;
    FOR k := 7 TO 0 BY -1 DO
      b := b * 2;
      IF 8 * j + k IN s THEN INC(b) END
    END;
    Write(r, CHR(b))
  END
END WriteSet;

(* Reals as their IEEE bits, found and rebuilt by exact arithmetic: scaling
   by powers of two changes only the exponent. *)

(* a = result * 2^e with the result in 1 .. 2, for a > 0. *)
PROCEDURE Normalize(a: LONGREAL; VAR e: INTEGER): LONGREAL;
BEGIN
  e := 0;
  WHILE a >= two32 DO a := a * inv32; INC(e, 32) END;
  WHILE a >= 2 DO a := a * 0.5D0; INC(e) END;
  WHILE a < inv32 DO a := a * two32; DEC(e, 32) END;
  WHILE a < 1 DO a := a * 2; DEC(e) END;
  RETURN a
END Normalize;

(* a * 2^e; exact whenever the result can be represented. *)
PROCEDURE Scale(a: LONGREAL; e: INTEGER): LONGREAL;
BEGIN
  WHILE e >= 32 DO a := a * two32; DEC(e, 32) END;
  WHILE e > 0 DO a := a * 2; DEC(e) END;
  WHILE e <= -32 DO a := a * inv32; INC(e, 32) END;
  WHILE e < 0 DO a := a * 0.5D0; INC(e) END;
  RETURN a
END Scale;

(* Whether x has its sign bit set, -0 included. *)
PROCEDURE Negative(x: LONGREAL): BOOLEAN;
BEGIN
  RETURN (x < 0) OR (x = 0) & (MathL.arctan2(x, -1) < 0)
END Negative;

PROCEDURE ReadReal*(VAR r: Rider; VAR x: REAL);
  VAR bits, e, m: INTEGER; neg: BOOLEAN; y: LONGREAL;
BEGIN
  ReadLInt(r, bits);
  neg := bits < 0;
  IF neg THEN bits := bits - MIN(INTEGER) END;
  e := bits DIV 800000H; m := bits MOD 800000H;
  IF e = 255 THEN
    IF m = 0 THEN y := inf ELSE y := nan END
  ELSIF e = 0 THEN y := Scale(m, -149)
  ELSE y := Scale(m + 800000H, e - 150)
  END;
  IF neg THEN y := -y END;
  x := SHORT(y)
END ReadReal;

PROCEDURE WriteReal*(VAR r: Rider; x: REAL);
  VAR bits, e: INTEGER; a, m: LONGREAL;
BEGIN
  a := ABS(x);
  IF x # x THEN bits := 7FC00000H
  ELSIF a > MAX(REAL) THEN bits := 7F800000H
  ELSIF a = 0 THEN bits := 0
  ELSE
    m := Normalize(a, e);
    IF e >= -126 THEN bits := (e + 127) * 800000H + ENTIER((m - 1) * two23)
    ELSE bits := ENTIER(Scale(a, 149))
    END
  END;
  IF (x = x) & Negative(x) THEN bits := bits + MIN(INTEGER) END;
  WriteLInt(r, bits)
END WriteReal;

PROCEDURE ReadLReal*(VAR r: Rider; VAR x: LONGREAL);
  VAR lo, hi, e: INTEGER; neg: BOOLEAN; f: LONGREAL;
BEGIN
  ReadLInt(r, lo); ReadLInt(r, hi);
  neg := hi < 0;
  IF neg THEN hi := hi - MIN(INTEGER) END;
  e := hi DIV 100000H;
  f := (hi MOD 100000H) * two32 + lo;
  IF lo < 0 THEN f := f + two32 END;
  IF e = 2047 THEN
    IF f = 0 THEN x := inf ELSE x := nan END
  ELSIF e = 0 THEN x := Scale(f, -1074)
  ELSE x := Scale(f + two52, e - 1075)
  END;
  IF neg THEN x := -x END
END ReadLReal;

PROCEDURE WriteLReal*(VAR r: Rider; x: LONGREAL);
  VAR lo, hi, e, top: INTEGER; a, m, f: LONGREAL;
BEGIN
  a := ABS(x); lo := 0;
  IF x # x THEN hi := 7FF80000H
  ELSIF a > MAX(LONGREAL) THEN hi := 7FF00000H
  ELSIF a = 0 THEN hi := 0
  ELSE
    m := Normalize(a, e);
    IF e >= -1022 THEN f := (m - 1) * two52; INC(e, 1023)
    ELSE f := Scale(a, 1074); e := 0
    END;
    top := ENTIER(f * inv32);
    f := f - top * two32;
    IF f >= 2147483648.0D0 THEN f := f - two32 END;
    lo := ENTIER(f);
    hi := e * 100000H + top
  END;
  IF (x = x) & Negative(x) THEN hi := hi + MIN(INTEGER) END;
  WriteLInt(r, lo); WriteLInt(r, hi)
END WriteLReal;

BEGIN
  GetStandard(stdin, stdout, stderr);
  inf := Scale(1, 1024); nan := inf - inf
END Files.
