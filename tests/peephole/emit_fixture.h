// Test support: runs instructions through the emitter and returns the
// assembly text it writes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "icode.h"

namespace tn {

// The text the emitter writes for the instructions, lines separated by "\n".
std::string emitted(const std::vector<inst> &code, bool optimise = true, int debug = 0);
// The text written while `gen` emits.
std::string emitted_by(const std::function<void()> &gen, bool optimise = true, int debug = 0);
// The body of a procedure made of the instructions, optimised or not, its
// lines joined by "; " (without the PROC and END lines).
std::string body_text(const std::vector<inst> &body, bool optimise = true);
// The same for a body that `gen` emits.
std::string body_text_by(const std::function<void()> &gen, bool optimise = true);

}  // namespace tn
