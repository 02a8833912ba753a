MODULE tabs;
BEGIN
	x :=		1 y	:= 2
END tabs.
