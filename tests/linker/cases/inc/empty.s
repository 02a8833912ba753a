! An input file with nothing in it.
