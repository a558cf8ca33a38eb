// The code page both ways: every byte reads back as itself, and the code
// points that the code page lacks have no byte.
#include "horoscope/windows1252.h"

#include <gtest/gtest.h>

namespace orvano::horoscope {
namespace {

TEST(Windows1252, EveryByteReadsBackAsItself) {
  for (unsigned byte = 0; byte <= 0xFF; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    EXPECT_EQ(UnicodeToWindows1252(Windows1252ToUnicode(b)), b) << byte;
  }
}

TEST(Windows1252, CodePointsWithoutAByte) {
  EXPECT_EQ(UnicodeToWindows1252(0x20AC), 0x80) << "the euro sign";
  EXPECT_EQ(UnicodeToWindows1252(0x0178), 0x9F);
  for (const char16_t code : {u'\u0080', u'\u009F', u'\u0100', u'\u2603', u'\uFFFD'})
    EXPECT_EQ(UnicodeToWindows1252(code), std::nullopt) << static_cast<int>(code);
}

}  // namespace
}  // namespace orvano::horoscope
