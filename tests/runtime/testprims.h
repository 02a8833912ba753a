/* testprims.h: the primitive table of the runtime's tests.
 *
 *   0 HALT(status)   ends the process with the status
 *   1 PutInt(n)      prints n and a newline on standard output
 *   2 Snapshot()     records the evaluation stack of the procedure that
 *                    executes the LIB (bottom first) in snapshot[]
 *   3 Twice(n)       result: 2 * n
 *   4 Fail()         raises the runtime error "test failure"
 *   5 Spawn(body)    continues in body on a fresh stack whose base frame
 *                    has the coroutine return address -1
 *   6 PutDouble(x)   prints the double x ("%.17g") and a newline
 *   7 PutArgs()      prints the program's argument count and arguments,
 *                    one per line */

#ifndef TESTPRIMS_H
#define TESTPRIMS_H

#include "tnx.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { max_snapshot = 64 };
extern value snapshot[max_snapshot]; /* cells, bottom of the stack first */
extern int snapshot_count; /* cells on that stack (at most max_snapshot
                              recorded); -1 before any snapshot */

#ifdef __cplusplus
}
#endif

#endif
