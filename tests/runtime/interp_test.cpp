// The instruction set, row by row: each row is a code fragment run as the
// body of the entry procedure through the real loader and interpreter; the
// evaluation stack it leaves (and, where given, the data segment) is
// compared with the expected cells.  Failing checks run in death tests and
// compare the whole report.

#include "runtime.h"

#include "common/mora_ops.h"
#include "imagetext.h"
#include "tests/common/machine_cases.h"
#include "testprims.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Primitive numbers of the test table (testprims.h).
const char *const snapshot_lib = "LIB 2";
// The recording made by LIB 2 covers these locals as well as the evaluation stack, so check_row
// skips this many cells before it compares. The rows use slots down to bp-24, so a smaller value
// would push their stores outside the frame.
const int frame_locals = 6;  // locals of the entry procedure, bp-24..bp-4

// A fragment as the body of Main, which has six locals and records its
// evaluation stack when the fragment is done; `extra` adds procedures and
// data.
std::string program(const std::string &code, const std::string &extra) {
  // The fragment has to fall through to LIB 2, since that is what records the stack. The extra
  // text comes after Main's RETURN, so procedures in it are reached only through a CALL. The names
  // Test and Main turn up again in the expected error reports.
  return "stack 16384\nmodule Test 10\nproc Main\nFRAME " +
         std::to_string(frame_locals) + "\n" + code + "\n" + snapshot_lib +
         "\nRETURN 0\n" + extra + "\n";
}

// Assembles a description and reports any assembly error together with the whole text. EXPECT is
// used because the ASSERT macros work only in functions returning void, so after an error the
// caller still gets whatever build_image returned.
image_result image_of(const std::string &text) {
  image_result r = build_image(text);
  EXPECT_EQ(r.error, "") << text;
  return r;
}

// Loads an image through the runtime's loader.
void load(const image_result &r) {
  // The loader reads from a FILE, so the image bytes take a detour through an anonymous temporary
  // file, which disappears when it is closed. The rewind is needed because writing leaves the
  // position at the end, and because a stream must be repositioned between writing and reading.
  FILE *fp = tmpfile();
  fwrite(r.file.data(), 1, r.file.size(), fp);
  rewind(fp);
  load_file(fp, "test image");
  fclose(fp);
}

// Loads and runs a whole program description in the current process, working on the runtime's
// globals. The snapshot count is set to -1 just before the run, so that a program that never
// reaches LIB 2 cannot pass with a count left by an earlier one.
void load_and_run(const std::string &text) {
  load(image_of(text));
  snapshot_count = -1;
  run(imem + entry);
}

// Gives the bit pattern of a single real; memcpy avoids the undefined behaviour of reading it
// through a pointer of another type. Comparing bits rather than values tells -0.0 from 0 and lets
// a nan match itself.
uint32_t float_bits(float f) {
  uint32_t b;
  memcpy(&b, &f, 4);
  return b;
}

// The same for a double. For example, 2.5 gives 0x4004000000000000, which cells_of then cuts into
// the cells 0x40040000 and 0.
uint64_t double_bits(double d) {
  uint64_t b;
  memcpy(&b, &d, 8);
  return b;
}

// Cells from words: integers (decimal or 0x), f:REAL for a single real,
// d:REAL for a double.  On the stack (bottom first) a double is its high
// cell, then its low cell; in memory (address order) the other way round.
std::vector<uint32_t> cells_of(const std::string &s, bool memory_order) {
  // Words are separated by white space only, and an empty string gives no cells, which is how a
  // row says that the stack ends up empty.
  std::vector<uint32_t> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) {
    if (w.rfind("f:", 0) == 0) {
      // strtof rounds the text straight to single precision and also takes nan, inf and denormals,
      // so f:1e-45 becomes the cell 1.
      out.push_back(float_bits(strtof(w.c_str() + 2, nullptr)));
    } else if (w.rfind("d:", 0) == 0) {
      uint64_t b = double_bits(strtod(w.c_str() + 2, nullptr));
      uint32_t lo = (uint32_t)b, hi = (uint32_t)(b >> 32);
      // For d:1.5 the bits are 0x3ff8000000000000, so the stack order is 0x3ff80000 0 and the
      // memory order is 0 0x3ff80000.
      out.push_back(memory_order ? lo : hi);
      out.push_back(memory_order ? hi : lo);
    } else {
      // Parsing in 64 bits lets both -4 and 0xffff5678 through without saturating; the cast then
      // keeps the low 32 bits, so -4 becomes 0xfffffffc. Base 0 means that a leading 0 without x
      // is read as octal.
      out.push_back((uint32_t)strtoll(w.c_str(), nullptr, 0));
    }
  }
  return out;
}

// Cells are compared as text so that a failure shows both lists in hexadecimal. Each cell is
// preceded by a blank, and no cells give an empty string.
std::string hex(const std::vector<uint32_t> &cells) {
  std::ostringstream out;
  for (uint32_t c : cells) out << " 0x" << std::hex << c;
  return out.str();
}

// One test case. The tables fill the fields by position, so their order matters, and the defaults
// let a row stop after the stack.
struct row {
  std::string code;
  // Written in the notation of cells_of; a double counts as two cells.
  std::string stack;        // expected evaluation stack, bottom first
  std::string extra = "";   // procedures and data
  // Compared from the start of the data segment, so the first label in `extra` is what the first
  // word describes. Words beyond those listed are not looked at.
  std::string memory = "";  // expected data segment words, if not empty
};

// Runs one row in this process and compares what it leaves. Each call loads a fresh image, so a
// row should depend only on its own text.
void check_row(const row &r) {
  // Adds the fragment to every failure message below, since all rows share the same few checks.
  SCOPED_TRACE(r.code);
  load_and_run(program(r.code, r.extra));
  // The count is still -1 if the snapshot was never taken. Both bounds are assertions that leave
  // the function, because the loop below would otherwise index the snapshot array with a bad
  // count.
  ASSERT_GE(snapshot_count, frame_locals);
  ASSERT_LE(snapshot_count, max_snapshot);
  std::vector<uint32_t> got;
  // The first six recorded cells are the locals of Main. A fragment that leaves 1 2 1 3 has a
  // count of 10, and cells 6 to 9 are compared.
  for (int i = frame_locals; i < snapshot_count; i++)
    got.push_back(snapshot[i].u);
  EXPECT_EQ(hex(got), hex(cells_of(r.stack, false)));
  if (!r.memory.empty()) {
    // The segment is read after the run has ended, so it shows the final state of the data.
    // Doubles are expanded in memory order here, unlike on the stack.
    std::vector<uint32_t> want = cells_of(r.memory, true);
    std::vector<uint32_t> mem(want.size());
    memcpy(mem.data(), dmem, 4 * want.size());
    EXPECT_EQ(hex(mem), hex(want));
  }
}

// Word k, counting from 1, holds k, so a loaded value tells which address was used: g+40 gives 11.
const char *const words15 =
    "dlabel g; word 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15";
// Each double is laid down low word first, as cells_of does in memory order.
const char *const doubles =
    "dlabel d; raw 0 0x3ff80000 0 0xc0000000";  // 1.5, -2.0

// Arguments are pushed left to right and the last lies at bp+8: with 1 to 7 pushed, LDLW 32 gives
// 1 and LDLW 8 gives 7, hence -6. Narrow stores are made over cells of -1 to show that the
// neighbouring bytes survive: 0x12345678 stored by STLS leaves 0xffff5678. Loads of bytes extend
// with zeros and loads of shorts with the sign, so the bytes 01 82 read as 0x8201, or -32255.
// Adding 1 to 16777216 in singles gives 16777216 again, which shows that sums are rounded to
// single precision.
const row data_rows[] = {
    // constants and addresses
    {"CONST -4; CONST 10; CONST 11; CONST -129; CONST 40000; "
     "CONST -2147483648",
     "-4 10 11 -129 40000 -2147483648"},
    {"FCONST 1.5; FCONST -0.0; FCONST inf", "f:1.5 0x80000000 0x7f800000"},
    {"DCONST 2.5; DCONST 1 2", "d:2.5 2 1"},
    {"DGLOBAL g; LOADW; DGLOBAL.Y g; LDNW 4", "5 6", "dlabel g; word 5 6"},
    // X operands are signed (0xfffe is -2); Y operands wrap at 32 bits
    {"DGLOBAL -2; DGLOBAL 0; MINUS; DGLOBAL.Y -2; DGLOBAL 0; MINUS; "
     "IGLOBAL -2; IGLOBAL 0; MINUS; IGLOBAL.Y -2; IGLOBAL 0; MINUS",
     "-2 -2 -2 -2"},
    {"IGLOBAL One; CALL 0; IGLOBAL.Y One; CALL 0", "1 1",
     "proc One; FRAME 0; CONST 1; RETURN 1"},
    {"CONST 9; STLW -4; LOCAL -4; LOADW; LOCAL.2 -4; LOADW; LOCAL.4 -4; "
     "LOADW; LOCAL 8; LOCAL 4; MINUS",
     "9 9 9 4"},
    // frame slots
    {"CONST 1; STLW -4; CONST 2; STLW -24; LOCAL -4; LOADW; LOCAL -24; "
     "LOADW; LDLW -4; LDLW -24",
     "1 2 1 2"},
    {"CONST 3; STLW.1 -8; CONST 4; STLW.2 -12; CONST 5; STLW.4 -16; "
     "LDLW -8; LDLW -12; LDLW -16",
     "3 4 5"},
    {"CONST 3; STLW -8; CONST 4; STLW -12; CONST 5; STLW -16; "
     "LDLW.1 -8; LDLW.2 -12; LDLW.4 -16",
     "3 4 5"},
    {"CONST 1; CONST 2; CONST 3; CONST 4; CONST 5; CONST 6; CONST 7; "
     "IGLOBAL A; CALL 7",
     "-6 4", "proc A; FRAME 0; LDLW 32; LDLW 8; MINUS; LDLW 20; RETURN 2"},
    {"CONST 1; CONST 2; CONST 3; CONST 4; CONST 5; CONST 6; CONST 7; "
     "IGLOBAL A; CALL 7",
     "50 60",
     "proc A; FRAME 0; CONST 50; STLW 8; CONST 60; STLW 32; LDLW 8; "
     "LDLW.1 32; RETURN 2"},
    {"CONST 0x1234ff80; STLW -4; LDLS -4; LDLS.2 -4; LDLS.4 -2; LDLC -4; "
     "LDLC.2 -3; LDLC.4 -1",
     "-128 -128 0x1234 128 255 0x12"},
    {"CONST -1; STLW -4; CONST -1; STLW -8; CONST 0x12345678; STLS -4; "
     "CONST 0x1ab; STLS.2 -6; CONST 7; STLS.4 -8; LDLW -4; LDLW -8",
     "0xffff5678 0x01ab0007"},
    {"CONST -1; STLW -4; CONST 0x1a2; STLC -4; CONST 0x1b3; STLC.2 -3; "
     "CONST 0xc4; STLC.4 -1; LDLW -4",
     "0xc4ffb3a2"},
    // through an address
    {"DGLOBAL g+16; LDNW -16; DGLOBAL g; LDNW 40; DGLOBAL g; LOADW; "
     "DGLOBAL g; LDNW 44; DGLOBAL g; LDNW.2 4; DGLOBAL g; LDNW.4 8",
     "1 11 1 12 2 3", words15},
    {"CONST 21; DGLOBAL g+16; STNW -16; CONST 22; DGLOBAL g; STNW 20; "
     "CONST 23; DGLOBAL g+4; STOREW; CONST 24; DGLOBAL g; STNW 24; "
     "CONST 25; DGLOBAL g; STNW.2 8; CONST 26; DGLOBAL g; STNW.4 12",
     "", "dlabel g; word 0 0 0 0 0 0 0", "21 23 25 26 0 22 24"},
    {"DGLOBAL b; LOADS; DGLOBAL b; LOADC; DGLOBAL b+1; LOADC; DGLOBAL b+2; "
     "LOADS",
     "-128 128 255 -1", "dlabel b; bytes 80 ff ff ff"},
    {"CONST 0x12345678; DGLOBAL g; STORES; CONST 0x1ab; DGLOBAL g+5; STOREC",
     "", "dlabel g; raw -1 -1", "0xffff5678 0xffffabff"},
    {"DGLOBAL d; LOADD; LDGD d; LDGD.Y d+8", "d:1.5 d:1.5 d:-2", doubles},
    {"DCONST 2.5; DGLOBAL d; STORED; DCONST -1.0; STGD d+8; DCONST 3.0; "
     "STGD.Y d+16",
     "", "dlabel d; raw 0 0 0 0 0 0",
     "0 0x40040000 0 0xbff00000 0 0x40080000"},
    // globals
    {"LDGW g; LDGW.Y g+4; LDGS g; LDGS.Y g+2; LDGC g; LDGC.Y g+3",
     "0x1234ff80 -1 -128 0x1234 128 0x12", "dlabel g; raw 0x1234ff80 -1"},
    {"CONST 0x11111111; STGW g; CONST 0x22222222; STGW.Y g+4; "
     "CONST 0x3333abcd; STGS g+8; CONST 0x4444cdef; STGS.Y g+14; "
     "CONST 0x55; STGC g+16; CONST 0x166; STGC.Y g+23",
     "", "dlabel g; raw 0 0 -1 -1 -1 -1",
     "0x11111111 0x22222222 0xffffabcd 0xcdefffff 0xffffff55 0x66ffffff"},
    // indexed
    {"DGLOBAL g; CONST 2; LDIW; DGLOBAL g+8; CONST -1; LDIW; DGLOBAL b; "
     "CONST 1; LDIS; DGLOBAL b; CONST 1; LDIC; DGLOBAL b; CONST 5; LDIC",
     "3 2 -32255 255 254",
     "dlabel g; word 1 2 3 4; dlabel b; bytes 80 ff 01 82 03 fe"},
    {"CONST 7; DGLOBAL g; CONST 1; STIW; CONST 0x1abc; DGLOBAL g; CONST 4; "
     "STIS; CONST 0x1de; DGLOBAL g; CONST 13; STIC",
     "", "dlabel g; raw 0 0 0 0", "0 7 0x1abc 0xde00"},
    {"DGLOBAL d; CONST 1; LDID; DCONST 2.5; DGLOBAL d; CONST 0; STID; "
     "DGLOBAL d; LOADD",
     "d:-2 d:2.5", doubles},
    {"CONST 100; CONST 3; INDEXC; CONST 100; CONST 3; INDEXS; CONST 100; "
     "CONST 3; INDEXW; CONST 100; CONST -3; INDEXD",
     "103 106 112 76"},
    // stack
    {"CONST 1; CONST 2; DUP 1; DUP 0; CONST 3; SWAP; POP", "1 2 1 3"},
    // reals
    {"FCONST 1.5; FCONST 2.25; FPLUS; FCONST 1.5; FCONST 2.25; FMINUS; "
     "FCONST 1.5; FCONST -2; FTIMES; FCONST 3; FCONST 2; FDIV; "
     "FCONST 16777216; FCONST 1; FPLUS",
     "f:3.75 f:-0.75 f:-3 f:1.5 f:16777216"},
    {"FCONST 1; FCONST 0; FDIV; FCONST 2.5; FUMINUS; FCONST 0; FUMINUS; "
     "FCONST nan; FUMINUS; FCONST -2.5; FABS; FCONST -0.0; FABS",
     "0x7f800000 f:-2.5 0x80000000 0xffc00000 f:2.5 0"},
    {"DCONST 1.5; DCONST 2.25; DPLUS; DCONST 1.5; DCONST 2.25; DMINUS; "
     "DCONST 1.5; DCONST -2; DTIMES; DCONST 3; DCONST 2; DDIV",
     "d:3.75 d:-0.75 d:-3 d:1.5"},
    {"DCONST 1; DCONST 0; DDIV; DCONST 2.5; DUMINUS; DCONST 0; DUMINUS; "
     "DCONST -2.5; DABS",
     "d:inf d:-2.5 d:-0.0 d:2.5"},
    {"CONST 77; DCONST 1.5; DCONST 1.5; DEQ", "77 1"},
    // conversions
    {"CONST -7; CONVND; FCONST 1.5; CONVFD; DCONST 0.1; CONVDF; CONST -1; "
     "CONVNC; CONST 40000; CONVNS; CONST 0x18000; CONVNS",
     "d:-7 d:1.5 f:0.1 255 -25536 -32768"},
    {"DCONST 2.9; CONVDN; DCONST -2.9; CONVDN; DCONST 3.0e10; CONVDN; "
     "DCONST -3.0e10; CONVDN; DCONST nan; CONVDN; DCONST -inf; CONVDN; "
     "DCONST 2147483647.9; CONVDN; DCONST 2147483648; CONVDN; "
     "DCONST -2147483648.9; CONVDN; DCONST -0.5; CONVDN",
     "2 -2 -2147483648 -2147483648 -2147483648 -2147483648 2147483647 "
     "-2147483648 -2147483648 0"},
    // checks that pass leave their operands
    {"CONST 9; CONST 10; BOUND 3; CONST 5; NCHK 3; CONST 4; ZCHK 3; "
     "FCONST 2; FZCHK 3; FCONST nan; FZCHK 3; DCONST 2; DZCHK 3; "
     "DCONST nan; DZCHK 3; FCONST 1e-45; FZCHK 3; DCONST 5e-324; DZCHK 3",
     "9 5 4 f:2 f:nan d:2 d:nan f:1e-45 d:5e-324"},
    {"CONST 1; ALIGNPC; ALIGNPS; LINE 12; CONST 2", "1 2"},
    // procedures
    {"CONST 21; IGLOBAL Twice; CALL 1", "42",
     "proc Twice; FRAME 0; LIB 3; RETURN 1"},
    {"CONST 5; CONST 6; IGLOBAL P0; CALL 1", "5", "proc P0; FRAME 0; RETURN 0"},
    {"CONST 10; CONST 3; IGLOBAL Sub; CALL 2", "7",
     "proc Sub; FRAME 0; LDLW 12; LDLW 8; MINUS; RETURN 1"},
    {"IGLOBAL D; CALL 0; CONST 3", "d:2.5 3",
     "proc D; FRAME 0; DCONST 2.5; RETURN 2"},
    {"CONST 10; IGLOBAL Fact; CALL 1", "3628800",
     "proc Fact; FRAME 0; LDLW 8; JGTZ rec; CONST 1; RETURN 1; "
     "rec: LDLW 8; LDLW 8; DEC; IGLOBAL Fact; CALL 1; TIMES; RETURN 1"},
    // locals are zeroed over whatever the stack held
    {"CONST 7; CONST 7; CONST 7; CONST 7; CONST 7; POP; POP; POP; POP; POP; "
     "IGLOBAL Z; CALL 0; CONST 7; CONST 7; CONST 7; CONST 7; CONST 7; "
     "POP; POP; POP; POP; POP; IGLOBAL Z4; CALL 0",
     "0 0",
     "proc Z; FRAME 3; LDLW -4; LDLW -8; PLUS; LDLW -12; PLUS; RETURN 1; "
     "proc Z4; FRAME.4 3; LDLW -4; LDLW -8; PLUS; LDLW -12; PLUS; RETURN 1"},
    {"DGLOBAL h; DGLOBAL g; FIXCOPY 8; CONST 5", "5",
     "dlabel g; word 1 2 3; dlabel h; word 0 0 0", "1 2 3 1 2 0"},
    // FLEXCOPY gives the parameter a copy of its own on the stack
    {"CONST 3; DGLOBAL g; IGLOBAL Flex; CALL 2", "1 3",
     "dlabel g; word 1 2 3; proc Flex; FRAME 0; LOCAL 8; FLEXCOPY 4; "
     "CONST 99; LDLW 8; STOREW; LDLW 8; DGLOBAL g; NEQ; LDLW 8; LDNW 8; "
     "RETURN 2",
     "1 2 3"},
    {"CONST 5; DGLOBAL s; IGLOBAL Flex; CALL 2", "0 101",
     "dlabel s; string \"abcd\"; proc Flex; FRAME 0; LOCAL 8; FLEXCOPY 1; "
     "LDLW 8; CONST 4; LDIC; LDLW 8; CONST 3; LDIC; LDLW 8; DGLOBAL s; NEQ; "
     "PLUS; RETURN 2"},
};

// A failed assertion leaves only check_row, so the remaining rows still run.
TEST(Instructions, DataAndControl) {
  for (const row &r : data_rows) check_row(r);
}

// The concatenation of f(v) for v = from, from + step, ... up to `to`.
std::string each(int from, int to, int step,
                 std::string (*f)(const std::string &v, int n)) {
  std::string s;
  // The sign of the step picks the comparison, so ranges can run downwards; a step of zero must
  // not be passed. Each value reaches f both as text, for pasting into code, and as a number, for
  // arithmetic. Since f is a plain function pointer, only lambdas without captures fit.
  for (int v = from; step > 0 ? v <= to : v >= to; v += step)
    s += f(std::to_string(v), v);
  return s;
}

using str = const std::string &;

// Every value of the packed constant, frame-slot and indirect forms.
std::vector<row> packed_rows() {
  // The trailing blank separates the cells for cells_of, so joined words can serve as an expected
  // stack or as expected memory.
  auto word = [](str v, int) { return v + " "; };
  std::vector<row> rows;
  auto constant = [](str v, int) { return "CONST " + v + ";"; };
  rows.push_back({each(-4, 10, 1, constant), each(-4, 10, 1, word)});
  // Each slot receives its own offset as its value, so an access that lands in the wrong slot
  // shows up as a wrong number.
  auto set_local = [](str v, int) {
    return "CONST " + v + "; STLW " + v + ";";
  };
  auto get_local = [](str v, int) { return "LDLW " + v + ";"; };
  // All six stores come before the first load; a store that spilled into or replaced another slot
  // would therefore be seen when that slot is read back.
  rows.push_back({each(-4, -24, -4, set_local) + each(-4, -24, -4, get_local),
                  each(-4, -24, -4, word)});

  // A stores its arguments 7 .. 1 at g through LDLW 8 .. 32, the second
  // time after storing 108 .. 132 into them.
  const char *const call = "CONST 1; CONST 2; CONST 3; CONST 4; CONST 5; "
                           "CONST 6; CONST 7; IGLOBAL A; CALL 7";
  // The procedure is left open here: each row below appends its own body and the RETURN. g is the
  // first data label, so the memory check starts at it.
  const std::string a = "dlabel g; word 0 0 0 0 0 0 0; proc A; FRAME 0;";
  // Copies the argument at bp+o to g+(o-8), so bp+8 goes to g and bp+32 to g+24.
  auto to_g = [](str v, int o) {
    return "LDLW " + v + "; STGW g+" + std::to_string(o - 8) + ";";
  };
  auto set_arg = [](str v, int o) {
    return "CONST " + std::to_string(100 + o) + "; STLW " + v + ";";
  };
  auto set_value = [](str, int o) { return std::to_string(100 + o) + " "; };
  // The stack is expected to be empty, because CALL 7 with RETURN 0 removes the arguments; the
  // values are seen in memory instead. They appear in reverse, as the last one pushed has the
  // lowest address.
  rows.push_back({call, "", a + each(8, 32, 4, to_g) + "RETURN 0",
                  "7 6 5 4 3 2 1"});
  // All arguments are overwritten before any is copied out, so the expected words are 108, 112 and
  // so on up to 132, with nothing left of the values passed.
  rows.push_back(
      {call, "",
       a + each(8, 32, 4, set_arg) + each(8, 32, 4, to_g) + "RETURN 0",
       each(8, 32, 4, set_value)});

  // Basing the address at g+16 lets the negative offsets be tried too: -16 to 40 covers exactly
  // the fifteen words of g.
  auto load = [](str v, int) { return "DGLOBAL g+16; LDNW " + v + ";"; };
  // Turns an offset into the value stored there: -16 gives 1, 0 gives 5 and 40 gives 15.
  auto loaded = [](str, int o) {
    return std::to_string((16 + o) / 4 + 1) + " ";
  };
  rows.push_back({each(-16, 40, 4, load), each(-16, 40, 4, loaded), words15});
  // The value stored is the offset itself, so -16 should end up in the first word of g and 20 in
  // the tenth.
  auto store = [](str v, int) {
    return "CONST " + v + "; DGLOBAL g+16; STNW " + v + ";";
  };
  // Only those ten words are listed as expected memory; the last five words of g are not compared.
  rows.push_back(
      {each(-16, 20, 4, store), "", words15, each(-16, 20, 4, word)});
  return rows;
}

TEST(Instructions, PackedForms) {
  for (const row &r : packed_rows()) check_row(r);
}

// Integer operations from the table shared with the compiler's test.
using machine_cases::int_case;
using machine_cases::int_cases;
using machine_cases::MIN;
using machine_cases::NONE;

// Builds the fragment for one integer case. The second operand is pushed last and only when it
// differs from NONE, so a case cannot use the value of NONE as a real operand. Pushing it for an
// operator with one operand would leave an extra cell in the result.
std::string int_code(const int_case &c) {
  std::string s = "CONST " + std::to_string(c.a) + "; ";
  if (c.b != NONE) s += "CONST " + std::to_string(c.b) + "; ";
  return s + c.op;
}

// The expected result passes through decimal text and cells_of, so it is compared as a 32-bit
// pattern.
TEST(Instructions, IntegerArithmetic) {
  for (const int_case &c : int_cases) {
    check_row({int_code(c), std::to_string(c.r)});
  }
}

// The operand is pasted into DCONST as it stands in the shared table, so the image builder does
// the parsing.
TEST(Instructions, DoubleToInteger) {
  for (const machine_cases::double_case &c : machine_cases::double_cases)
    check_row({std::string("DCONST ") + c.x + "; CONVDN", std::to_string(c.r)});
}

// Conditional jumps, taken or not: the fragment leaves 1 when the jump is
// taken and 0 1 when it falls through.
struct jump_case {
  const char *op;
  // The C++ model of the condition, from which the expected stack is worked out; entries with one
  // operand ignore the second argument.
  bool (*taken)(int a, int b);
  // True when only the first number is to be pushed. A second one would stay on the stack and
  // spoil the comparison.
  bool one_operand;
};
const jump_case jumps[] = {
    {"JEQ", [](int a, int b) { return a == b; }, false},
    {"JLT", [](int a, int b) { return a < b; }, false},
    {"JGT", [](int a, int b) { return a > b; }, false},
    {"JLEQ", [](int a, int b) { return a <= b; }, false},
    {"JGEQ", [](int a, int b) { return a >= b; }, false},
    {"JNEQ", [](int a, int b) { return a != b; }, false},
    {"JEQZ", [](int a, int) { return a == 0; }, true},
    {"JLTZ", [](int a, int) { return a < 0; }, true},
    {"JGTZ", [](int a, int) { return a > 0; }, true},
    {"JLEQZ", [](int a, int) { return a <= 0; }, true},
    {"JGEQZ", [](int a, int) { return a >= 0; }, true},
    {"JNEQZ", [](int a, int) { return a != 0; }, true},
};

// A taken jump skips CONST 0. With JLT, the numbers 1 2 leave 1, while 2 1 leave 0 1. The expected
// stack has no other cells, so the jump must also have removed its operands in both cases.
std::string jump_code(const jump_case &j, int a, int b) {
  std::string code = "CONST " + std::to_string(a) + "; ";
  if (!j.one_operand) code += "CONST " + std::to_string(b) + "; ";
  return code + j.op + " t; CONST 0; t: CONST 1";
}

TEST(Instructions, ConditionalJumps) {
  // The pairs cover less, greater and equal. Those with -1 and MIN would come out differently if
  // the comparison were unsigned. Jumps with one operand see just the first number of each pair.
  const int pairs[][2] = {{1, 2}, {2, 1}, {2, 2}, {-1, 1}, {0, 0}, {MIN, 0}};
  for (const jump_case &j : jumps)
    for (auto &p : pairs) {
      check_row({jump_code(j, p[0], p[1]), j.taken(p[0], p[1]) ? "1" : "0 1"});
    }
}

// JRANGE takes a value, a low and a high bound, both bounds included: with 1 and 5 it jumps for 5
// and for 1 but not for 6 or 0, and it removes all three cells. TESTGT drops only its top operand,
// so 5 3 leaves 5 under the result whether or not it jumps.
const row jump_rows[] = {
    {"JUMP 1; CONST 5", "5"},  // counts from the operand: the next opcode
    {"JUMP t; CONST 9; t: CONST 1", "1"},
    {"JUMP.R t; CONST 9; t: CONST 1", "1"},
    {"CONST 1; CONST 2; JLT.R t; CONST 9; t: CONST 1", "1"},
    // -1 jumps back to the opcode itself: pops until the 0
    {"CONST 0; CONST 1; CONST 1; JGTZ -1; CONST 4", "4"},
    {"CONST 5; CONST 1; CONST 5; JRANGE t; CONST 0; t: CONST 1", "1"},
    {"CONST 1; CONST 1; CONST 5; JRANGE t; CONST 0; t: CONST 1", "1"},
    {"CONST 6; CONST 1; CONST 5; JRANGE t; CONST 0; t: CONST 1", "0 1"},
    {"CONST 0; CONST 1; CONST 5; JRANGE.R t; CONST 0; t: CONST 1", "0 1"},
    {"CONST 3; CONST 1; CONST 5; JRANGE.R t; CONST 0; t: CONST 1", "1"},
    {"CONST 5; CONST 3; TESTGT t; CONST 0; t: CONST 1", "5 1"},
    {"CONST 3; CONST 3; TESTGT t; CONST 0; t: CONST 1", "3 0 1"},
    {"CONST 5; CONST 3; TESTGT.R t; CONST 0; t: CONST 1", "5 1"},
    {"CONST 3; CONST 3; TESTGT.R t; CONST 0; t: CONST 1", "3 0 1"},
};

TEST(Instructions, Jumps) {
  for (const row &r : jump_rows) check_row(r);
}

// A case on x with labels 2 to 4.
std::string case_code(int x) {
  // The value is followed by the lowest and the highest label. For 3 the code goes to c3, pushes
  // 30 and joins the others at e, leaving 30 0. The last arm falls into e without a jump. The
  // final 0 shows that control arrived at e, and a stack of two cells shows that JCASE removed its
  // three operands.
  return "CONST " + std::to_string(x) +
         "; CONST 2; CONST 4; JCASE 0 other; CASEL c2; CASEL c3; CASEL c4; "
         "other: CONST 99; JUMP e; c2: CONST 20; JUMP e; c3: CONST 30; "
         "JUMP e; c4: CONST 40; e: CONST 0";
}

TEST(Instructions, CaseTable) {
  // 5 and 1 lie just outside the labels. For MIN, subtracting the lowest label wraps round to
  // 2147483646, which must still lead to the default arm.
  const std::pair<int, const char *> cases[] = {
      {2, "20 0"}, {3, "30 0"}, {4, "40 0"}, {5, "99 0"}, {1, "99 0"},
      {MIN, "99 0"}};
  for (auto &c : cases) check_row({case_code(c.first), c.second});
}

// Real comparisons: results of EQ LT GT LEQ GEQ NEQ for a pair.
struct real_compare {
  // Kept as text so that nan, -0.0 and -inf go into the fragment as written, for either precision.
  const char *a, *b;
  const char *results;
};
// The two zeros compare equal in spite of their different bits. With a nan on either side, or
// both, only NEQ yields 1.
const real_compare real_compares[] = {
    {"1", "2", "0 1 0 1 0 1"},     {"2", "2", "1 0 0 1 1 0"},
    {"-0.0", "0", "1 0 0 1 1 0"},  {"2", "-3", "0 0 1 0 1 1"},
    {"nan", "1", "0 0 0 0 0 1"},   {"1", "nan", "0 0 0 0 0 1"},
    {"nan", "nan", "0 0 0 0 0 1"}, {"-inf", "inf", "0 1 0 1 0 1"},
};

// The six comparisons of a pair, of kind "F" (single) or "D" (double).
std::string compare_code(const real_compare &c, const std::string &kind) {
  std::string code;
  // All six results pile up on one stack, bottom first, so this order must stay in step with the
  // results column of the table. For kind "F" the pair 1 and 2 starts with FCONST 1; FCONST 2;
  // FEQ.
  for (const char *op : {"EQ", "LT", "GT", "LEQ", "GEQ", "NEQ"})
    code += kind + "CONST " + c.a + "; " + kind + "CONST " + c.b + "; " +
            kind + op + "; ";
  return code;
}

// One results string does for both kinds, because a comparison leaves an integer cell whatever its
// operands were.
TEST(Instructions, RealComparisons) {
  for (const real_compare &c : real_compares)
    for (const char *kind : {"F", "D"})
      check_row({compare_code(c, kind), c.results});
}

// The stack check at FRAME: with a 4096-byte stack the entry procedure's
// frame starts 2 cells below the top, so 958 locals leave exactly the
// 256-byte margin and 959 do not.
TEST(Instructions, FrameLeavesTheMargin) {
  // 4096 bytes are 1024 cells; less 2 and less 958 leaves 64 cells, or 256 bytes. One more local
  // would leave 252. The program is written out in full because program() fixes both the stack
  // size and the number of locals.
  load_and_run("stack 4096; proc Main; FRAME.4 958; LIB 2; RETURN 0");
  // No operand has been pushed when LIB 2 runs, so the snapshot holds the locals alone.
  EXPECT_EQ(snapshot_count, 958);
  EXPECT_EXIT(load_and_run("stack 4096; proc Main; FRAME.4 959; RETURN 0"),
              testing::ExitedWithCode(2), "stack overflow");
}

// A regular expression matching exactly the text.
std::string exactly(const std::string &text) {
  // The anchors make the pattern cover the whole output, so extra lines before or after the report
  // count as a failure. Without the escapes, the characters special to regular expressions would
  // match more than themselves.
  std::string re = "^";
  for (char c : text) {
    if (strchr(".[]{}()\\*+?^$|", c)) re += '\\';
    re += c;
  }
  return re + "$";
}

struct failing_row {
  std::string code;
  std::string report;  // the whole standard error output
  // For rows whose failure needs further procedures or data, as many in fatal_rows do.
  std::string extra = "";
};

// The traceback of an error raised directly in Main. It is added to each report of failing_rows,
// whereas fatal_rows spell out their tracebacks, since these differ or are absent.
const char *const main_only = "In procedure Main\n";

// BOUND accepts an index from 0 up to but not including the limit, so with a limit of 10 both -1
// and 10 fail. A negative zero counts as zero for the real checks. ERROR takes a code and a line:
// code -1 is reported as 255, and a line of zero or less drops the "on line" part.
const failing_row failing_rows[] = {
    {"CONST -1; CONST 10; BOUND 7",
     "Runtime error: array bound error on line 7 in module Test\n"},
    {"CONST 10; CONST 10; BOUND 7",
     "Runtime error: array bound error on line 7 in module Test\n"},
    {"CONST 0; NCHK 8",
     "Runtime error: null pointer error on line 8 in module Test\n"},
    {"CONST 0; ZCHK 9",
     "Runtime error: DIV or MOD by zero on line 9 in module Test\n"},
    {"FCONST -0.0; FZCHK 10",
     "Runtime error: division by zero on line 10 in module Test\n"},
    {"FCONST 0; FZCHK 10",
     "Runtime error: division by zero on line 10 in module Test\n"},
    {"DCONST -0.0; DZCHK 11",
     "Runtime error: division by zero on line 11 in module Test\n"},
    {"ERROR 0 1",
     "Runtime error: the impossible has happened on line 1 in module Test\n"},
    {"ERROR 1 2",
     "Runtime error: dynamic type error in cast on line 2 in module Test\n"},
    {"ERROR 2 3",
     "Runtime error: dynamic type error in record assignment on line 3 in "
     "module Test\n"},
    {"ERROR 3 4",
     "Runtime error: no matching label in case statement on line 4 in "
     "module Test\n"},
    {"ERROR 4 5",
     "Runtime error: no matching type guard in with statement on line 5 in "
     "module Test\n"},
    {"ERROR 5 12",
     "Runtime error: assertion failed on line 12 in module Test\n"},
    {"ERROR 6 7",
     "Runtime error: function failed to return a result on line 7 in "
     "module Test\n"},
    {"ERROR 7 7",
     "Runtime error: unknown error code 7 on line 7 in module Test\n"},
    {"ERROR -1 7",
     "Runtime error: unknown error code 255 on line 7 in module Test\n"},
    {"ERROR 5 0", "Runtime error: assertion failed in module Test\n"},
    {"ERROR 5 -3", "Runtime error: assertion failed in module Test\n"},
};

// The load and the run both happen inside EXPECT_EXIT, hence in a child process, so the exit with
// status 2 does not end the test program.
TEST(InstructionsDeathTest, ChecksReportTheirErrors) {
  for (const failing_row &r : failing_rows) {
    std::string text = program(r.code, r.extra);
    EXPECT_EXIT(load_and_run(text), testing::ExitedWithCode(2),
                exactly(r.report + main_only))
        << r.code;
  }
}

// 0xec is 236, the first value after the last opcode. The frame of Big needs 400000 bytes against
// a stack of 16384, and its report names Big itself as the failing procedure, with Main as its
// caller. Negative sizes for FRAME and FLEXCOPY must end in the same report rather than move the
// stack the wrong way. The panics print no traceback.
const failing_row fatal_rows[] = {
    {"code 00", "Panic: Illegal instruction 0\n"},
    {"code ec", "Panic: Illegal instruction 236\n"},
    {"code f0", "Panic: Illegal instruction 240\n"},
    {"code ff", "Panic: Illegal instruction 255\n"},
    {"LIB 8", "Panic: primitive 8 is not in the primitive table\n"},
    {"LIB 255", "Panic: primitive 255 is not in the primitive table\n"},
    {"IGLOBAL Big; CALL 0",
     "Runtime error: stack overflow in module Test\nIn procedure Big\n"
     "   called from Main\n",
     "proc Big; FRAME.4 100000; RETURN 0"},
    {"IGLOBAL Neg; CALL 0",
     "Runtime error: stack overflow in module Test\nIn procedure Neg\n"
     "   called from Main\n",
     "proc Neg; FRAME -1; RETURN 0"},
    {"CONST 100000; DGLOBAL g; IGLOBAL Flex; CALL 2",
     "Runtime error: stack overflow in module Test\nIn procedure Flex\n"
     "   called from Main\n",
     "dlabel g; word 0; proc Flex; FRAME 0; LOCAL 8; FLEXCOPY 4; RETURN 0"},
    {"CONST -1; DGLOBAL g; IGLOBAL Flex; CALL 2",
     "Runtime error: stack overflow in module Test\nIn procedure Flex\n"
     "   called from Main\n",
     "dlabel g; word 0; proc Flex; FRAME 0; LOCAL 8; FLEXCOPY 0x40000000; "
     "RETURN 0"},
    // a coroutine's base frame returns to -1
    {"IGLOBAL Body; IGLOBAL Spawn; CALL 1",
     "Runtime error: coroutine returned unexpectedly\n",
     "proc Spawn; FRAME 0; LIB 5; RETURN 0; proc Body; FRAME 0; RETURN 0"},
    {"IGLOBAL Body; IGLOBAL Spawn; CALL 1",
     "Runtime error: assertion failed on line 3 in module Test\n"
     "In procedure Inner\n   called from Body\n   called as a coroutine\n",
     "proc Spawn; FRAME 0; LIB 5; RETURN 0; proc Body; FRAME 0; "
     "IGLOBAL Inner; CALL 0; proc Inner; FRAME 0; ERROR 5 3"},
    {"IGLOBAL F; CALL 0",
     "Runtime error: test failure in module Test\nIn procedure F\n"
     "   called from Main\n",
     "proc F; FRAME 0; LIB 4; RETURN 0"},
};

TEST(InstructionsDeathTest, FatalConditions) {
  for (const failing_row &r : fatal_rows) {
    std::string text = program(r.code, r.extra);
    // The report is matched as it stands, without main_only.
    EXPECT_EXIT(load_and_run(text), testing::ExitedWithCode(2),
                exactly(r.report))
        << r.code;
  }
}

// JUMP -1 jumps back to itself for ever; stopped by an alarm.
TEST(InstructionsDeathTest, JumpBackToItself) {
  std::string text = program("JUMP -1", "");
  // The comma expression puts the alarm inside the child, so the signal ends the child and not the
  // test program. The alarm goes off once, after 50 milliseconds. The inner parentheses keep the
  // expression together as a single macro argument.
  EXPECT_EXIT((ualarm(50000, 0), load_and_run(text)),
              testing::KilledBySignal(SIGALRM), "");
}

// Every opcode from 1 to 235 occurs in some row above.
TEST(Instructions, EveryOpcodeIsExercised) {
  // The programs are only assembled here, not run, so rows that end the process can be counted as
  // well. The opcodes come from the image builder, which records what it really chose for each
  // instruction.
  std::set<int> seen;
  auto add = [&](const std::string &text) {
    image_result r = image_of(text);
    seen.insert(r.opcodes.begin(), r.opcodes.end());
  };
  // Rows count only if their table is listed here, so a new table that is the sole user of some
  // opcode has to be added to this list.
  for (const row &r : data_rows) add(program(r.code, r.extra));
  for (const row &r : packed_rows()) add(program(r.code, r.extra));
  for (const row &r : jump_rows) add(program(r.code, r.extra));
  for (const failing_row &r : failing_rows) add(program(r.code, r.extra));
  for (const int_case &c : int_cases) add(program(int_code(c), ""));
  for (const failing_row &r : fatal_rows) add(program(r.code, r.extra));
  // The numbers passed here and to case_code do not matter, as the jump or case instruction is
  // assembled whatever the operands are.
  for (const jump_case &j : jumps) add(program(jump_code(j, 0, 0), ""));
  add(program(case_code(0), ""));
  add(program(compare_code(real_compares[0], "F"), ""));
  add(program(compare_code(real_compares[0], "D"), ""));
  // The range comes from the shared opcode table, so an opcode added there makes this test fail
  // until a row uses it. The message gives its name as well as its number.
  for (int op = mora::first_opcode; op <= mora::last_opcode; op++)
    EXPECT_TRUE(seen.count(op))
        << "opcode " << op << " ("
        << mora::opcode_rows[mora::row_of_opcode(op)].name << ") has no row";
}

}  // namespace

// Defined here so that the runtime library's own main stays out.
int main(int argc, char **argv) {
  // Must come before the tests are run, as it reads and removes the options meant for the test
  // library; the value returned below becomes the exit status.
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
