// The link label: the link rule, the look it gives at paint, and what a
// press on the label opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "app/widgets/turl.h"
#include "fakes.h"

namespace orvano::app {
namespace {

TEST(TurlLinkRule, FirstSixCharactersInAnyCase) {
  struct Case {
    const char* caption;
    bool link;
  };
  const Case cases[] = {
      {"http://orvano.example/", true}, {"HTTP://ORVANO.EXAMPLE", true}, {"hTtP:/x", true},
      {"http:/", true},                 {"mailto:a@b.example", true},    {"MailTo:", true},
      {"ftp://files.example", true},    {"FtP://", true},                {"https://x.example", false},
      {"http:", false},                 {"ftp:/", false},                {"", false},
      {" http://x", false},             {"file:///usr/share", true},     {"FILE:/x", true},
      {"file:", false},                 {"www.x.example", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsLinkCaption(c.caption), c.link) << c.caption;
}

class TurlTest : public testing::Test {
 protected:
  TurlTest() {
    label_.SetLinkOpener(opener_);
    // The page's design: blue, underlined, the hand cursor.
    QFont font = label_.font();
    font.setUnderline(true);
    label_.setFont(font);
    QPalette blue = label_.palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label_.setPalette(blue);
    label_.setCursor(Qt::PointingHandCursor);
  }
  void Paint(const QString& caption) {
    label_.setText(caption);
    label_.adjustSize();
    label_.grab();
  }
  void Press(Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), label_.mapToGlobal(QPointF(2, 2)),
                      button, button, Qt::NoModifier);
    QApplication::sendEvent(&label_, &press);
  }
  QColor TextColor() const { return label_.palette().color(QPalette::WindowText); }

  testing_support::RecordingLinkOpener opener_;
  TURL label_;
};

TEST_F(TurlTest, StartsPlainInTheWindowTextColour) {
  TURL fresh;
  EXPECT_FALSE(fresh.IsLink());
  EXPECT_EQ(fresh.LinkColor(), QColor(Qt::blue));
  EXPECT_EQ(fresh.PlainColor(), fresh.palette().color(QPalette::WindowText));
  EXPECT_FALSE(fresh.font().underline());
}

TEST_F(TurlTest, LookFollowsTheCaptionAtEachPaint) {
  Paint("http://orvano.example/");
  EXPECT_TRUE(label_.IsLink());
  EXPECT_TRUE(label_.font().underline());
  EXPECT_EQ(TextColor(), QColor(Qt::blue));
  EXPECT_EQ(label_.cursor().shape(), Qt::PointingHandCursor);

  Paint("https://orvano.example/");
  EXPECT_FALSE(label_.IsLink());
  EXPECT_FALSE(label_.font().underline());
  EXPECT_EQ(TextColor(), label_.PlainColor());
  EXPECT_EQ(label_.cursor().shape(), Qt::ArrowCursor);

  label_.SetLinkColor(Qt::darkGreen);
  Paint("MAILTO:someone@orvano.example");
  EXPECT_TRUE(label_.IsLink());
  EXPECT_EQ(TextColor(), QColor(Qt::darkGreen));
}

TEST_F(TurlTest, LeftPressOpensTheCaptionUnchangedLinkOrNot) {
  for (const QString caption : {"http://orvano.example/", "https://orvano.example/", "Pune"}) {
    Paint(caption);
    opener_.opened.clear();
    Press(Qt::RightButton);
    EXPECT_TRUE(opener_.opened.isEmpty());
    Press(Qt::LeftButton);
    EXPECT_EQ(opener_.opened, QStringList{caption});
  }
}

}  // namespace
}  // namespace orvano::app
