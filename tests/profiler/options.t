# The command line: usage errors (a lone "-o" or one with only a program
# name after it among them), the banner, "--", the report file with its
# echo of the program's command line, report files that cannot be written,
# and a copy of tnprof with the image appended, which still reads the
# options and gives the program its own name as argument 0.
#> run:
#> stderr: Usage: tnprof [-g] [-l] [-q] program [arg ...]
#> status: 1
#> run: -x image
#> stderr: Usage: tnprof [-g] [-l] [-q] program [arg ...]
#> status: 1
#> run: -o image
#> stderr: Usage: tnprof [-g] [-l] [-q] program [arg ...]
#> status: 1
#> run: -g -o
#> stderr: Usage: tnprof [-g] [-l] [-q] program [arg ...]
#> status: 1
#> run: -v image
#> stderr: Tarnwick Oberon-2 profiler version 1.4p2 (gc)
#> run: -q -- -g
#> stderr: Panic: can't find -g
#> status: 2
#> run: -o rep -g image a -b
#> file rep: Command line:
#> file rep:
#> file rep:   image a -b
#> file rep:
#> file rep: Execution profile:
#> file rep:
#> file rep:      Ticks    Frac     Cumul   Calls   Procedure
#> file rep:  ---------------------------------------------------
#> file rep:          4    66.7%    66.7%       1   Main
#> file rep:          2    33.3%   100.0%       1   P
#> file rep:
#> file rep: Total of 6 clock ticks
#> file rep:
#> file rep: Call graph profile:
#> file rep:
#> file rep: index  total   self children   calls        name
#> file rep:
#> file rep: [1]    100.0%  66.7%  33.3%       1         Main [1]
#> file rep:                33.3%   0.0%       1/1           P [2]
#> file rep: ----------------------------------------------------------------
#> file rep:                33.3%   0.0%       1/1           Main [1]
#> file rep: [2]     33.3%  33.3%   0.0%       1         P [2]
#> file rep: ----------------------------------------------------------------
#> file rep:
#> file rep: Procedure index:
#> file rep:
#> file rep:   Main [1]    P [2]     
#> file rep:
#> run: -o none/rep -l image
#> stderr: none/rep: cannot write
#> status: 1
#> nofile: tnprof.out
#> run: -l image
#> mkdir: tnprof.out
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:          4    66.7%    66.7%       1   Main
#> stderr:          2    33.3%   100.0%       1   P
#> stderr:
#> stderr: Total of 6 clock ticks
#> stderr: tnprof.out: cannot write
#> status: 1
#> run-custom: -o rep -- -g x
#> file rep: Command line:
#> file rep:
#> file rep:   ./prog -g x
#> file rep:
#> file rep: Execution profile:
#> file rep:
#> file rep:      Ticks    Frac     Cumul   Calls   Procedure
#> file rep:  ---------------------------------------------------
#> file rep:          4    66.7%    66.7%       1   Main
#> file rep:          2    33.3%   100.0%       1   P
#> file rep:
#> file rep: Total of 6 clock ticks
#> run-custom: -y
#> stderr: Usage: tnprof [-g] [-l] [-q] program [arg ...]
#> status: 1
module Test 2
proc Main
  FRAME 0; IGLOBAL P; CALL 0; RETURN 0
proc P
  FRAME 0; RETURN 0
