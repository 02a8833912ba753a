// prim_support.h: calling primitives directly on hand-made argument cells.
//
// A primitive reads its arguments at the pointer it is given and pushes its
// results on rsp; these helpers build the cells, point rsp at a scratch
// area and read back what was pushed.

#ifndef PRIM_SUPPORT_H
#define PRIM_SUPPORT_H

#include "primitives.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace prim {

inline value cell(int32_t i) {
  value v;
  v.i = i;
  return v;
}
inline value cell(const void *p) {
  value v;
  v.p = const_cast<void *>(p);
  return v;
}
inline value fcell(float f) {
  value v;
  v.f = f;
  return v;
}

// The two cells of a double: the low-order half (at the lower address) and
// the high-order half.
inline value dlo(double x) {
  value two[2];
  memcpy(two, &x, sizeof x);
  return two[0];
}
inline value dhi(double x) {
  value two[2];
  memcpy(two, &x, sizeof x);
  return two[1];
}

// Calls p on the argument cells; returns the number of cells it pushed.
inline value result_area[16];
inline int call(primfun *p, std::vector<value> args) {
  value *top = result_area + 16;
  rsp = top;
  p(args.data());
  return (int) (top - rsp);
}

inline int32_t int_result(primfun *p, std::vector<value> args) {
  EXPECT_EQ(call(p, args), 1);
  return rsp->i;
}
inline float float_result(primfun *p, std::vector<value> args) {
  EXPECT_EQ(call(p, args), 1);
  return rsp->f;
}
inline double double_result(primfun *p, std::vector<value> args) {
  EXPECT_EQ(call(p, args), 2);
  double x;
  memcpy(&x, rsp, sizeof x);
  return x;
}

// Bytes that end right at an inaccessible page, so that touching the byte
// after them kills the test.  The memory is shared, so what a death test's
// child wrote is seen by the parent.
class guarded {
 public:
  explicit guarded(const std::string &bytes) : size_(bytes.size()) {
    page_ = (size_t) sysconf(_SC_PAGESIZE);
    base_ = (char *) mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    mprotect(base_ + page_, page_, PROT_NONE);
    memcpy(data(), bytes.data(), size_);
  }
  ~guarded() { munmap(base_, 2 * page_); }
  char *data() const { return base_ + page_ - size_; }
  std::string bytes() const { return std::string(data(), size_); }
  int32_t size() const { return (int32_t) size_; }

 private:
  size_t size_, page_;
  char *base_;
};

// What p wrote to a fresh file given as its first argument cell.
inline std::string output(primfun *p, std::vector<value> rest) {
  FILE *f = tmpfile();
  rest.insert(rest.begin(), cell(f));
  call(p, rest);
  fflush(f);
  rewind(f);
  std::string text;
  for (int c; (c = getc(f)) != EOF;) text += (char) c;
  fclose(f);
  return text;
}

}  // namespace prim

#endif
