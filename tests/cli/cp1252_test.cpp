#include "cli/cp1252.h"

#include <gtest/gtest.h>

namespace orvano::cli {
namespace {

struct Conversion {
  std::string cp1252;
  std::string utf8;
};

TEST(Cp1252ToUtf8, ConvertsEveryRangeOfTheCodePage) {
  const Conversion cases[] = {
      {"Lagna: Mesha", "Lagna: Mesha"},
      {"23\xB0" "26'21\"", "23\u00B0" "26'21\""},        // the engine's degree sign
      {"\x80", "\u20AC"},                                // euro sign, first of 0x80..0x9F
      {"\x8A\x9A", "\u0160\u0161"},                      // S and s with caron
      {"\x93quoted\x94", "\u201Cquoted\u201D"},
      {"\x99", "\u2122"},
      {"\x9F", "\u0178"},                                // last of 0x80..0x9F
      {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},  // undefined: kept as C1
      {"\xA0\xE9\xFF", "\u00A0\u00E9\u00FF"},            // Latin-1 half
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Conversion& c : cases) EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
}

}  // namespace
}  // namespace orvano::cli
