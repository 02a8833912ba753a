// tnlink_main called again and again in one process, as the fuzz target
// does: each link gives what a fresh process gives, whether the one before
// it succeeded, reported an error or stopped in the middle of its output,
// and a stopped link leaves no file open behind it.

#include "linker/tnlink.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string dir() { return testing::TempDir(); }

void write_text(const std::string &name, const std::string &text) {
  std::ofstream(dir() + name) << text;
}

std::string read_file(const std::string &name) {
  std::ifstream in(dir() + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The count is three too high whenever /proc/self/fd can be read: it takes in "." and ".." and the
// descriptor opendir holds during the loop. That excess is constant, so only a comparison of two
// counts means anything. If the directory cannot be opened, the result is 0.
int open_files() {
  int n = 0;
  if (DIR *d = opendir("/proc/self/fd")) {
    while (readdir(d) != nullptr) n++;
    closedir(d);
  }
  return n;
}

struct result {
  int status;
  std::string err;
};

// Takes its arguments by value because argv is made of writable pointers into these strings. The
// program name goes in first, since an insertion after the pointers were taken would leave them
// dangling.
result link(std::vector<std::string> args) {
  args.insert(args.begin(), "tnlink");
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(&a[0]);
  testing::internal::CaptureStderr();
  int status = tnlink_main(int(argv.size()), argv.data());
  return {status, testing::internal::GetCapturedStderr()};
}

TEST(repeat, every_link_starts_afresh_however_the_last_one_ended) {
  write_text("good.s", "MODULE P 3\nPROC P.%main\nCONST 1\nRETURN 0\nEND\n"
                       "STRING P.s 48690a00\nGLOVAR P.g 8\nDEFINE P.t\nDSYMBOL P.g\nMODEND\n");
  write_text("code-panic.s", "MODULE Q 0\nPROC Q.p\nJUMP 9\nEND\nMODEND\n");
  write_text("data-panic.s", "MODULE Q 0\nGLOVAR Q.v -4\nMODEND\n");
  write_text("error.s", "MODULE R 0\nIMPORT Z\nMODEND\n");
  const std::string good = dir() + "good.s", out = dir() + "out";

  ASSERT_EQ(link({"-o", out, good}).status, 0);
  const std::string image = read_file("out");
  // Taken after one complete link, so descriptors that the first run opens for good belong to the
  // baseline.
  const int files = open_files();
  ASSERT_FALSE(image.empty());

  struct row { std::vector<std::string> args; int status; std::string err; };
  // The first row also sets switches that the good link never uses, so a setting that outlived its
  // run could show in the final image.
  const row rows[] = {
      {{"-o", out, "-s", "-k", "8192", "-custom", good, dir() + "code-panic.s"}, 2,
       "Panic: undefined label 9\n"},
      {{"-o", out, good, dir() + "data-panic.s"}, 2, "Panic: negative size -4 for Q.v\n"},
      {{"-o", out, good, dir() + "error.s"}, 1, "Error: R imports Z -- please load it first\n"},
      {{"-o", out, dir() + "missing.s"}, 2, dir() + "missing.s: No such file or directory\n"},
      {{"-o", out, "-x"}, 2, "Panic: unknown switch -x\n"},
      {{"-o", "/dev/full", good}, 2, "Panic: error writing /dev/full: No space left on device\n"},
  };
  // With repeated rounds the first row also runs straight after the last one, the failed write to
  // /dev/full.
  for (int round = 0; round < 3; round++)
    for (const row &r : rows) {
      result got = link(r.args);
      EXPECT_EQ(got.status, r.status) << r.err;
      EXPECT_EQ(got.err, r.err);
    }

  // The same command as the first link, now after eighteen failed ones (three rounds of six rows),
  // must give the same bytes and no message.
  result again = link({"-o", out, good});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.err, "");
  EXPECT_EQ(read_file("out"), image);
  EXPECT_EQ(open_files(), files);
}

}  // namespace
