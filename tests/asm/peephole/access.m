MODULE access;
(* Address arithmetic folded into the compact loads and stores. *)
TYPE R = RECORD a, b: INTEGER; c: CHAR END;
VAR g: ARRAY 8 OF INTEGER; gr: R;

PROCEDURE P*(i: INTEGER; p: POINTER TO R);
VAR x, y: INTEGER; a: ARRAY 10 OF INTEGER; c: CHAR;
BEGIN
  x := y + 1;
  a[i] := 0;
  a[3] := x;
  g[2] := a[1];
  x := 5; y := x;
  gr.b := 7;
  p.b := gr.b;
  c := CHR(i);
  INC(x); DEC(y, 2)
END P;

END access.
