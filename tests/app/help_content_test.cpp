// The help page that ships with the program describes the window as it is:
// its shortcuts, its chart menus, its conveniences, and its own links hold.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QShortcut>
#include <QUrl>

#include "app/widgets/chart_context_menu.h"
#include "app/pages/about/help_page.h"
#include "app/window/page_list.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

QString HelpHtml() {
  QFile help(QUrl(HelpPageAddress()).toLocalFile());
  EXPECT_TRUE(help.open(QIODevice::ReadOnly));
  return QString::fromUtf8(help.readAll());
}

TEST(HelpContent, EveryLinkWithinThePageHasItsSection) {
  const QString html = HelpHtml();
  const QRegularExpression internalLink(QStringLiteral("href=\"#([^\"]+)\""));
  int links = 0;
  for (const QRegularExpressionMatch& link : internalLink.globalMatch(html)) {
    ++links;
    EXPECT_TRUE(html.contains("id=\"" + link.captured(1) + "\"")) << link.captured(1).toStdString();
  }
  EXPECT_GT(links, 0);
}

TEST(HelpContent, NamesWhatTheWindowOffers) {
  const QString html = HelpHtml().simplified();
  for (const char* topic :
       {"offline atlas", "zone line", "drop an <code>.orv</code> file", "PNG", "SVG", "PDF",
        "asks before replacing", "dark scheme", "ORVANO_GEOCODER_URL", "ORVANO_GEOCODER_KEY",
        "<kbd>Shift+F10</kbd>", "<kbd>Menu</kbd>", "15 seconds"}) {
    EXPECT_TRUE(html.contains(QString::fromUtf8(topic))) << topic;
  }
  // The Details page shows no house cusps.
  EXPECT_FALSE(html.contains("cusps", Qt::CaseInsensitive));
}

// A page added to the page list needs its section here.
TEST(HelpContent, DescribesEveryPageOfThePageList) {
  const QString html = HelpHtml().simplified();
  for (const PageListEntry& page : PageList()) {
    const QString heading = QStringLiteral("The &ldquo;%1&rdquo; page").arg(QString::fromUtf8(page.caption));
    EXPECT_TRUE(html.contains(heading)) << page.caption;
  }
}

// The controls the pages and the right panel gained, and what is kept
// between runs.
TEST(HelpContent, DescribesTheNewerControlsAndWhatIsRemembered) {
  const QString html = HelpHtml().simplified();
  for (const char* topic : {"Transits for", "More divisions", "Houses", "KP lords", "Ephemeris", "Node",
                            "Precise", "remembered", "window's size"}) {
    EXPECT_TRUE(html.contains(QString::fromUtf8(topic))) << topic;
  }
  EXPECT_FALSE(html.contains(QStringLiteral("nothing is saved at exit")));
}

TEST_F(FormTest, HelpListsEveryShortcutAndChartMenuItem) {
  const QString html = HelpHtml().simplified();
  const QList<QShortcut*> shortcuts = form->findChildren<QShortcut*>();
  EXPECT_FALSE(shortcuts.isEmpty());
  for (const QShortcut* shortcut : shortcuts) {
    // Shift+Tab reaches Qt as Backtab; the key on the keyboard is Tab.
    const QString keys =
        shortcut->key().toString(QKeySequence::PortableText).replace("Backtab", "Tab");
    EXPECT_TRUE(html.contains("<kbd>" + keys + "</kbd>")) << keys.toStdString();
  }
  const QList<ChartContextMenu*> menus = form->findChildren<ChartContextMenu*>();
  ASSERT_FALSE(menus.isEmpty());
  for (const QAction* action : menus.front()->Menu().actions()) {
    EXPECT_TRUE(html.contains(action->text())) << action->text().toStdString();
  }
}

}  // namespace
}  // namespace orvano::app::testing_support
