// imagetext.h: builds a program image from a small textual description, for
// tests of the runtime that cannot wait for the linker.  The description
// language is documented at the top of mkimage.cpp.

#ifndef IMAGETEXT_H
#define IMAGETEXT_H

#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct image_result {
  std::vector<uint8_t> file;  // the bytes of the image file
  std::string error;          // "line N: what is wrong", empty on success
  std::set<int> opcodes;      // opcodes of the instructions assembled
  bool executable = false;    // true when the file opens with "#!"
};

image_result build_image(const std::string &text);

#endif
