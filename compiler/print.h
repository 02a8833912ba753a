// The compiler's formatter: format strings in which each "$" takes the next
// argument of a list.  Every message of the compiler is such a format; the
// arguments are integers, reals, strings, characters, booleans or printers.
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tn {

class arg;
class out;

// An argument list, written in braces at the call: tn::printf("$ $", {x, y}).
using args = std::initializer_list<arg>;

// A printer writes its text through the formatting routine it is handed,
// which is bound to the current destination.
using printer = std::function<void(out &)>;

// One format argument.  Other units make their own types printable by
// declaring `tn::arg to_arg(const T &)` next to the type (found by lookup in
// the type's namespace or the global one).
class arg {
public:
    enum kind_t { INT, REAL, STR, CHR, BOOL, PRINTER };

    template <typename T, typename std::enable_if<std::is_integral<T>::value &&
                                                      !std::is_same<T, bool>::value &&
                                                      !std::is_same<T, char>::value,
                                                  int>::type = 0>
    arg(T n) : kind(INT), i(static_cast<long long>(n)) {}
    arg(double x) : kind(REAL), r(x) {}
    arg(const char *s) : kind(STR), s(s ? s : "") {}
    arg(std::string s) : kind(STR), s(std::move(s)) {}
    arg(char c) : kind(CHR), i(static_cast<unsigned char>(c)) {}
    arg(bool b) : kind(BOOL), i(b) {}
    arg(printer p) : kind(PRINTER), p(std::move(p)) {}
    // Any callable taking `out &` is a printer.
    template <typename F, typename std::enable_if<
                              std::is_invocable<F &, out &>::value, int>::type = 0>
    arg(F f) : kind(PRINTER), p(std::move(f)) {}
    // Types that provide a to_arg conversion.
    template <typename T, typename = decltype(to_arg(std::declval<const T &>()))>
    arg(const T &x) : arg(to_arg(x)) {}

    kind_t kind;
    long long i = 0;  // INT, CHR (the code), BOOL (0 or 1)
    double r = 0;     // REAL
    std::string s;    // STR
    printer p;        // PRINTER
};

// A destination of formatted text: the formatting routine handed to printers.
class out {
public:
    explicit out(std::string &text) : text(text) {}
    void operator()(const char *fmt, args list = {}) { format(fmt, list.begin(), list.size()); }
    void operator()(const char *fmt, const std::vector<arg> &list) {
        format(fmt, list.data(), list.size());
    }
    void put(const char *s) { text += s; }
    void put(const std::string &s) { text += s; }
    void put(char c) { text += c; }
    void format(const char *fmt, const arg *list, size_t n);
    void print_arg(const arg &a);

    std::string &text;
};

// Writes on standard output and flushes it.
void printf(const char *fmt, args list = {});
// Writes on the given stream.
void fprintf(std::FILE *f, const char *fmt, args list = {});
void fprintf(std::FILE *f, const char *fmt, const std::vector<arg> &list);
// Returns the formatted text.
std::string sprintf(const char *fmt, args list = {});
std::string sprintf(const char *fmt, const std::vector<arg> &list);

// The text of a real as messages show it: "%.12g", with ".0" added when the
// text would otherwise read as an integer.
std::string real_text(double x);

// The nested format: a message with its own arguments, formatted in place.
printer nested(const char *fmt, args list = {});
printer nested(const char *fmt, std::vector<arg> list);

// The list printer: each element turned into an argument by `conv`, the
// elements separated by ", "; an empty list prints nothing.
template <typename Seq, typename Conv>
printer list(const Seq &seq, Conv conv) {
    return [seq, conv](out &o) {
        bool first = true;
        for (const auto &x : seq) {
            o(first ? "$" : ", $", {conv(x)});
            first = false;
        }
    };
}

}  // namespace tn
