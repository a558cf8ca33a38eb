// The "About Orvano" page and the help page that ships with the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUrl>

#include "app/about_page.h"
#include "app/help_page.h"
#include "app/turl.h"
#include "fakes.h"

namespace orvano::app {
namespace {

TEST(AboutPage, HoldsItsTextsAndLinks) {
  QWidget page;
  const AboutPage about = FillAboutPage(page);
  EXPECT_EQ(about.Label19->text(),
            "Orvano for Windows is 32-Bit Windows Application. Compatible with Windows XP, "
            "Windows XP SP3, Windows 2000, Windows 2003, Windows 2008 and Windows 7, 8.");
  EXPECT_EQ(about.Label20->text(), "Release 1.0 Aug 2012");
  EXPECT_EQ(about.Label21->text(), "Disclaimer and Copyright Notice");
  EXPECT_TRUE(about.Label21->font().bold());
  EXPECT_EQ(about.urlhelp->pos(), QPoint(64, 488));
  EXPECT_EQ(about.Label20->pos(), QPoint(96, 504));
  EXPECT_EQ(about.MemoDisclaimer->geometry(), QRect(216, 24, 513, 497));
  EXPECT_TRUE(about.MemoDisclaimer->isReadOnly());
  EXPECT_GT(about.MemoDisclaimer->toPlainText().size(), 2000);
  for (const TURL* link : about.Links) {
    EXPECT_TRUE(IsLinkCaption(link->text())) << link->text().toStdString();
  }
}

TEST(AboutPage, HelpLinkOpensTheShippedHelpPage) {
  QWidget page;
  const AboutPage about = FillAboutPage(page);
  testing_support::RecordingLinkOpener opener;
  about.urlhelp->SetLinkOpener(opener);
  about.urlhelp->OpenLink();
  ASSERT_EQ(opener.opened.size(), 1);
  QFile help(QUrl(opener.opened[0]).toLocalFile());
  ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << opener.opened[0].toStdString();
  EXPECT_TRUE(help.readAll().contains("<title>Orvano Help</title>"));
}

TEST(HelpPage, FirstFolderHoldingThePageWins) {
  QTemporaryDir root;
  const QString empty = root.filePath("empty");
  const QString first = root.filePath("first");
  const QString second = root.filePath("second");
  for (const QString& folder : {empty, first, second}) QDir().mkpath(folder);
  for (const QString& folder : {first, second}) {
    QFile page(folder + "/" + kHelpFileName);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(HelpPageAddress({empty, first, second}),
            QUrl::fromLocalFile(first + "/" + kHelpFileName).toString());
  EXPECT_EQ(HelpPageAddress({empty}), QUrl::fromLocalFile(empty + "/" + kHelpFileName).toString());
}

}  // namespace
}  // namespace orvano::app
