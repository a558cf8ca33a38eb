// The "Explain" page on its own: pasted values explained against a chart,
// bad lines named, and nothing fitted before there is a chart.
#include "app/pages/explain/explain_page.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace orvano::app {
namespace {

class ExplainPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page_ = FillExplainPage(widget_);
    birth_.Year = 1947;
    birth_.Month = 8;
    birth_.Day = 15;
    birth_.Latitude = 28.6;
    birth_.Longitude = 77.2;
    birth_.Zone = 5.5;
    birth_.Ayanamsa = horoscope::taLahiri;
  }
  QString Answer() const { return page_.LabelAnswer->text(); }

  QWidget widget_;
  ExplainPage page_;
  horoscope::BirthData birth_;
};

TEST_F(ExplainPageTest, ExplainsPastedValuesAgainstTheChart) {
  horoscope::THorosVCL natal;
  natal.Calculate(birth_, false);
  // The same birth one hour later, as a zone without its half hour would give.
  horoscope::BirthData later = birth_;
  later.Zone = 4.5;
  horoscope::THorosVCL other;
  other.Calculate(later, false);
  page_.MemoValues->setPlainText(QStringLiteral("Sun %1\nMoon %2\nLagna %3\n")
                                     .arg(other.BodyLongitude[horoscope::kSun], 0, 'f', 6)
                                     .arg(other.BodyLongitude[horoscope::kMoon], 0, 'f', 6)
                                     .arg(other.BodyLongitude[horoscope::kLagna], 0, 'f', 6));
  ShowExplanation(page_, natal);
  EXPECT_TRUE(Answer().contains("the birth moment 60 minutes later than typed")) << Answer().toStdString();
  EXPECT_EQ(page_.LabelAnswer->accessibleName(), Answer());
  ASSERT_EQ(page_.TableResiduals->rowCount(), 3);
  EXPECT_EQ(page_.TableResiduals->item(1, 0)->text(), "Moon");
}

TEST_F(ExplainPageTest, NamesBadLinesAndNeedsAChart) {
  horoscope::THorosVCL natal;
  natal.Calculate(birth_, false);
  page_.MemoValues->setPlainText(QStringLiteral("Sun 10\nSaturn in Leo\n"));
  ShowExplanation(page_, natal);
  EXPECT_TRUE(Answer().startsWith("These lines cannot be read:\nline 2:")) << Answer().toStdString();
  EXPECT_EQ(page_.TableResiduals->rowCount(), 0);
  page_.MemoValues->setPlainText(QStringLiteral("Sun 10\n"));
  ShowExplanation(page_, horoscope::THorosVCL{});
  EXPECT_TRUE(Answer().startsWith("Press GO")) << Answer().toStdString();
  page_.MemoValues->clear();
  ShowExplanation(page_, natal);
  EXPECT_TRUE(Answer().startsWith("Paste the values first")) << Answer().toStdString();
}

}  // namespace
}  // namespace orvano::app
