// Test support: the emitter writing into a temporary file.
#include "emit_fixture.h"

#include <cstdio>
#include <stdexcept>

#include "peepopt.h"
#include "settings.h"

namespace tn {

std::string emitted(const std::vector<inst> &code, bool optimise, int debug) {
    return emitted_by([&code] {
        for (const inst &i : code) emit(i);
    }, optimise, debug);
}

// Only optimise and debug_level are set here, so other settings made by the caller still apply to
// this run. Afterwards all of them return to their defaults, and a caller has to set them again
// before each call.
std::string emitted_by(const std::function<void()> &gen, bool optimise, int debug) {
    reset_emitter();
    settings.optimise = optimise;
    settings.debug_level = debug;
    std::FILE *f = std::tmpfile();
    if (!f) throw std::runtime_error("tmpfile");
    asm_out = f;
    try {
        // A failure inside gen gets the same clean-up as a normal end and is then passed on, so a
        // test that expects it leaves no state to the next.
        gen();
    } catch (...) {
        std::fclose(f);
        reset_emitter();
        settings = compiler_settings{};
        throw;
    }
    std::string text;
    // The stream was just written to and must be repositioned before it may be read.
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    reset_emitter();
    settings = compiler_settings{};
    return text;
}

std::string body_text(const std::vector<inst> &body, bool optimise) {
    return body_text_by([&body] {
        for (const inst &i : body) emit(i);
    }, optimise);
}

std::string body_text_by(const std::function<void()> &gen, bool optimise) {
    std::string text = emitted_by([&gen] {
        emit(PROC("M.p"));
        gen();
        emit(END());
    }, optimise);
    const std::string head = "PROC M.p\n", tail = "END\n";
    // The length test comes before the tail comparison, whose start position would otherwise wrap
    // below zero on a short text. A wrong frame is returned as text, so the caller's comparison
    // fails and shows it.
    if (text.compare(0, head.size(), head) != 0 || text.size() < head.size() + tail.size() ||
        text.compare(text.size() - tail.size(), tail.size(), tail) != 0)
        return "bad frame: " + text;
    text = text.substr(head.size(), text.size() - head.size() - tail.size());
    std::string joined;
    // Turns "CONST 1\nRETURN 1\n" into "CONST 1; RETURN 1".
    for (size_t p = 0; p < text.size();) {
        size_t nl = text.find('\n', p);
        if (!joined.empty()) joined += "; ";
        joined += text.substr(p, nl - p);
        p = nl + 1;
    }
    return joined;
}

}  // namespace tn
