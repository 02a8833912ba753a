files/Dir.m
