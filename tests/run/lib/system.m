MODULE system;
(* Timer and Dos: the clock runs forward from a time after 2020; GetCh on
   an input that is not a console reads its bytes and EOT at the end, and
   BreakOff leaves such an input alone. *)
IMPORT Timer, Dos, Out;

VAR t0, t1: Timer.Time; ch: CHAR; i: INTEGER;

BEGIN
  Timer.GetTime(t0);
  FOR i := 1 TO 100000 DO END;
  Timer.GetTime(t1);
  IF (t0.sec > 1577836800) & (t0.usec >= 0) & (t0.usec < 1000000)
    & (Timer.Millis(t0, t1) >= 0) & (Timer.Millis(t0, t1) < 60000) THEN
    Out.String("clock")
  END;
  Out.Ln;
  Dos.BreakOff;
  FOR i := 1 TO 4 DO ch := Dos.GetCh(); Out.Int(ORD(ch), 3) END;
  Out.Ln
END system.
(* stdin: ab *)
(* expect: clock *)
(* expect:  97 98 10  4 *)
