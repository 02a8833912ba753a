# Counts of 0: the image loads and runs.
strip
proc Main; FRAME 0; RETURN 0
