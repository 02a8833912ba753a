// Unit tests of the Builtin primitives (strings, the heap, HALT) and the
// coroutine primitives, called directly on argument cells.

#include "prim_support.h"
#include "runtime.h"  // stack_guard

#include <gc/gc.h>

using namespace prim;
using testing::ExitedWithCode;

namespace {

// Runs primitives on hand-made argument cells and compares what they push, what they write through
// their pointers and, for runtime errors, the exit status and message of a child process. String
// arguments sit in guarded buffers, so a step past the length cell ends the test. The heap tests
// pass their state through finalised and only_reference, while the transfer test sets the machine
// registers rpc, rbp and stack and has to put them back.
const int FAILS = 99;  // expected outcome: a runtime error

struct compare_case {
  std::string s, t;  // whole arrays: their sizes are the length cells
  int sign;          // of the result, or FAILS
};

// The pair "abd" and "abc" is decided at index 2, before s runs out, so its missing zero does not
// matter. With "abc" against "abc" and a zero, the bytes are equal until s ends at index 3, which
// is the error.
TEST(Builtin, CompareStopsAtZeroDifferenceOrLength) {
  const compare_case cases[] = {
      {std::string("ab\0", 3), std::string("abc\0", 4), -1},
      {std::string("abc\0", 4), std::string("ab\0", 3), 1},
      {std::string("abc\0", 4), std::string("abc\0", 4), 0},
      {std::string("abc\0\0\0", 6), std::string("abc\0", 4), 0},
      {std::string("\xe9\0", 2), std::string("e\0", 2), 1},  // unsigned bytes
      {"abd", std::string("abc\0", 4), 1},  // differs before the end
      {"abc", std::string("abc\0", 4), FAILS},
      {std::string("abc\0", 4), "abc", FAILS},
      {"", std::string("x\0", 2), FAILS},
  };
  for (const compare_case &c : cases) {
    guarded s(c.s), t(c.t);
    std::vector<value> args = {cell(s.data()), cell(s.size()), cell(t.data()),
                               cell(t.size())};
    if (c.sign == FAILS) {
      EXPECT_EXIT(call(COMPARE, args), ExitedWithCode(2),
                  "Runtime error: string not null-terminated\n")
          << c.s;
    } else {
      int32_t r = int_result(COMPARE, args);
      EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.s << " vs " << c.t;
    }
  }
}

TEST(Builtin, CapChangesOnlyLowerCaseLetters) {
  // In ASCII the backquote comes just before a and the brace just after z, so they catch a range
  // that is one too wide.
  const int32_t cases[][2] = {{'q', 'Q'}, {'a', 'A'}, {'z', 'Z'}, {'Q', 'Q'},
                              {'?', '?'}, {'`', '`'}, {'{', '{'}, {0xe9, 0xe9}};
  for (const auto &c : cases) EXPECT_EQ(int_result(CAP, {cell(c[0])}), c[1]);
}

struct copy_case {
  std::string src;    // the whole source array
  int32_t dst_len;    // destination starts as dst_len 'x' characters
  std::string after;  // the destination afterwards
  const char *error;  // or nullptr
};

TEST(Builtin, CopyKeepsWhatItCopiedBeforeAnError) {
  const copy_case cases[] = {
      {std::string("abc\0", 4), 4, std::string("abc\0", 4), nullptr},
      {std::string("ab\0zz", 5), 5, std::string("ab\0xx", 5), nullptr},
      {std::string("abc\0", 4), 3, "abc", "source string too long"},
      {std::string("abc\0", 4), 0, "", "source string too long"},
      {"abc", 5, "abcxx", "source string not null-terminated"},
  };
  for (const copy_case &c : cases) {
    guarded src(c.src), dst(std::string(c.dst_len, 'x'));
    std::vector<value> args = {cell(src.data()), cell(src.size()),
                               cell(dst.data()), cell(dst.size())};
    if (c.error) {
      EXPECT_EXIT(call(COPY, args), ExitedWithCode(2),
                  std::string("Runtime error: ") + c.error + "\n");
    } else {
      EXPECT_EQ(call(COPY, args), 0);
    }
    // A failing COPY ran in the forked child. Because guarded maps its bytes shared, the parent
    // sees here the characters that were copied before the error.
    EXPECT_EQ(dst.bytes(), c.after) << c.src << " into " << c.dst_len;
  }
}

TEST(Builtin, HaltExitsWithItsStatusAndFlushesStreams) {
  FILE *f = tmpfile();
  EXPECT_EXIT(
      {
        fputs("pending", f);
        call(HALT, {cell(7)});
      },
      ExitedWithCode(7), "");
  // The text was still in the child's stdio buffer when HALT ran, so it reaches the file only if
  // the exit flushes it. Parent and child share the file offset, hence the rewind.
  rewind(f);
  char text[16] = {};
  EXPECT_STREQ(fgets(text, sizeof text, f), "pending");
  fclose(f);
}

TEST(Heap, NewPutsDescriptorInHeaderAndPointsPastIt) {
  static int descriptor;
  value var = cell(nullptr), other = cell(nullptr);
  EXPECT_EQ(call(NEW, {cell(&var), cell(12), cell(&descriptor)}), 0);
  value *obj = (value *) var.p;
  ASSERT_NE(obj, nullptr);
  // The block starts at the descriptor cell, one cell below the pointer handed out; 12 bytes plus
  // this 4-byte header make the 16 tested next.
  EXPECT_EQ(GC_base(obj), obj - 1);
  EXPECT_GE(GC_size(obj - 1), 16u);
  EXPECT_EQ(obj[-1].p, &descriptor);
  EXPECT_EQ(std::string((char *) obj, 12), std::string(12, '\0'));

  call(NEW, {cell(&other), cell(0), cell(&descriptor)});
  ASSERT_NE(other.p, nullptr);
  EXPECT_NE(other.p, var.p);
  EXPECT_EQ(((value *) other.p)[-1].p, &descriptor);
}

TEST(Heap, NewReportsOutOfMemory) {
  // The last two would wrap around to a tiny block if size + 4 overflowed.
  const uint32_t sizes[] = {0x80000000u, 0xfffffffcu, 0xffffffffu};
  // In 32 bits, 0xfffffffc + 4 is 0 and 0xffffffff + 4 is 3.
  for (uint32_t size : sizes) {
    value var = cell(nullptr);
    value args[] = {cell(&var), cell((int32_t) size), cell(nullptr)};
    EXPECT_EXIT(NEW(args), ExitedWithCode(2), "Runtime error: out of memory\n")
        << size;
  }
}

// The collector must keep an object whose only reference points 4 bytes
// into its block, where NEW's pointers point.
int finalised;
void count_finalised(void *, void *) { finalised++; }
// As a global this is a root that the collector scans; volatile makes the compiler carry out both
// the store and the later clearing.
value *volatile only_reference;

// Kept out of line so that its locals, which also point to the object, lie in a dead frame when
// collect runs. The collector scans the stack conservatively and could take them for references.
__attribute__((noinline)) void make_object(bool keep) {
  value var = cell(nullptr);
  call(NEW, {cell(&var), cell(32), cell(nullptr)});
  value *obj = (value *) var.p;
  // Finalizers are registered on the start of a block, so the header's address is passed and not
  // obj.
  GC_register_finalizer_no_order(obj - 1, count_finalised, nullptr, nullptr,
                                 nullptr);
  only_reference = keep ? obj : nullptr;
}

void collect() {
  for (int k = 0; k < 3; k++) {
    call(debug_gc, {});
    GC_invoke_finalizers();
  }
}

TEST(Heap, InteriorPointerKeepsObjectAlive) {
  EXPECT_EQ(GC_get_all_interior_pointers(), 1);
  finalised = 0;
  make_object(true);
  collect();
  EXPECT_EQ(finalised, 0) << "object reclaimed while referenced";
  only_reference = nullptr;
  collect();
  EXPECT_EQ(finalised, 1) << "unreferenced object never reclaimed";
  EXPECT_EQ(int_result(debug_heapsize, {}), (int32_t) GC_get_heap_size());
}

TEST(Coroutines, InitLaysOutAFreshBaseFrame) {
  static uint8_t body[1];
  for (int32_t size : {64, 66}) {
    value co[4] = {};
    EXPECT_EQ(call(CoInit, {cell(body), cell(size), cell(co), cell(0)}), 0);
    value *block = (value *) co[3].p;
    ASSERT_NE(block, nullptr);
    uint8_t *start = (uint8_t *) block - stack_guard;  // the guard below
    EXPECT_EQ(GC_base(block), start);
    EXPECT_GE(GC_size(start), (size_t) size + stack_guard);
    EXPECT_EQ(co[0].p, body);
    // 64 bytes are 16 cells, and 66 round down to 16 as well, so both sizes put the base frame in
    // cells 14 and 15.
    EXPECT_EQ(co[1].p, block + 14);
    EXPECT_EQ(co[2].p, nullptr);
    EXPECT_EQ(block[14].i, -1);
    EXPECT_EQ(block[15].i, 0);
  }
}

TEST(Coroutines, InitFailsWithoutRoomForTheBaseFrame) {
  for (int32_t size : {11, 8, 7, 0, -8, 0x7fffffff}) {
    value co[4] = {};
    value args[] = {cell(nullptr), cell(size), cell(co), cell(0)};
    EXPECT_EXIT(CoInit(args), ExitedWithCode(2),
                "Runtime error: no space for coroutine stack\n")
        << size;
  }
}

TEST(Coroutines, TransferSwapsMachineStates) {
  static uint8_t code[4];
  static value cells[16];
  uint8_t *old_pc = rpc;
  value *old_bp = rbp, *old_stack = stack;
  value from[4] = {}, to[4] = {cell(code + 1), cell(cells + 9),
                                 cell(cells + 11), cell(cells)};
  rpc = code + 3;
  rbp = cells + 5;
  stack = cells + 2;
  call(CoTransfer, {cell(from), cell(0), cell(to), cell(0)});
  EXPECT_EQ(rpc, code + 1);
  EXPECT_EQ(rsp, cells + 9);
  EXPECT_EQ(rbp, cells + 11);
  EXPECT_EQ(stack, cells);
  EXPECT_EQ(from[0].p, code + 3);
  // call set rsp to the top of result_area before the primitive ran, so that is the stack pointer
  // saved for the old coroutine.
  EXPECT_EQ(from[1].p, result_area + 16);
  EXPECT_EQ(from[2].p, cells + 5);
  EXPECT_EQ(from[3].p, cells + 2);

  // To its own record: the running coroutine just goes on.
  call(CoTransfer, {cell(to), cell(0), cell(to), cell(0)});
  EXPECT_EQ(rpc, code + 1);
  EXPECT_EQ(rsp, result_area + 16);
  // Had the running state been saved into the record, this cell would now hold result_area + 16.
  EXPECT_EQ(to[1].p, cells + 9);

  rpc = old_pc;
  rbp = old_bp;
  stack = old_stack;
}

TEST(Coroutines, TransferToUninitialisedRecordFails) {
  value from[4] = {}, to[4] = {};
  value args[] = {cell(from), cell(0), cell(to), cell(0)};
  EXPECT_EXIT(CoTransfer(args), ExitedWithCode(2),
              "Runtime error: jumping into a black hole\n");
}

}  // namespace
