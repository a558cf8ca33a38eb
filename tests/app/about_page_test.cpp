// The "About Orvano" page and the help page that ships with the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUrl>
#include <string>
#include <vector>

#include "app/pages/about/about_page.h"
#include "app/pages/about/about_texts.h"
#include "app/pages/about/help_page.h"
#include "app/widgets/turl.h"
#include "fakes.h"

namespace orvano::app {
namespace {

TEST(AboutPage, HoldsItsTextsAndLinks) {
  QWidget page;
  const AboutPage about = FillAboutPage(page);
  EXPECT_EQ(about.Label19->text(),
            "This edition of Orvano is a Linux desktop program. It runs on Debian 12 and similar "
            "systems with Qt 6, under X11 or Wayland, in light and dark colour schemes.");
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

// The disclaimer's copyright sentences agree with the licence of LICENSE and
// the package, GPL-3.0-or-later, and keep the warning about astrology.
TEST(AboutPage, TheCopyrightNoticeGrantsWhatTheLicenceGrants) {
  const std::string text = DisclaimerText().toStdString();
  EXPECT_NE(text.find("GNU General Public License"), std::string::npos);
  EXPECT_NE(text.find("either version 3 of the License, or (at your option) any later version"), std::string::npos);
  EXPECT_NE(text.find("(GPL-3.0-or-later)"), std::string::npos);
  for (const char* refused : {"All rights reserved", "rights reserved", "You may not sell", "bundle it with"})
    EXPECT_EQ(text.find(refused), std::string::npos) << refused;
  EXPECT_NE(text.find("Astrology is a traditional art of interpretation, not an established science"),
            std::string::npos);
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

// Every link on the page is drawn as a link and opens the shipped help page,
// or one of its sections.
TEST(AboutPage, EveryLinkLooksLikeALinkAndOpensWhatExists) {
  QWidget page;
  const AboutPage about = FillAboutPage(page);
  page.grab();  // the labels take their look at their first paint
  testing_support::RecordingLinkOpener opener;
  std::vector<TURL*> links(about.Links.begin(), about.Links.end());
  links.push_back(about.urlhelp);
  QStringList sections;
  for (TURL* link : links) {
    const std::string caption = link->text().toStdString();
    EXPECT_TRUE(link->IsLink()) << caption;
    EXPECT_TRUE(link->font().underline()) << caption;
    EXPECT_EQ(link->palette().color(QPalette::WindowText), link->LinkColor()) << caption;
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << caption;

    link->SetLinkOpener(opener);
    opener.opened.clear();
    link->OpenLink();
    ASSERT_EQ(opener.opened.size(), 1) << caption;
    const QUrl address(opener.opened[0]);
    QFile help(address.toLocalFile());
    ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << caption;
    const QByteArray html = help.readAll();
    if (address.hasFragment()) {
      EXPECT_TRUE(html.contains("id=\"" + address.fragment().toUtf8() + "\"")) << caption;
      sections << address.fragment();
    }
  }
  sections.removeDuplicates();
  EXPECT_EQ(sections.size(), 5) << "each of the five links opens its own section";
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
