// The emitter and its peephole optimiser: a procedure's instructions are
// buffered and rewritten by pattern rules until none applies, with a table
// of labels that knows their aliases and how many jumps name them.
#pragma once

#include <vector>

#include "icode.h"

namespace tn {

// The depth of the evaluation stack, in words, after the instructions
// emitted so far in the current procedure, or -1 where it is not known
// (outside procedures, after an unconditional jump until the next label,
// after CALL and LIB).  Emitting an instruction that takes more words than
// the stack holds, or a label that two paths reach at different depths, is
// an internal error.
int emitter_depth();
// On unless a test of instruction fragments turns it off.
extern bool depth_checks;
// The optimiser does not try the rules again at a head whose window is as
// it was when they last matched nothing there.  On unless a test compares
// the output with and without it.
extern bool skip_unchanged_heads;

// Rewrites a procedure body in place until no rule applies.  The label
// table must count the body's jump targets (emit keeps it so); the body is
// the instructions between PROC and END.
void optimise(std::vector<inst> &body);

}  // namespace tn
