// The "$" formatter: walks a format string, replacing each "$" by the next
// argument printed as its kind prescribes, into a text buffer that is then
// written on a stream or returned.
#include "print.h"

#include <cstring>

namespace tn {

// The precision of 12 keeps the text far below 64 characters. 3.0 prints as "3" and becomes "3.0",
// while 1e20 gives "1e+20", which already holds an "e" and stays as it is.
std::string real_text(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.12g", x);
    std::string t(buf);
    if (t.find_first_of(".eE") == std::string::npos) t += ".0";
    return t;
}

void out::print_arg(const arg &a) {
    switch (a.kind) {
    case arg::INT: text += std::to_string(a.i); break;
    case arg::REAL: text += real_text(a.r); break;
    case arg::STR: text += a.s; break;
    case arg::CHR: text += static_cast<char>(a.i); break;
    case arg::BOOL: text += a.i ? "true" : "false"; break;
    case arg::PRINTER:
        // Calling an empty std::function would throw, so an empty printer adds nothing. A printer
        // gets this same object, so its text lands in place and it may format recursively.
        if (a.p) a.p(*this);
        break;
    }
}

// Arguments left over are ignored and missing ones show as "***": "$+$" with the single argument 1
// gives "1+***". Argument text is not scanned again, so a "$" inside it stays literal.
void out::format(const char *fmt, const arg *list, size_t n) {
    size_t next = 0;
    for (const char *p = fmt; *p;) {
        const char *dollar = std::strchr(p, '$');
        if (!dollar) {
            text += p;
            break;
        }
        text.append(p, dollar - p);
        if (next < n)
            print_arg(list[next++]);
        else
            text += "***";
        p = dollar + 1;
    }
}

static void write_text(std::FILE *f, const std::string &text) {
    // Writing by size keeps zero characters, which a CHR argument can put in the text.
    std::fwrite(text.data(), 1, text.size(), f);
}

void printf(const char *fmt, args list) {
    fprintf(stdout, fmt, list);
    std::fflush(stdout);
}

void fprintf(std::FILE *f, const char *fmt, args list) {
    std::string text;
    out(text).format(fmt, list.begin(), list.size());
    write_text(f, text);
}

void fprintf(std::FILE *f, const char *fmt, const std::vector<arg> &list) {
    std::string text;
    out(text).format(fmt, list.data(), list.size());
    write_text(f, text);
}

std::string sprintf(const char *fmt, args list) {
    std::string text;
    text.reserve(256);
    out(text).format(fmt, list.begin(), list.size());
    return text;
}

std::string sprintf(const char *fmt, const std::vector<arg> &list) {
    std::string text;
    text.reserve(256);
    out(text).format(fmt, list.data(), list.size());
    return text;
}

printer nested(const char *fmt, args list) {
    // The array behind a braced list dies with the caller's expression, so the arguments are
    // copied into a vector.
    return nested(fmt, std::vector<arg>(list));
}

printer nested(const char *fmt, std::vector<arg> list) {
    // The closure owns format and arguments, so it can outlive this call and be run repeatedly,
    // each time from the first argument.
    return [f = std::string(fmt), list = std::move(list)](out &o) { o(f.c_str(), list); };
}

}  // namespace tn
