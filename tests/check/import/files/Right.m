MODULE Right;
IMPORT Base;
VAR r*: Base.T;

PROCEDURE Take*(t: Base.T);
BEGIN r := t
END Take;

END Right.
