// The linker driver: the whole run of tnlink, from the command line to the
// image.  Only main calls it; no other unit depends on the driver.

#ifndef LINKER_TNLINK_H
#define LINKER_TNLINK_H

// Links as the command line says; the exit status.
int tnlink_main(int argc, char **argv);

#endif
