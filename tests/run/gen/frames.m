MODULE frames;
(* Nested procedures reaching the parameters of their outer procedures:
   value and VAR open arrays, VAR records with their dynamic type, record
   copies, FOR limits in the right frame; and element types of every size:
   LONGREAL, SHORTINT, CHAR and BOOLEAN arrays, fields and VAR parameters. *)
IMPORT Out;
(* expect: outer 5  abc 4 9912 *)
(* expect: var record ext 7 guard 8 *)
(* expect: for 3 *)
(* expect: sizes 7.50000000000000E+000 -3 Q TRUE 2.25000000000000E+000 *)
(* expect: strings TRUE FALSE TRUE 6 *)
TYPE
  Base = RECORD n: INTEGER END;
  Ext = RECORD (Base) m: INTEGER END;
  Cell = RECORD d: LONGREAL; s: SHORTINT; c: CHAR; b: BOOLEAN END;
  Text = POINTER TO ARRAY OF CHAR;
VAR
  a: ARRAY 5 OF INTEGER; e: Ext; i: INTEGER; cells: ARRAY 3 OF Cell;
  ds: ARRAY 4 OF LONGREAL; ss: ARRAY 4 OF SHORTINT; bs: ARRAY 4 OF BOOLEAN; t: Text;
  str: ARRAY 4 OF CHAR;

PROCEDURE (VAR b: Base) Kind(): INTEGER; BEGIN RETURN 1 END Kind;
PROCEDURE (VAR b: Ext) Kind(): INTEGER; BEGIN RETURN 7 END Kind;

PROCEDURE Outer(x: ARRAY OF INTEGER; VAR s: ARRAY OF CHAR; r: Base);
  PROCEDURE Inner(): INTEGER;
  BEGIN
    Out.Char(" "); Out.String(s); Out.Char(" "); Out.Int(LEN(s), 0);
    x[0] := 99; Out.Char(" "); Out.Int(x[0], 0);
    RETURN r.n
  END Inner;
BEGIN
  Out.String("outer "); Out.Int(LEN(x), 0);
  r.n := 12; Out.Char(" "); Out.Int(Inner(), 0); Out.Ln
END Outer;

PROCEDURE Dyn(VAR b: Base);
  PROCEDURE Show;
    PROCEDURE Deeper(VAR c: Base): INTEGER;
    BEGIN RETURN c(Ext).m
    END Deeper;
  BEGIN
    Out.String("var record");
    WITH b: Ext DO Out.String(" ext") ELSE Out.String(" base") END;
    Out.Char(" "); Out.Int(b.Kind(), 0);
    Out.String(" guard "); Out.Int(Deeper(b(Ext)), 0); Out.Ln
  END Show;
BEGIN Show
END Dyn;

PROCEDURE Count(n: INTEGER): INTEGER;
  VAR k: INTEGER;
  PROCEDURE Loop(): INTEGER;
    VAR j, sum: INTEGER;
  BEGIN sum := 0; FOR j := 1 TO n DO INC(sum, j); INC(k) END; RETURN sum
  END Loop;
BEGIN k := 0; RETURN Loop() - k - 3
END Count;

PROCEDURE SetCell(VAR c: Cell; d: LONGREAL; VAR s: SHORTINT);
BEGIN c.d := d; c.s := s; c.c := "Q"; c.b := ~c.b; s := -s
END SetCell;

PROCEDURE Same(x, y: ARRAY OF CHAR): BOOLEAN; BEGIN RETURN x = y END Same;

BEGIN
  str := "abc"; Outer(a, str, e);
  e.m := 8; Dyn(e);
  Out.String("for "); Out.Int(Count(4), 0); Out.Ln;
  ss[2] := 3; i := 1; SetCell(cells[i], 7.5, ss[2]);
  ds[3] := cells[1].d * 0.3; bs[i] := cells[i].b;
  Out.String("sizes "); Out.LongReal(cells[1].d, 0); Out.Char(" "); Out.Int(ss[2], 0);
  Out.Char(" "); Out.Char(cells[1].c);
  IF bs[1] THEN Out.String(" TRUE") ELSE Out.String(" FALSE") END;
  Out.Char(" "); Out.LongReal(ds[3], 0); Out.Ln;
  NEW(t, 6); COPY("hello", t^);
  Out.String("strings");
  IF Same(t^, "hello") THEN Out.String(" TRUE") ELSE Out.String(" FALSE") END;
  IF t^ < "hell" THEN Out.String(" TRUE") ELSE Out.String(" FALSE") END;
  IF "help" < t^ THEN Out.String(" FALSE") ELSE Out.String(" TRUE") END;
  Out.Char(" "); Out.Int(LEN(t^), 0); Out.Ln
END frames.
