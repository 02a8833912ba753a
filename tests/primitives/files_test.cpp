// Unit tests of the Files, Conv and Args primitives, called directly on
// argument cells; output is checked byte for byte.

#include "prim_support.h"

#include <limits.h>
#include <math.h>
#include <stdlib.h>

using namespace prim;
using testing::ExitedWithCode;

namespace {

// Calls the file, conversion and argument primitives on tables of cases and compares the bytes
// written, the values pushed and the runtime error messages. Writers go through output, which puts
// a fresh file's cell in front of the listed arguments; tests that need a path use temp_file,
// which deletes it at the end of the scope. Strings and destinations are guarded buffers, so
// reading or writing beyond the length cell ends the test. The GetArg test replaces the saved
// command line and has to restore it.
struct write_case {
  primfun *prim;
  std::vector<value> args;  // after the file cell
  std::string text;
};

TEST(Files, WritersUseTheirFormats) {
  // The first buffer has a zero at index 3, where writing must stop; the second has none, so only
  // its length of 4 keeps the writer off the inaccessible page. The cases hold bare pointers into
  // both, so these must outlive the loop.
  guarded abc(std::string("abc\0zz", 6)), full("abcd");
  // WriteReal gives 6 significant digits and WriteLongReal 12. WriteFixed takes a width and a
  // number of decimals after the two halves: 3.14 in width 8 gets four blanks, while 2.500 in
  // width 1 is not cut. WriteChar keeps the low byte, so 0x1e9 comes out as 0xe9.
  const write_case cases[] = {
      {WriteReal, {fcell(1.0f)}, "1.00000"},
      {WriteReal, {fcell(0.1f)}, "0.100000"},
      {WriteReal, {fcell(-2.5f)}, "-2.50000"},
      {WriteReal, {fcell(1e20f)}, "1.00000E+20"},
      {WriteLongReal, {dlo(1.0), dhi(1.0)}, "1.00000000000"},
      {WriteLongReal, {dlo(M_PI), dhi(M_PI)}, "3.14159265359"},
      {WriteLongReal, {dlo(1e-10), dhi(1e-10)}, "1.00000000000E-10"},
      {WriteFixed, {dlo(3.14159), dhi(3.14159), cell(8), cell(2)}, "    3.14"},
      {WriteFixed, {dlo(2.5), dhi(2.5), cell(1), cell(3)}, "2.500"},
      {WriteFixed, {dlo(-1e6), dhi(-1e6), cell(0), cell(0)}, "-1000000"},
      {WriteInt, {cell(42), cell(5)}, "   42"},
      {WriteInt, {cell(-7), cell(0)}, "-7"},
      {WriteInt, {cell(INT_MIN), cell(1)}, "-2147483648"},
      {WriteChar, {cell('A')}, "A"},
      {WriteChar, {cell(0x1e9)}, "\xe9"},
      {WriteString, {cell(abc.data()), cell(abc.size())}, "abc"},
      {WriteString, {cell(full.data()), cell(full.size())}, "abcd"},
      {WriteString, {cell(full.data()), cell(0)}, ""},
      {WriteLn, {}, "\n"},
  };
  for (const write_case &c : cases) EXPECT_EQ(output(c.prim, c.args), c.text);
}

// A file in the test's temporary directory, removed at the end.
class temp_file {
 public:
  explicit temp_file(const std::string &contents) {
    // mkstemp overwrites the X's in place with the name it chose, so this must be a writable array
    // and path_ is copied only after the call.
    char pattern[] = "/tmp/prim_test_XXXXXX";
    int fd = mkstemp(pattern);
    path_ = pattern;
    if (write(fd, contents.data(), contents.size()) != (ssize_t) contents.size())
      ADD_FAILURE() << "cannot write " << path_;
    close(fd);
  }
  ~temp_file() { unlink(path_.c_str()); }
  const std::string &path() const { return path_; }
  // Reads through a stream of its own, so it sees only what has reached the file and not what
  // another stream still holds in its buffer.
  std::string contents() const {
    std::string text;
    FILE *f = fopen(path_.c_str(), "rb");
    for (int c; (c = getc(f)) != EOF;) text += (char) c;
    fclose(f);
    return text;
  }

 private:
  std::string path_;
};

TEST(Files, WriteLnFlushes) {
  temp_file t("");
  FILE *f = fopen(t.path().c_str(), "w");
  // With full buffering the two characters stay in memory until a flush, so the empty file seen
  // after WriteString shows that it is WriteLn that pushes them out.
  setvbuf(f, nullptr, _IOFBF, 4096);
  guarded hi(std::string("hi\0", 3));
  call(WriteString, {cell(f), cell(hi.data()), cell(hi.size())});
  EXPECT_EQ(t.contents(), "");
  call(WriteLn, {cell(f)});
  EXPECT_EQ(t.contents(), "hi\n");
  fclose(f);
}

// Opens path with mode through OpenFile, both passed without a zero.
FILE *open_file(const std::string &path, const std::string &mode) {
  guarded name(path), how(mode);
  // The pointer comes back through an integer cell, which works only where pointers have 32 bits.
  return (FILE *) int_result(OpenFile, {cell(name.data()), cell(name.size()),
                                        cell(how.data()), cell(how.size())});
}

TEST(Files, OpenFileTakesNamesWithinTheirLength) {
  temp_file t("data");
  FILE *f = open_file(t.path(), "rb");
  ASSERT_NE(f, nullptr);
  call(CloseFile, {cell(f)});
  EXPECT_EQ(open_file(t.path() + ".missing", "r"), nullptr);

  // Mode w empties the file, so none of "data" may be left. CloseFile has to come before contents,
  // since the text may still be buffered.
  f = open_file(t.path(), "w");
  ASSERT_NE(f, nullptr);
  guarded text(std::string("new\0", 4));
  call(WriteString, {cell(f), cell(text.data()), cell(text.size())});
  call(CloseFile, {cell(f)});
  EXPECT_EQ(t.contents(), "new");
}

TEST(Files, OpenFileRefusesModesOutsideTheStreamSet) {
  temp_file t("data");
  // An fopen that ignores letters it does not know would accept some of these, so the primitive
  // has to check the mode itself. For the empty mode the pointer is already at the inaccessible
  // page and must not be read.
  for (const char *mode : {"", "z", "r,ccs=UTF-8", "rq"})
    EXPECT_EQ(open_file(t.path(), mode), nullptr) << mode;
  for (const char *mode : {"r", "r+", "rb", "a+b"}) {
    FILE *f = open_file(t.path(), mode);
    EXPECT_NE(f, nullptr) << mode;
    if (f) fclose(f);
  }
}

// FileEof and ReadChar on a file that holds bytes; returns what they gave:
// each FileEof as 'E' or '-', each ReadChar as its byte.
std::string read_trace(const std::string &contents, const char *steps) {
  temp_file t(contents);
  FILE *f = fopen(t.path().c_str(), "rb");
  std::string trace;
  for (const char *s = steps; *s; s++) {
    if (*s == 'e') {
      trace += int_result(FileEof, {cell(f)}) ? 'E' : '-';
    } else {
      // Starts at 0 so that the 0xff in a trace at the end of input is known to be stored by
      // ReadChar.
      uint8_t ch = 0;
      call(ReadChar, {cell(f), cell(&ch)});
      trace += (char) ch;
    }
  }
  fclose(f);
  return trace;
}

TEST(Files, FileEofReadsAheadAndPutsBack) {
  // The literal is split because E is a hex digit and would otherwise become part of the \xff
  // escape.
  EXPECT_EQ(read_trace("", "ere"), "E\xff" "E");
  EXPECT_EQ(read_trace("xy", "ererer"), "-x-yE\xff");
  // A real 0xff byte reads the same as the end of input; only FileEof tells them apart, giving '-'
  // before the byte and 'E' after it.
  EXPECT_EQ(read_trace("\xff", "erer"), "-\xff" "E\xff");
}

TEST(Files, NoFileIsAnErrorNotACrash) {
  uint8_t ch;
  const struct {
    primfun *prim;
    std::vector<value> args;  // the file cell 0 first
  } cases[] = {{WriteInt, {cell(0), cell(1), cell(0)}},
               {WriteLn, {cell(0)}},
               // the handle is checked before the string is measured
               {WriteString, {cell(0), cell(static_cast<const void *>(nullptr)), cell(64)}},
               {FileEof, {cell(0)}},
               {ReadChar, {cell(0), cell(&ch)}}};
  for (const auto &c : cases)
    EXPECT_EXIT(call(c.prim, c.args), ExitedWithCode(2),
                "Runtime error: file not open\n");
  EXPECT_EQ(call(CloseFile, {cell(0)}), 0);
}

TEST(Files, FilesInitGivesTheStandardStreams) {
  value in = cell(0), out = cell(0), err = cell(0);
  EXPECT_EQ(call(FilesInit, {cell(&in), cell(&out), cell(&err)}), 0);
  EXPECT_EQ(in.p, stdin);
  EXPECT_EQ(out.p, stdout);
  EXPECT_EQ(err.p, stderr);
}

// Blanks and one sign may come before the digits, but the sign must touch them, so "- 5" gives 0.
// Values out of range stop at the nearest limit: 99999999999 becomes INT_MAX.
TEST(Conv, IntValTakesTheLeadingInteger) {
  const struct {
    std::string text;
    int32_t n;
  } cases[] = {
      {std::string("42\0", 3), 42},
      {" \t-17x", -17},
      {"+5", 5},
      {"12", 12},  // no zero within the length
      {"abc", 0},
      {"- 5", 0},
      {"", 0},
      {"2147483647", INT_MAX},
      {"99999999999", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-99999999999", INT_MIN},
  };
  for (const auto &c : cases) {
    guarded s(c.text);
    EXPECT_EQ(int_result(IntVal, {cell(s.data()), cell(s.size())}), c.n)
        << c.text;
  }
}

// An exponent without digits is dropped, so "7e+" is 7. Plain strtod would also take "0x10" as 16
// and accept "inf" and "nan"; here parsing ends where a decimal number does.
TEST(Conv, LongRealValTakesTheLeadingDecimalReal) {
  const struct {
    std::string text;
    double x;
  } cases[] = {
      {std::string("3.25\0", 5), 3.25},
      {" -1.5e3x", -1500.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"2E-2", 0.02},
      {"7e", 7.0},
      {"7e+", 7.0},
      {"e5", 0.0},
      {".", 0.0},
      {"0x10", 0.0},
      {"inf", 0.0},
      {"nan", 0.0},
      {"1" + std::string(100, '0'), 1e100},  // longer than any small buffer
  };
  for (const auto &c : cases) {
    guarded s(c.text);
    EXPECT_DOUBLE_EQ(double_result(LongRealVal, {cell(s.data()), cell(s.size())}),
                     c.x)
        << c.text;
  }
}

// The closing zero needs room too: 123 takes 4 bytes and INT_MIN, with 11 characters, takes 12.
// One byte less is an error that leaves the destination untouched, unlike COPY, which keeps what
// it copied.
TEST(Conv, ConvIntNeverWritesPastTheDestination) {
  const struct {
    int32_t n, len;
    std::string after;  // destination starts as len 'x' characters
    bool fails;
  } cases[] = {
      {123, 4, std::string("123\0", 4), false},
      {123, 6, std::string("123\0xx", 6), false},
      {0, 2, std::string("0\0", 2), false},
      {INT_MIN, 12, std::string("-2147483648\0", 12), false},
      {123, 3, "xxx", true},
      {-5, 2, "xx", true},
      {INT_MIN, 11, std::string(11, 'x'), true},
  };
  for (const auto &c : cases) {
    guarded dst(std::string(c.len, 'x'));
    std::vector<value> args = {cell(c.n), cell(dst.data()), cell(dst.size())};
    if (c.fails) {
      EXPECT_EXIT(call(ConvInt, args), ExitedWithCode(2),
                  "Runtime error: destination string too short\n");
    } else {
      EXPECT_EQ(call(ConvInt, args), 0);
    }
    EXPECT_EQ(dst.bytes(), c.after) << c.n << " into " << c.len;
  }
}

// A text that fills or exceeds the destination is cut without a closing zero: "hello" in 3 bytes
// is "hel". With a count of 2, the indexes 2 and -1 name no argument and change nothing.
TEST(Args, GetArgPadsWithZerosAndIgnoresMissingArguments) {
  const char *argv[] = {"prog", "hello", nullptr};
  int old_argc = saved_argc;
  char **old_argv = saved_argv;
  saved_argc = 2;
  saved_argv = (char **) argv;
  const struct {
    int32_t n, len;
    std::string after;  // destination starts as len 'x' characters
  } cases[] = {
      {1, 8, std::string("hello\0\0\0", 8)},
      {1, 5, "hello"},
      {1, 3, "hel"},
      {0, 6, std::string("prog\0\0", 6)},
      {2, 4, "xxxx"},
      {-1, 4, "xxxx"},
  };
  for (const auto &c : cases) {
    guarded dst(std::string(c.len, 'x'));
    EXPECT_EQ(call(GetArg, {cell(c.n), cell(dst.data()), cell(dst.size())}), 0);
    EXPECT_EQ(dst.bytes(), c.after) << c.n << " into " << c.len;
  }
  value argc = cell(0);
  call(SetArgc, {cell(&argc)});
  EXPECT_EQ(argc.i, 2);
  saved_argc = old_argc;
  saved_argv = old_argv;
}

}  // namespace
