MODULE strings;
(* Strings: each procedure on its main path, at the ends of its ranges and
   with a destination too small, the results written between brackets. *)
IMPORT Strings, Out;

VAR s: ARRAY 16 OF CHAR; small: ARRAY 6 OF CHAR; full: ARRAY 3 OF CHAR;

PROCEDURE Show(t: ARRAY OF CHAR);
BEGIN
  Out.Char("["); Out.String(t); Out.Char("]"); Out.Int(Strings.Length(t), 3); Out.Ln
END Show;

BEGIN
  full[0] := "a"; full[1] := "b"; full[2] := "c";   (* no 0X *)
  Out.Int(Strings.Length(""), 0); Out.Int(Strings.Length(full), 2); Out.Ln;

  s := "world"; Strings.Insert("hello ", 0, s); Show(s);
  Strings.Insert("!", Strings.Length(s), s); Show(s);
  Strings.Insert("<", -5, s); Show(s);
  Strings.Insert(">", 99, s); Show(s);
  Strings.Insert("0123456789", 3, s); Show(s);

  small := "abc"; Strings.Append("defgh", small); Show(small);
  small := "ab"; Strings.Insert("XYZ", 1, small); Show(small);
  small := "abcd"; Strings.Insert("XY", 2, small); Show(small);

  s := "abcdefgh"; Strings.Delete(s, 2, 3); Show(s);
  Strings.Delete(s, 3, 100); Show(s);
  Strings.Delete(s, 10, 1); Show(s);
  Strings.Delete(s, 0, -1); Show(s);

  s := "abcdef"; Strings.Replace("XY", 2, s); Show(s);
  Strings.Replace("1234", 4, s); Show(s);
  small := "abcde"; Strings.Replace("123456", 1, small); Show(small);

  Strings.Extract("abcdefgh", 2, 3, s); Show(s);
  Strings.Extract("abcdefgh", 5, 10, s); Show(s);
  Strings.Extract("abcdefgh", 9, 2, s); Show(s);
  Strings.Extract("abcdefgh", 1, 99, small); Show(small);

  Out.Int(Strings.Pos("cd", "abcdcd", 0), 0);
  Out.Int(Strings.Pos("cd", "abcdcd", 3), 3);
  Out.Int(Strings.Pos("cd", "abcdcd", 5), 3);
  Out.Int(Strings.Pos("x", "abc", -4), 3);
  Out.Int(Strings.Pos("", "abc", 2), 3);
  Out.Int(Strings.Pos("abcd", "abc", 0), 3);
  Out.Ln;

  s := "Hello, w0rld z{"; Strings.Cap(s); Show(s);
  Strings.Append("d", full); Show(full)   (* full had no 0X: it gives up "c" *)
END strings.
(* expect: 0 3 *)
(* expect: [hello world] 11 *)
(* expect: [hello world!] 12 *)
(* expect: [<hello world!] 13 *)
(* expect: [<hello world!>] 14 *)
(* expect: [<he0123456789ll] 15 *)
(* expect: [abcde]  5 *)
(* expect: [aXYZb]  5 *)
(* expect: [abXYc]  5 *)
(* expect: [abfgh]  5 *)
(* expect: [abf]  3 *)
(* expect: [abf]  3 *)
(* expect: [abf]  3 *)
(* expect: [abXYef]  6 *)
(* expect: [abXY1234]  8 *)
(* expect: [a1234]  5 *)
(* expect: [cde]  3 *)
(* expect: [fgh]  3 *)
(* expect: []  0 *)
(* expect: [bcdef]  5 *)
(* expect: 2  4 -1 -1  2 -1 *)
(* expect: [HELLO, W0RLD Z{] 15 *)
(* expect: [ab]  2 *)
