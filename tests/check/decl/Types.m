MODULE Types;
(* Type declarations: pointer bases declared further on, types used before
   their declaration, records with parents, arrays and open arrays, and
   types too large for the machine. *)
CONST m = 3;
TYPE
  List* = POINTER TO Node;
  Node* = RECORD next*: List; val*: INTEGER END;
  Self = RECORD next: (* ERROR "the type 'Self' is not yet defined" *) Self END;
  PI = POINTER TO (* ERROR "the base type of a pointer must be an array or record" *) Int;
  Int = INTEGER;
  PB = POINTER TO (* ERROR "the base type of a pointer must be an array or record" *) BOOLEAN;
  P2 = POINTER TO (* ERROR "the base type of a pointer must be an array or record" *) P2;
  PA* = POINTER TO ARRAY OF CHAR;
  PR* = POINTER TO RECORD (Node) extra: CHAR END;
  Base* = RECORD x*: INTEGER END;
  Ext* = RECORD (Base) y*: CHAR; x: SET END;  (* a field may share an ancestor's name *)
  Bad = RECORD ((* ERROR "a parent type must be a record" *) Int) z: INTEGER END;
  Dup = RECORD a: INTEGER; (* ERROR "'a' has already been declared" *) a: CHAR END;
  Open* = ARRAY OF INTEGER;
  Nested = ARRAY 3 OF (* ERROR "an open array type is not allowed as the element type of an array" *) Open;
  Nested2 = ARRAY OF (* ERROR "an open array type is not allowed as the element type of an open array (sorry)" *) ARRAY OF CHAR;
  A1 = ARRAY (* ERROR "type INTEGER is needed as array bound" *) 2.5 OF INTEGER;
  N = (* ERROR "'m' is not a type" *) m;
  U = (* ERROR "'Undef' has not been declared" *) Undef;
  T2 = INTEGER;
  (* ERROR "'T2' has already been declared" *) T2 = CHAR;
  Alias* = Base;
  Proc* = PROCEDURE (x: INTEGER; VAR y: Base): BOOLEAN;
  Huge = (* ERROR "this type is too large" *) ARRAY 1000000 OF ARRAY 100000 OF CHAR;
  Huger = ARRAY 2 OF Huge;  (* already reported *)
  Big = (* ERROR "this type is too large" *) RECORD a, b: ARRAY 2000000000 OF CHAR END;
  Fits* = ARRAY 2000000000 OF CHAR;

VAR
  o*: (* ERROR "an open array type is not allowed here" *) Open;
  l*: List; e*: Ext; al*: Alias; pr*: PR;
  bnd: INTEGER;
  anon*: RECORD f: (* ERROR "an open array type is not allowed here" *) ARRAY OF CHAR END;

TYPE
  A2 = ARRAY (* ERROR "array bound must be a constant" *) bnd OF INTEGER;

PROCEDURE Frame*;
  VAR a: ARRAY 2000000000 OF CHAR;
    (* ERROR "the local variables of this procedure are too large" *) b: ARRAY 2000000000 OF CHAR;
BEGIN
  a[0] := b[0]
END Frame;

BEGIN
  NEW(l); l.next := l; l.val := 1; e.x := {1}; al := e; pr := NIL
END Types.
