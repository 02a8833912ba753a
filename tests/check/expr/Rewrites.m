(* args: -d 1 *)
(* modules: Lib *)
(* stderr: (MODULE Rewrites (IMPORTS (Lib Lib)) (BLOCK (DECLS *)
(* stderr:   (CONST n 3) *)
(* stderr:   (CONST str (STRING Rewrites.%S1 3)) *)
(* stderr:   (TYPE R (RECORD NONE (FIELD f INTEGER))) *)
(* stderr:   (TYPE P (POINTER R)) *)
(* stderr:   (TYPE R1 (RECORD R)) *)
(* stderr:   (TYPE P1 (POINTER R1)) *)
(* stderr:   (VAR i INTEGER) *)
(* stderr:   (VAR s SHORTINT) *)
(* stderr:   (VAR x REAL) *)
(* stderr:   (VAR y LONGREAL) *)
(* stderr:   (VAR c CHAR) *)
(* stderr:   (VAR set SET) *)
(* stderr:   (VAR b BOOLEAN) *)
(* stderr:   (VAR a (ARRAY 4 CHAR)) *)
(* stderr:   (VAR p P) *)
(* stderr:   (VAR r R) *)
(* stderr:   (VAR r1 R1) *)
(* stderr:   (METHOD_M ((CPARAM q P) (CPARAM k INTEGER)) NONE (BLOCK (DECLS) (STMTS))) *)
(* stderr:   (METHOD_N ((VPARAM v R)) NONE (BLOCK (DECLS) (STMTS))) *)
(* stderr:   (METHOD_N ((VPARAM v R1)) NONE (BLOCK (DECLS) (STMTS *)
(* stderr:     (CALL N v)))) *)
(* stderr:   (PROC_Open ((VPARAM v R) (CPARAM w (FLEX CHAR))) NONE (BLOCK (DECLS) (STMTS *)
(* stderr:     (ASSIGN i (CALL LEN w)) *)
(* stderr:     (METHCALL v N) *)
(* stderr:     (METHCALL (CAST v R1) N))))) (STMTS *)
(* stderr:   (ASSIGN b 1) *)
(* stderr:   (ASSIGN b 0) *)
(* stderr:   (ASSIGN x 3.5) *)
(* stderr:   (ASSIGN c 255) *)
(* stderr:   (ASSIGN i (BINOP_"+" 8 (SELECT Lib.t x))) *)
(* stderr:   (ASSIGN a (STRING Rewrites.%S1 3)) *)
(* stderr:   (ASSIGN a (STRING Rewrites.%S2 1)) *)
(* stderr:   (CALL Open r (STRING Rewrites.%S3 1)) *)
(* stderr:   (ASSIGN i (BINOP_"+" (SELECT (DEREF p) f) (CONVERT s))) *)
(* stderr:   (ASSIGN x (BINOP_"/" (CONVERT i) (CONVERT s))) *)
(* stderr:   (ASSIGN y (CONVERT x)) *)
(* stderr:   (ASSIGN s 7) *)
(* stderr:   (ASSIGN x 2) *)
(* stderr:   (ASSIGN set (BINOP_"*BITSUB*" (BINOP_"*BITOR*" set set) (BINOP_"*BITXOR*" (BINOP_"*BITAND*" set set) set))) *)
(* stderr:   (ASSIGN set (MONOP_"*BITNOT*" set)) *)
(* stderr:   (ASSIGN b (BINOP_"&" (BINOP_"&" (BINOP_"&" (BINOP_"&" (BINOP_"=" c 99) (BINOP_"=" (STRING Rewrites.%S4 1) a)) (BINOP_"IN" (CONVERT s) set)) (BINOP_"=" (SELECT (DEREF (CAST p P1)) f) 1)) (CALL ODD i))) *)
(* stderr:   (ASSIGN i (BINOP_"+" (BINOP_"+" (BINOP_"+" (CONVERT x) 2) (CONVERT (CONVERT i))) (CONVERT s))) *)
(* stderr:   (ASSIGN x (CONVERT y)) *)
(* stderr:   (METHCALL (DEREF p) M 1) *)
(* stderr:   (METHCALL (DEREF p) M 2) *)
(* stderr:   (CALL N r) *)
(* stderr:   (CALL N r1) *)
(* stderr:   (METHCALL (DEREF p) N) *)
(* stderr:   (CALL Open (DEREF p) a)))) *)
MODULE Rewrites;
(* The checked tree: every rewrite the code generator relies on. *)
IMPORT Lib;
CONST n = 3; str = "abc";
TYPE R = RECORD f: INTEGER END; P = POINTER TO R; R1 = RECORD (R) END; P1 = POINTER TO R1;
VAR i: INTEGER; s: SHORTINT; x: REAL; y: LONGREAL; c: CHAR; set: SET; b: BOOLEAN;
  a: ARRAY 4 OF CHAR; p: P; r: R; r1: R1;

PROCEDURE (q: P) M(k: INTEGER); BEGIN END M;
PROCEDURE (VAR v: R) N; BEGIN END N;
PROCEDURE (VAR v: R1) N; BEGIN v.N^ END N;
PROCEDURE Open(VAR v: R; w: ARRAY OF CHAR);
BEGIN i := LEN(w); v.N; v(R1).N END Open;

BEGIN
  b := ODD(-3); b := ODD(4); x := 7 / 2; c := MAX(CHAR);
  i := n + Lib.k + Lib.t.x; a := str; a := "z"; Open(r, "q");
  i := p.f + s; x := i / s; y := x; s := 7; x := 2;
  set := set + set - set * set / set; set := -set;
  b := (c = "c") & ("c" = a) & (s IN set) & (p(P1).f = 1) & ODD(i);
  i := ENTIER(x) + ENTIER(2.5) + SHORT(i) + LONG(s); x := SHORT(y);
  p.M(1); p^.M(2); r.N; r1.N; p.N; Open(p^, a)
END Rewrites.
