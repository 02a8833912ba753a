!== -s leaves out both tables; their offsets are the end of the map
! args: -s
! trailer: mod_size=0 mod_off=9 proc_size=0 proc_off=9 nmods=0 nprocs=0
! trailer: code_size=4 data_off=4 data_size=4 reloc_size=1 reloc_off=8
! A name longer than 255 bytes is no problem without tables.
INTEGER 7
MODULE S 0
PROC S.a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789a123456789
! bytes: 06 e8
CONST 1
RETURN 0
MODEND
! main: e5 e8
!== with -s a module name may fill its line, and Main still calls its body
! args: -s
! main: e5 58 00 00 e4 00 e8
MODULE N.nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn 0
PROC N.nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.%main
! bytes: e8
RETURN 0
MODEND
!== -i writes the interpreter line; offsets count from behind it
! args: -i /usr/local/bin/tnx
! prefix: #! /usr/local/bin/tnx
! trailer: code_off=0 data_off=3 length=116
MODULE I 0
! bytes: e8
RETURN 0
MODEND
!== -k below 4096 records 4096
! args: -k 100
! trailer: stack=4096
!== -k records its value
! args: -k 8192
! trailer: stack=8192
!== -k with a word that is not a number records 4096
! args: -k many
! trailer: stack=4096
!== -k with 2^31 or more is out of range rather than a negative size
! args: -k 4000000000
! status: 2
! stderr: Panic: number out of range: 4000000000
! nooutput
!== -v prints the banner and exits, even after options and before files
! args: -s -v %s -x
! stdout: Tarnwick Oberon-2 linker version 1.4p2
! nooutput
!== a banner that cannot be written is a failure
! args: -v
! stdout-to: /dev/full
! status: 2
! stderr: Panic: error writing standard output: No space left on device
! nooutput
!== an unknown switch
! args: -x -v
! status: 2
! stderr: Panic: unknown switch -x
! nooutput
!== a switch that needs an argument stands last
! args: %s -l
! status: 2
! stderr: Panic: missing argument after -l
! nooutput
!== -k needs its argument too
! args: %s -k
! status: 2
! stderr: Panic: missing argument after -k
! nooutput
!== -o names the output, and later options win
! args: -o /dev/null/x -o /nonexistent-dir/out
! status: 2
! stderr: /nonexistent-dir/out: No such file or directory
!== the output may not overwrite an input
! args: -o inc/empty.s inc/empty.s
! status: 2
! stderr: Panic: output file inc/empty.s is also an input file
!== an input file that cannot be opened
! args: no-such-file.s
! status: 2
! stderr: no-such-file.s: No such file or directory
! nooutput
!== an input that cannot be read is not taken for an empty file
! args: inc
! status: 2
! stderr: inc: Is a directory
! nooutput
!== a failed write is reported, not taken for success
! args: -o /dev/full
! status: 2
! stderr: Panic: error writing /dev/full: No space left on device
MODULE W 0
RETURN 0
MODEND
