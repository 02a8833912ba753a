MODULE Left;
IMPORT Base;
TYPE L* = Base.T;
VAR l*: Base.T; u*: Base.U;

PROCEDURE Make*(): Base.T;
VAR t: Base.T;
BEGIN NEW(t); RETURN t
END Make;

END Left.
