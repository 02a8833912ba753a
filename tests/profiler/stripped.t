# An image without module and procedure tables has nothing to charge ticks
# to; with -q it runs as under tnx.
#> run: image
#> stderr: Panic: no symbol table in object file
#> status: 2
#> run: -q -l image
#> nofile: tnprof.out
strip
proc Main
  FRAME 0; RETURN 0
