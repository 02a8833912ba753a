MODULE Builtins;
(* The built-in procedures: argument counts, argument types and the rule
   of each. *)
TYPE R = RECORD a: INTEGER END; P = POINTER TO R;
  PA = POINTER TO ARRAY OF INTEGER; PF = POINTER TO ARRAY 4 OF INTEGER;
VAR i*: INTEGER; s*: SHORTINT; x*: REAL; y*: LONGREAL; b*: BOOLEAN; c*: CHAR; set*: SET;
  p*: P; pa*: PA; pf*: PF; str*: ARRAY 4 OF CHAR;

PROCEDURE F*(): P; BEGIN RETURN p END F;
PROCEDURE Len*(v: ARRAY OF CHAR): INTEGER; BEGIN RETURN LEN(v) + LEN(str) END Len;

BEGIN
  (* accepted *)
  c := CHR(i); i := ORD(c); b := ODD(s); ASSERT(b); i := ASH(i, s); INCL(set, i); EXCL(set, 3);
  i := ABS(i); x := ABS(x); s := ABS(s); i := ENTIER(x); i := ENTIER(y); s := SHORT(i); x := SHORT(y);
  i := LONG(s); y := LONG(x); i := MIN(INTEGER) + SIZE(P) + LEN(pf^) + LEN(pa^);
  NEW(p); NEW(pf); NEW(pa, 10); NEW(pa, s); INC(i); INC(s, 2); DEC(i, s); DEC(pa[1]);

  (* counts *)
  b := (* ERROR "ODD expects 1 argument" *) ODD();
  i := (* ERROR "ASH expects 2 arguments" *) ASH(1);
  i := (* ERROR "ABS expects 1 argument" *) ABS(1, 2);
  (* ERROR "NEW expects 1 or 2 arguments" *) NEW();
  (* ERROR "INC expects 1 or 2 arguments" *) INC();
  (* ERROR "DEC expects 1 or 2 arguments" *) DEC(i, 1, 2);
  (* ERROR "NEW expects 1 argument" *) NEW(p, 3);
  (* ERROR "NEW expects 2 arguments for an open array" *) NEW(pa);
  b := (* ERROR "this procedure may not be used as a function" *) INC(i);

  (* argument types of the generic check *)
  c := CHR((* ERROR "type INTEGER is needed as an argument of CHR" *) c);
  i := ORD((* ERROR "type CHAR is needed as an argument of ORD" *) i);
  b := ODD((* ERROR "type INTEGER is needed as an argument of ODD" *) x);
  ASSERT((* ERROR "type BOOLEAN is needed as an argument of ASSERT" *) i);
  i := ASH(1, (* ERROR "type INTEGER is needed as an argument of ASH" *) y);
  INCL(set, (* ERROR "type INTEGER is needed as an argument of INCL" *) b);
  EXCL((* ERROR "type SET is needed as an argument of EXCL" *) i, 1);
  INCL((* ERROR "the first argument of INCL must be a variable" *) {1}, 2);

  (* the special rules *)
  i := ABS((* ERROR "ABS needs a numeric argument" *) b);
  i := ENTIER((* ERROR "the argument of ENTIER must be have a real type" *) i);
  s := SHORT((* ERROR "the argument of SHORT must have type INTEGER or LONGREAL" *) s);
  x := SHORT((* ERROR "the argument of SHORT must have type INTEGER or LONGREAL" *) x);
  i := LONG((* ERROR "the argument of LONG must have type SHORTINT or REAL" *) 3);
  y := LONG((* ERROR "the argument of LONG must have type SHORTINT or REAL" *) y);
  i := MIN((* ERROR "the argument of MIN must be a basic type" *) i + 1);
  i := MAX((* ERROR "the argument of MAX must be a basic type" *) R);
  i := SIZE((* ERROR "the argument of SIZE must be a type name" *) i + 1);
  i := SIZE((* ERROR "'i' is not a type" *) i);
  i := LEN((* ERROR "the argument of LEN must be an array" *) i);
  i := LEN((* ERROR "the argument of LEN must be an array" *) pa);
  NEW((* ERROR "the argument of NEW must be a pointer" *) i);
  NEW((* ERROR "the argument of NEW must be a variable" *) F());
  NEW(pa, (* ERROR "type INTEGER is needed as a second argument of NEW" *) x);
  INC((* ERROR "the argument of INC must be an integer variable" *) x);
  DEC((* ERROR "the argument of DEC must be a variable" *) 3);
  DEC(i, (* ERROR "type INTEGER is needed as a second an argument of INC or DEC" *) x)
END Builtins.
