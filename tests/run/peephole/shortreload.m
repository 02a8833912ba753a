MODULE shortreload;
(* A SHORTINT sum that overflows is cut to 16 bits by its store; reading
   the variable straight afterwards must see the stored value, with and
   without the optimiser.  A CHAR stored and read again stays the same. *)
IMPORT Out;
VAR s: SHORTINT; t, i: INTEGER; c: CHAR;

PROCEDURE P;
VAR ls: SHORTINT; lt: INTEGER;
BEGIN
  ls := 32767;
  ls := ls + SHORT(i); lt := ls;
  Out.Int(lt, 0); Out.Ln
END P;

BEGIN
  s := 32767; i := 1;
  s := s + SHORT(i); t := s;
  Out.Int(t, 0); Out.Ln;
  P;
  c := "A"; t := ORD(c);
  Out.Int(t, 0); Out.Ln
END shortreload.
(* expect: -32768 *)
(* expect: -32768 *)
(* expect: 65 *)
