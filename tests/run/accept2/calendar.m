MODULE calendar;
(* Calendar arithmetic: leap years by the Gregorian rule, the weekday by
   Zeller's congruence (whose DIV and MOD must round down for it to
   work), day numbers and the days between two dates, Easter by the
   anonymous Gregorian algorithm, and a month printed as a grid with
   Out.Int field widths. *)
(* expect:  1896 1904 centuries ok *)
(* expect: Sun Sat Fri Fri *)
(* expect: 11017  24855  2 *)
(* expect:  31.3. 20.4.  5.4. 28.3.  2.4. *)
(* expect:  Mo Tu We Th Fr Sa Su *)
(* expect:      1  2  3  4  5  6 *)
(* expect:   7  8  9 10 11 12 13 *)
(* expect:  14 15 16 17 18 19 20 *)
(* expect:  21 22 23 24 25 26 27 *)
(* expect:  28 29 30 31 *)
(* expect:  Mo Tu We Th Fr Sa Su *)
(* expect:   1  2  3  4  5  6  7 *)
(* expect:   8  9 10 11 12 13 14 *)
(* expect:  15 16 17 18 19 20 21 *)
(* expect:  22 23 24 25 26 27 28 *)
IMPORT Out;
TYPE Date = RECORD y, m, d: INTEGER END;
VAR a, b: Date; y: INTEGER; names: ARRAY 7, 4 OF CHAR;

PROCEDURE Leap(y: INTEGER): BOOLEAN;
BEGIN RETURN (y MOD 4 = 0) & (y MOD 100 # 0) OR (y MOD 400 = 0)
END Leap;

PROCEDURE DaysIn(y, m: INTEGER): INTEGER;
BEGIN
  CASE m OF
    1, 3, 5, 7, 8, 10, 12: RETURN 31
  | 4, 6, 9, 11: RETURN 30
  | 2: IF Leap(y) THEN RETURN 29 ELSE RETURN 28 END
  END
END DaysIn;

(* 0 = Saturday, as Zeller counts *)
PROCEDURE Zeller(y, m, d: INTEGER): INTEGER;
  VAR k, j: INTEGER;
BEGIN
  IF m < 3 THEN INC(m, 12); DEC(y) END;
  k := y MOD 100; j := y DIV 100;
  RETURN (d + 13 * (m + 1) DIV 5 + k + k DIV 4 + j DIV 4 - 2 * j) MOD 7
END Zeller;

(* days since 1 March of year 0, proleptic Gregorian *)
PROCEDURE DayNumber(VAR t: Date): INTEGER;
  VAR y, m: INTEGER;
BEGIN
  y := t.y; m := t.m;
  IF m < 3 THEN DEC(y); INC(m, 12) END;
  RETURN 365 * y + y DIV 4 - y DIV 100 + y DIV 400 + (153 * (m - 3) + 2) DIV 5 + t.d - 1
END DayNumber;

PROCEDURE Easter(y: INTEGER; VAR t: Date);
  VAR a, b, c, d, e, f, g, h, i, k, l, m: INTEGER;
BEGIN
  a := y MOD 19; b := y DIV 100; c := y MOD 100; d := b DIV 4; e := b MOD 4;
  f := (b + 8) DIV 25; g := (b - f + 1) DIV 3; h := (19 * a + b - d - g + 15) MOD 30;
  i := c DIV 4; k := c MOD 4; l := (32 + 2 * e + 2 * i - h - k) MOD 7;
  m := (a + 11 * h + 22 * l) DIV 451;
  t.y := y; t.m := (h + l - 7 * m + 114) DIV 31; t.d := (h + l - 7 * m + 114) MOD 31 + 1
END Easter;

PROCEDURE Month(y, m: INTEGER);
  VAR first, d, col: INTEGER;
BEGIN
  Out.String(" Mo Tu We Th Fr Sa Su"); Out.Ln;
  first := (Zeller(y, m, 1) + 5) MOD 7;   (* 0 = Monday *)
  FOR col := 1 TO first DO Out.String("   ") END;
  col := first;
  FOR d := 1 TO DaysIn(y, m) DO
    Out.Int(d, 3); INC(col);
    IF col = 7 THEN Out.Ln; col := 0 END
  END;
  IF col # 0 THEN Out.Ln END
END Month;

PROCEDURE Set(VAR t: Date; y, m, d: INTEGER);
BEGIN t.y := y; t.m := m; t.d := d
END Set;

BEGIN
  names[0] := "Sat"; names[1] := "Sun"; names[2] := "Mon"; names[3] := "Tue";
  names[4] := "Wed"; names[5] := "Thu"; names[6] := "Fri";
  FOR y := 1896 TO 1904 DO IF Leap(y) THEN Out.Int(y, 5) END END;
  IF Leap(2000) & ~Leap(2100) & Leap(2400) & ~Leap(1900) THEN Out.String(" centuries ok") END; Out.Ln;
  Out.String(names[Zeller(1969, 7, 20)]); Out.Char(" "); Out.String(names[Zeller(2000, 1, 1)]); Out.Char(" ");
  Out.String(names[Zeller(1582, 10, 15)]); Out.Char(" "); Out.String(names[Zeller(2026, 12, 25)]); Out.Ln;
  Set(a, 1970, 1, 1); Set(b, 2000, 3, 1); Out.Int(DayNumber(b) - DayNumber(a), 0);
  Set(b, 2038, 1, 19); Out.Int(DayNumber(b) - DayNumber(a), 7);
  Set(a, 2024, 2, 28); Set(b, 2024, 3, 1); Out.Int(DayNumber(b) - DayNumber(a), 3); Out.Ln;
  FOR y := 2024 TO 2027 DO Easter(y, a); Out.Int(a.d, 3); Out.Char("."); Out.Int(a.m, 0); Out.Char(".") END;
  Easter(1961, a); Out.Int(a.d, 3); Out.Char("."); Out.Int(a.m, 0); Out.Char("."); Out.Ln;
  Month(2026, 12); Month(2021, 2)
END calendar.
