MODULE Inner;
END Inner.
