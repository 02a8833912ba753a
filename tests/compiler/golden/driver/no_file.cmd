Absent.m
