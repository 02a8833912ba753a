// The code generator: walks a checked module's annotated syntax tree and
// emits its intermediate code through the emitter, procedure by procedure,
// followed by the module's variables, strings and type descriptors.
#pragma once

#include "tree.h"

namespace tn {

// Emits the whole module; called once, after the check found no errors.
// `lines` is the source's line count for the MODULE line (0 without -pl).
void gen_module(module *m, int lines);

}  // namespace tn
