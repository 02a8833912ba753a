MODULE links;
(* A variable two levels out is reached through two static links; a
   nested procedure is called with the frame of the procedure declaring it. *)
PROCEDURE Outer*(): INTEGER;
  VAR v: INTEGER;
  PROCEDURE Middle(): INTEGER;
    PROCEDURE Inner(): INTEGER;
    BEGIN RETURN v
    END Inner;
  BEGIN RETURN Inner()
  END Middle;
BEGIN v := 3; RETURN Middle()
END Outer;
END links.
