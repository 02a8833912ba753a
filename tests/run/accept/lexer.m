MODULE lexer;
(* A small scanner driven by CASE on characters: identifiers, keywords,
   numbers in decimal and hexadecimal (with the H suffix), strings,
   operators of one and two characters and comments, with a CASE on the
   token class (integer labels with ranges) to print them. *)
(* expect: word IF *)
(* expect: word x1 *)
(* expect: op >= *)
(* expect: num 255 *)
(* expect: word THEN *)
(* expect: word y *)
(* expect: op := *)
(* expect: str it's *)
(* expect: word ELSE *)
(* expect: word z *)
(* expect: op # *)
(* expect: num 10 *)
(* expect: word END *)
(* expect: op ; *)
(* expect: op ~ *)
(* expect: bad @ *)
(* expect: eof *)
(* expect:  3 2 1 5 4 1 *)
IMPORT Out;
CONST
  Ident = 1; Number = 2; String = 3; Op = 4; Keyword = 5; Bad = 9; Eof = 10;
  Text = "IF x1 >= 0FFH THEN y := 'it''s' (* skip (* nested *) *) ELSE z#10 END; ~@";
VAR
  src: ARRAY 128 OF CHAR; pos, kind, val: INTEGER; tok: ARRAY 32 OF CHAR;
  counts: ARRAY 11 OF INTEGER; i: INTEGER;

PROCEDURE IsKeyword(VAR s: ARRAY OF CHAR): BOOLEAN;
BEGIN RETURN (s = "IF") OR (s = "THEN") OR (s = "ELSE") OR (s = "END")
END IsKeyword;

PROCEDURE Next;
  VAR ch: CHAR; n, depth, d: INTEGER; hex: BOOLEAN;
BEGIN
  WHILE src[pos] = " " DO INC(pos) END;
  ch := src[pos]; n := 0;
  CASE ch OF
    0X: kind := Eof
  | "A".."Z", "a".."z":
      WHILE (CAP(src[pos]) >= "A") & (CAP(src[pos]) <= "Z") OR (src[pos] >= "0") & (src[pos] <= "9") DO
        tok[n] := src[pos]; INC(n); INC(pos)
      END;
      tok[n] := 0X;
      IF IsKeyword(tok) THEN kind := Keyword ELSE kind := Ident END
  | "0".."9":
      WHILE (src[pos] >= "0") & (src[pos] <= "9") OR (src[pos] >= "A") & (src[pos] <= "F") DO
        tok[n] := src[pos]; INC(n); INC(pos)
      END;
      tok[n] := 0X; hex := src[pos] = "H"; IF hex THEN INC(pos) END;
      val := 0;
      FOR d := 0 TO n - 1 DO
        CASE tok[d] OF
          "0".."9": IF hex THEN val := val * 16 ELSE val := val * 10 END; INC(val, ORD(tok[d]) - ORD("0"))
        | "A".."F": val := val * 16 + ORD(tok[d]) - ORD("A") + 10
        END
      END;
      kind := Number
  | "'", '"':
      INC(pos);
      LOOP
        IF src[pos] = 0X THEN EXIT
        ELSIF src[pos] = ch THEN
          INC(pos);
          IF src[pos] # ch THEN EXIT END   (* a doubled quote stands for itself *)
        END;
        tok[n] := src[pos]; INC(n); INC(pos)
      END;
      tok[n] := 0X; kind := String
  | "(":
      IF src[pos + 1] = "*" THEN
        depth := 0;
        REPEAT
          IF (src[pos] = "(") & (src[pos + 1] = "*") THEN INC(depth); INC(pos, 2)
          ELSIF (src[pos] = "*") & (src[pos + 1] = ")") THEN DEC(depth); INC(pos, 2)
          ELSE INC(pos)
          END
        UNTIL (depth = 0) OR (src[pos] = 0X);
        Next   (* the token after the comment *)
      ELSE tok := "("; INC(pos); kind := Op
      END
  | ":", "<", ">":
      tok[0] := ch; INC(pos);
      IF src[pos] = "=" THEN tok[1] := "="; tok[2] := 0X; INC(pos) ELSE tok[1] := 0X END;
      kind := Op
  | "#", "=", ";", ")", "+", "-", "*", "~":
      tok[0] := ch; tok[1] := 0X; INC(pos); kind := Op
  ELSE
    tok[0] := ch; tok[1] := 0X; INC(pos); kind := Bad
  END
END Next;

BEGIN
  src := Text; pos := 0;
  FOR i := 0 TO LEN(counts) - 1 DO counts[i] := 0 END;
  REPEAT
    Next; INC(counts[kind]);
    CASE kind OF
      Ident, Keyword: Out.String("word "); Out.String(tok)
    | Number: Out.String("num "); Out.Int(val, 0)
    | String..Op:
        IF kind = String THEN Out.String("str ") ELSE Out.String("op ") END;
        Out.String(tok)
    | Bad: Out.String("bad "); Out.String(tok)
    | Eof: Out.String("eof")
    END;
    Out.Ln
  UNTIL kind = Eof;
  FOR i := Ident TO Keyword DO Out.Int(counts[i], 2) END; Out.Int(counts[Bad], 2); Out.Ln
END lexer.
