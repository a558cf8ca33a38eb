#include <gtest/gtest.h>

#include "app/widgets/numeric_text.h"

namespace orvano::app {
namespace {

TEST(IsNumericText, TestsCharactersOnly) {
  for (const char* text : {"0", "-73.95", "+5", "-", "1-2", "+.", "..5", "4.0.1"}) {
    EXPECT_TRUE(IsNumericText(QString::fromLatin1(text))) << text;
  }
  for (const char* text : {"", " 5", "5 ", "5,5", "1e5", "abc", "0x1F"}) {
    EXPECT_FALSE(IsNumericText(QString::fromLatin1(text))) << text;
  }
}

TEST(StrToInt, ReadsSignedWholeNumbers) {
  struct Case {
    const char* text;
    int value;
  };
  for (const Case c : {Case{"0", 0}, Case{"2012", 2012}, Case{"+7", 7}, Case{"-12", -12},
                       Case{"007", 7}}) {
    EXPECT_EQ(StrToInt(QString::fromLatin1(c.text)), c.value) << c.text;
  }
}

TEST(StrToInt, RefusesWhatIsNoWholeNumber) {
  for (const char* text : {"", "-", "+", "1.5", "1.", "1-2", "+-3", "--3", "99999999999", "x"}) {
    EXPECT_THROW(StrToInt(QString::fromLatin1(text)), ConvertError) << text;
  }
}

TEST(StrToInt, NamesTheTextInItsError) {
  try {
    StrToInt(QStringLiteral("1.5"));
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'1.5' is not a valid integer value");
  }
}

TEST(StrToFloat, ReadsPointDecimals) {
  struct Case {
    const char* text;
    double value;
  };
  for (const Case c : {Case{"40.68", 40.68}, Case{"-73.95", -73.95}, Case{"+5.5", 5.5},
                       Case{".5", 0.5}, Case{"5.", 5.0}, Case{"-12", -12.0}}) {
    EXPECT_DOUBLE_EQ(StrToFloat(QString::fromLatin1(c.text)), c.value) << c.text;
  }
}

TEST(StrToFloat, RefusesWhatIsNoNumber) {
  for (const char* text : {"", "-", ".", "+.", "4.0.1", "1-2", "..5", "5,5", "inf", "nan"}) {
    EXPECT_THROW(StrToFloat(QString::fromLatin1(text)), ConvertError) << text;
  }
}

}  // namespace
}  // namespace orvano::app
