MODULE vectors;
(* Dynamic arrays: a growable vector on POINTER TO ARRAY OF INTEGER,
   open arrays of records and of pointers, LEN of heap arrays, records
   holding arrays and records copied whole, an array of records sorted by
   a field, and a polynomial product in heap arrays. *)
(* expect: 100 128 10000  338350 *)
(* expect: Niklaus 89 *)
(* expect:  Ada+ Grace+ Edsger+ Niklaus+ *)
(* expect:    1   2  -1  -4  -1   2   1 *)
(* expect: adehil 3 4 *)
(* expect: 30 *)
IMPORT Out;
TYPE
  Ints = POINTER TO ARRAY OF INTEGER;
  Vector = RECORD data: Ints; len: INTEGER END;
  Person = RECORD name: ARRAY 10 OF CHAR; age: INTEGER; tags: SET END;
  People = POINTER TO ARRAY OF Person;
  Poly = POINTER TO ARRAY OF LONGREAL;
  Grid = POINTER TO ARRAY 3, 4 OF CHAR;
VAR
  v: Vector; i: INTEGER; ps: People; tmp: Person; p, q, r: Poly; grid: Grid;
  fixed: POINTER TO ARRAY 5 OF INTEGER;

PROCEDURE Push(VAR v: Vector; x: INTEGER);
  VAR bigger: Ints; i: INTEGER;
BEGIN
  IF v.data = NIL THEN NEW(v.data, 2)
  ELSIF v.len = LEN(v.data^) THEN
    NEW(bigger, 2 * LEN(v.data^));
    FOR i := 0 TO v.len - 1 DO bigger[i] := v.data[i] END;
    v.data := bigger
  END;
  v.data[v.len] := x; INC(v.len)
END Push;

PROCEDURE Sum(a: ARRAY OF INTEGER; n: INTEGER): INTEGER;
  VAR s, i: INTEGER;
BEGIN s := 0; FOR i := 0 TO n - 1 DO INC(s, a[i]) END; RETURN s
END Sum;

PROCEDURE Oldest(VAR ps: ARRAY OF Person): INTEGER;
  VAR i, best: INTEGER;
BEGIN
  best := 0;
  FOR i := 1 TO LEN(ps) - 1 DO IF ps[i].age > ps[best].age THEN best := i END END;
  RETURN best
END Oldest;

PROCEDURE Product(a, b: Poly): Poly;
  VAR c: Poly; i, j: INTEGER;
BEGIN
  NEW(c, LEN(a^) + LEN(b^) - 1);
  FOR i := 0 TO LEN(c^) - 1 DO c[i] := 0 END;
  FOR i := 0 TO LEN(a^) - 1 DO FOR j := 0 TO LEN(b^) - 1 DO c[i + j] := c[i + j] + a[i] * b[j] END END;
  RETURN c
END Product;

PROCEDURE SetPerson(VAR p: Person; name: ARRAY OF CHAR; age: INTEGER);
BEGIN COPY(name, p.name); p.age := age; p.tags := {age MOD 32}
END SetPerson;

BEGIN
  v.data := NIL; v.len := 0;
  FOR i := 1 TO 100 DO Push(v, i * i) END;
  Out.Int(v.len, 0); Out.Int(LEN(v.data^), 4); Out.Int(v.data[99], 6); Out.Int(Sum(v.data^, v.len), 8); Out.Ln;
  NEW(ps, 4);
  SetPerson(ps[0], "Ada", 36); SetPerson(ps[1], "Niklaus", 89); SetPerson(ps[2], "Grace", 85); SetPerson(ps[3], "Edsger", 72);
  i := Oldest(ps^); Out.String(ps[i].name); Out.Int(ps[i].age, 3); Out.Ln;
  (* selection sort by name, records swapped whole *)
  FOR i := 0 TO LEN(ps^) - 2 DO
    tmp := ps[i];
    IF ps[i + 1].name < tmp.name THEN ps[i] := ps[i + 1]; ps[i + 1] := tmp END
  END;
  FOR i := 0 TO LEN(ps^) - 1 DO Out.Char(" "); Out.String(ps[i].name); IF (ps[i].age MOD 32) IN ps[i].tags THEN Out.Char("+") END END; Out.Ln;
  NEW(p, 3); p[0] := 1; p[1] := 2; p[2] := 1;       (* (1 + x)^2 *)
  NEW(q, 2); q[0] := -1; q[1] := 1;                 (* x - 1 *)
  r := Product(p, q); r := Product(r, r);
  FOR i := 0 TO LEN(r^) - 1 DO Out.Int(ENTIER(r[i]), 4) END; Out.Ln;
  NEW(grid);
  FOR i := 0 TO 11 DO grid[i DIV 4, i MOD 4] := CHR(ORD("a") + i) END;
  FOR i := 0 TO 2 DO Out.Char(grid[i][0]); Out.Char(grid^[i, 3]) END; Out.Int(LEN(grid^), 2); Out.Int(LEN(grid[0]), 2); Out.Ln;
  NEW(fixed); FOR i := 0 TO 4 DO fixed[i] := i * 3 END; Out.Int(Sum(fixed^, LEN(fixed^)), 0); Out.Ln
END vectors.
