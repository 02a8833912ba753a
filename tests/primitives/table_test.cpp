// The standard primitive table against the list that the library of
// primitive wrappers is made from (lib/stdprims.txt): the same names in the
// same order, each with its routine, and the closing {NULL, NULL}: the
// standard 47 and the 7 of the file system that follow them.

#include "prim_support.h"

#include <fstream>
#include <sstream>

namespace {

TEST(StandardTable, NamesInLibraryOrder) {
  std::ifstream list(STDPRIMS_LIST);
  ASSERT_TRUE(list) << STDPRIMS_LIST;
  std::vector<std::string> names;
  for (std::string line; std::getline(list, line);) {
    std::istringstream words(line);
    std::string module, name;
    if (line[0] != '#' && words >> module >> name && module != "Debug")
      names.push_back(name);
  }
  ASSERT_EQ(names.size(), 54u);
  for (size_t k = 0; k < names.size(); k++) {
    ASSERT_NE(primtab[k].p_name, nullptr) << k;
    EXPECT_EQ(primtab[k].p_name, names[k]) << k;
    EXPECT_NE(primtab[k].p_prim, nullptr) << k;
  }
  EXPECT_EQ(primtab[54].p_name, nullptr);
  EXPECT_EQ(primtab[54].p_prim, nullptr);
}

}  // namespace
