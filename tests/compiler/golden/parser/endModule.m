MODULE endModule;
END Other.
