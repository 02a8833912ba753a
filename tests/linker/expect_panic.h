// A check for the unit tests of the linker: a call that must stop the link
// with a panic, its message and status 2.

#ifndef TESTS_LINKER_EXPECT_PANIC_H
#define TESTS_LINKER_EXPECT_PANIC_H

#include "linker/support.h"

#include <gtest/gtest.h>

#include <string>

// Runs f, which must write exactly `message` on standard error and stop
// the link with status 2.
template <typename F>
void expect_panic(F f, const std::string &message) {
  testing::internal::CaptureStderr();
  int stopped = -1;
  try {
    f();
  } catch (const link_stop &s) {
    stopped = s.status;
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), message);
  EXPECT_EQ(stopped, 2) << message;
}

#endif
