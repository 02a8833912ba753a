MODULE Left;
IMPORT Log;
VAR value*: INTEGER;
PROCEDURE Get*(): INTEGER; BEGIN RETURN value END Get;
BEGIN Log.Add(" Left"); value := 10
END Left.
