// The window's buttons that reach outside it: files, address lookup, help,
// and the Celtic page that GO and FormCreate redraw.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/widgets/turl.h"
#include "chart/rashi.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

TEST_F(FormTest, SavedBoxesComeBackWhenOpened) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  files.fileName = dir.filePath(QStringLiteral("ann.orv"));
  EnterLahiriExample();
  form->Data.EditAddress->setText(QStringLiteral("New Delhi"));
  form->Data.BtnSave->click();

  form->Data.EditName->clear();
  form->Data.EditYear->setText(QStringLiteral("2000"));
  form->Data.EditTZ->clear();
  const auto shown = form->Charts.Main().Horoscope();
  form->Data.BtnLoad->click();

  EXPECT_EQ(form->Data.EditName->text(), "Example");
  EXPECT_EQ(form->Data.EditAddress->text(), "New Delhi");
  EXPECT_EQ(form->Data.EditYear->text(), "1947");
  EXPECT_EQ(form->Data.EditTZ->text(), "5.5");
  EXPECT_EQ(form->Charts.Main().Horoscope(), shown) << "opening a file calculates nothing";
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FormTest, CancelledOpenChangesNothing) {
  files.fileName.reset();
  form->Data.EditName->setText(QStringLiteral("Ann"));
  form->Data.BtnLoad->click();
  EXPECT_EQ(form->Data.EditName->text(), "Ann");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FormTest, FileThatCannotBeOpenedReachesTheErrorHandler) {
  QTemporaryDir dir;
  files.fileName = dir.filePath(QStringLiteral("missing.orv"));
  form->Data.BtnLoad->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
  EXPECT_EQ(form->Data.EditLat->text(), "40.68");
}

TEST_F(FormTest, SearchWritesTheFoundPlaceAndGuessedZone) {
  http.reply = "<result><lat>28.6139391</lat><lng>77.2090212</lng></result>";
  form->Data.EditAddress->setText(QStringLiteral("New Delhi"));
  form->Data.BtnGoogle->click();
  ASSERT_EQ(http.requested.size(), 1);
  EXPECT_TRUE(http.requested[0].toString(QUrl::FullyEncoded).contains("address=New%20Delhi"))
      << http.requested[0].toString(QUrl::FullyEncoded).toStdString();
  EXPECT_EQ(form->Data.EditLat->text(), "28.6139391");
  EXPECT_EQ(form->Data.EditLng->text(), "77.2090212");
  EXPECT_EQ(form->Data.EditTZ->text(), "5.0");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FormTest, SearchGivenUpForWantOfAReplySaysSoOnThePage) {
  form->Data.EditAddress->setText(QStringLiteral("New Delhi"));
  http.timeLimit = std::chrono::seconds(15);
  form->Data.BtnGoogle->click();
  EXPECT_EQ(form->Data.LabelSearch->text(), "Search gave up: no reply within 15 seconds.");
  EXPECT_TRUE(form->Data.LabelSearch->isVisibleTo(form->TabSheetData));
  EXPECT_EQ(form->Data.EditLat->text(), "40.68");
  EXPECT_TRUE(messages.shown.empty()) << "a line on the page, not a message box";

  // The next search that gets a reply clears the line.
  http.timeLimit.reset();
  http.reply = "<lat>28.6</lat><lng>77.2</lng>";
  form->Data.BtnGoogle->click();
  EXPECT_EQ(form->Data.LabelSearch->text(), "");
  EXPECT_EQ(form->Data.EditLat->text(), "28.6");
}

TEST_F(FormTest, HelpOpensTheHelpLink) {
  form->Data.BtnHelp->click();
  ASSERT_EQ(links.opened.size(), 1);
  EXPECT_EQ(links.opened[0], form->About.urlhelp->text());
}

TEST_F(FormTest, CelticPageShowsTheTreeOfTheStartUpDate) {
  EXPECT_TRUE(form->Celtic.MemoTree->toPlainText().startsWith("Tree Sign - Hazel\nSymbol is - Salmon\n"));
  EXPECT_FALSE(form->Celtic.ImageCeltic->pixmap().isNull());
}

TEST_F(FormTest, GoRedrawsTheCelticPage) {
  EnterLahiriExample();
  form->Data.EditMonth->setText(QStringLiteral("1"));
  form->Data.EditDay->setText(QStringLiteral("1"));
  const QImage before = form->Celtic.ImageCeltic->pixmap().toImage();
  PressGo();
  EXPECT_TRUE(form->Celtic.MemoTree->toPlainText().startsWith("Tree Sign - Birch\n"));
  EXPECT_NE(form->Celtic.ImageCeltic->pixmap().toImage(), before);
}

}  // namespace
}  // namespace orvano::app::testing_support
