// main.cpp: the process entry of tnlink, in a unit of its own so that unit
// tests link every other unit of the linker with their own main.

#include "linker/tnlink.h"

int main(int argc, char **argv) { return tnlink_main(argc, argv); }
