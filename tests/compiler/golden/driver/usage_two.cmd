a.m b.m
