(* args: -d 1 *)
(* stderr: (MODULE TreeForms (IMPORTS) (BLOCK (DECLS *)
(* stderr:   (TYPE T (ARRAY 2 (ARRAY 3 CHAR))) *)
(* stderr:   (VAR a T) *)
(* stderr:   (VAR s (ARRAY 5 CHAR)) *)
(* stderr:   (VAR i, j INTEGER) *)
(* stderr:   (PROC_P () NONE (BLOCK (DECLS) (STMTS)))) (STMTS *)
(* stderr:   (ASSIGN i 1) *)
(* stderr:   (ASSIGN j 2) *)
(* stderr:   (ASSIGN (SUB (SUB a i) j) (SUB (SUB a i) j)) *)
(* stderr:   (CALL P) *)
(* stderr:   (ASSIGN s (STRING TreeForms.%S1 2)) *)
(* stderr:   (ASSIGN s (STRING TreeForms.%S2 3)) *)
(* stderr:   (ASSIGN s (STRING TreeForms.%S1 2))))) *)
MODULE TreeForms;
(* The checked tree as tnc1 -d 1 prints it: two semicolons in a row still
   separate two statements, a[i, j] and a[i][j] are the same tree, ARRAY 2,
   3 nests the second length inside the first, a procedure named alone is a
   call, and a repeated string reuses the label of its first occurrence,
   which takes the first number of the label counter. *)
TYPE T = ARRAY 2, 3 OF CHAR;
VAR a: T; s: ARRAY 5 OF CHAR; i, j: INTEGER;
PROCEDURE P; END P;
BEGIN
  i := 1;; j := 2;
  a[i, j] := a[i][j];
  P;
  s := "ab"; s := "cde"; s := "ab"
END TreeForms.
