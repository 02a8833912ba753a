// main.cpp: the process entry of tnx and of every runtime built from
// libtnx.a with a primitive table of its own.  It sits in a unit of its own
// so that test programs can link the runtime's other units with their own
// main.

#include "runtime.h"

int main(int argc, char **argv) { return tnx_main(argc, argv); }
