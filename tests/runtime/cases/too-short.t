# A file shorter than a trailer is read from its start, so its first word
# is the one shown as the wrong signature; one that begins with the
# signature is too short to be an image (see startup.sh).
#> status: 2
#> stderr: Panic: bad signature 0x614de8e5
proc Main; FRAME 0; RETURN 0
truncate 50
