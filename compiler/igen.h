// The code generator: walks a checked module's annotated syntax tree and
// emits its intermediate code through the emitter, procedure by procedure,
// followed by the module's variables, strings and type descriptors.
#pragma once

#include "tree.h"

namespace tn {

// Emits the whole module; called once, after the check found no errors.
// `lines` is the source's line count for the MODULE line (0 without -pl).
void gen_module(module *m, int lines);

// The same in steps, for code generated along with the check: the MODULE
// and IMPORT lines; each declaration of the module's block, in order, once
// checked; then the main body and the module's data.  The assembly is held
// back until gen_tail, which writes it on standard output; gen_discard
// forgets it (after errors).  Labels come out numbered as gen_module numbers
// them, after every label that the checker draws.
void gen_head(module *m, int lines);
void gen_decl(decl *d);
void gen_tail(module *m);
void gen_discard();

}  // namespace tn
