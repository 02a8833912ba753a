MODULE HeaderIsEightyChr; END Wrong.
