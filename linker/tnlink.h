// The linker driver: the whole run of tnlink, from the command line to the
// image.  Only main and the linker's fuzz target call it; no other unit
// depends on the driver.

#ifndef LINKER_TNLINK_H
#define LINKER_TNLINK_H

// Links as the command line says; the exit status.  Every call starts from
// the same state, however the one before it ended.
int tnlink_main(int argc, char **argv);

#endif
