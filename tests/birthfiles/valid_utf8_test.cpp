// Ill-formed UTF-8 replaced by U+FFFD, one for each maximal ill-formed part,
// after the examples of the Unicode standard (chapter 3, U+FFFD substitution
// of maximal subparts); well-formed text passes unchanged.
#include "birthfiles/valid_utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace orvano::birthfiles {
namespace {

constexpr const char* kR = "\xEF\xBF\xBD";  // U+FFFD

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::string expected;
};

class ValidUtf8Case : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(ValidUtf8Case, ReplacesEachIllFormedPart) {
  EXPECT_EQ(ValidUtf8(GetParam().bytes), GetParam().expected);
}

const std::string R(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += kR;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ValidUtf8Case,
    ::testing::Values(Utf8Case{"Ascii", "Asha 1990", "Asha 1990"},
                      Utf8Case{"TwoThreeAndFourBytes", "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80",
                               "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80"},
                      Utf8Case{"ByteThatOpensNothing", "A\xFF" "B", "A" + R(1) + "B"},
                      Utf8Case{"StrayContinuation", "\x80" "A", R(1) + "A"},
                      Utf8Case{"LeadCutShortAtTheEnd", "Asha\xC3", "Asha" + R(1)},
                      Utf8Case{"ThreeByteLeadCutShortByAscii", "\xE2\x82" "A", R(1) + "A"},
                      Utf8Case{"OverlongSlash", "\xC0\xAF", R(2)},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", R(3)},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", R(3)},
                      Utf8Case{"PastTheLastCode", "\xF4\x90\x80\x80", R(4)},
                      Utf8Case{"FourByteLeadCutShort", "\xF0\x9F\x98" "A", R(1) + "A"},
                      Utf8Case{"NulKept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const ::testing::TestParamInfo<Utf8Case>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace orvano::birthfiles
