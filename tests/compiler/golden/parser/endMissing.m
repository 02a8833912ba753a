MODULE endMissing;
END .
