// Which files count as a runtime executable with an image appended: those
// that end in a trailer with the signature and do not begin with "#!".

#include "runtime.h"

#include "imagetext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string write_file(const std::string &name, const std::string &bytes) {
  std::string path = testing::TempDir() + name;
  FILE *fp = fopen(path.c_str(), "wb");
  fwrite(bytes.data(), 1, bytes.size(), fp);
  fclose(fp);
  return path;
}

std::string image(const std::string &text) {
  image_result r = build_image(text);
  EXPECT_EQ(r.error, "");
  return std::string(r.file.begin(), r.file.end());
}

TEST(CustomFile, TellsAppendedImagesFromOtherFiles) {
  const std::string main = "proc Main; FRAME 0; RETURN 0\n";
  const std::string img = image(main);
  struct {
    const char *name;
    std::string bytes;
    bool custom;
  } cases[] = {
      {"plain", img, true},
      {"behind-bytes", "\x7f" "ELF....." + img, true},
      {"hash-bang", image("shebang /usr/bin/tnx\n" + main), false},
      {"hash-bang-prefix", "#!" + img, false},
      {"bad-signature", image(main + "trailer signature 7\n"), false},
      {"short", img.substr(img.size() - 71), false},
      {"empty", "", false},
  };
  for (auto &c : cases)
    EXPECT_EQ(custom_file(write_file(c.name, c.bytes).c_str()), c.custom)
        << c.name;
  EXPECT_FALSE(custom_file((testing::TempDir() + "missing").c_str()));
}

}  // namespace
