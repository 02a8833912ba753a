MODULE Other;
END Other.
