A.m -d
