#include "app/pages/about/about_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>

#include "app/pages/about/about_logo.h"
#include "app/pages/about/about_texts.h"
#include "app/pages/about/help_page.h"
#include "app/platform/ui_language.h"
#include "app/widgets/growing_layout.h"
#include "app/widgets/keyboard_link.h"
#include "app/widgets/turl.h"

namespace orvano::app {
namespace {

constexpr int kLinkTop = 204;
constexpr int kLinkStep = 34;
// The left column ends before the disclaimer memo.
constexpr int kColumnRight = 212;

QLabel* MakeLabel(QWidget& page, const QString& text, int left, int top) {
  auto* label = new QLabel(text, &page);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QLabel* MakeWrappedLabel(QWidget& page, const QString& text, const QRect& box) {
  auto* label = new QLabel(text, &page);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(box);
  return label;
}

// A link label as the page designs it: Arial 8 points, blue, underlined,
// the hand cursor; at its first paint it follows its caption.
TURL* MakeLink(QWidget& page, const QString& address, int left, int top) {
  auto* link = new TURL(&page);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(8);
  font.setUnderline(true);
  link->setFont(font);
  QPalette blue = link->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  link->setPalette(blue);
  link->setCursor(Qt::PointingHandCursor);
  link->setText(address);
  link->setToolTip(address);
  link->move(left, top);
  link->adjustSize();
  link->resize(std::min(link->width(), kColumnRight - left), link->height());
  return link;
}

// The texts of this file, in the "AboutPage" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(AboutPage)
};

// Under the release: the language list, the installed language chosen.
void AddLanguageChoice(QWidget& page, AboutPage& about) {
  about.LabelLanguage = MakeLabel(page, PageText::tr("Language:"), 8, 540);
  about.ComboLanguage = new QComboBox(&page);
  about.ComboLanguage->setObjectName(QStringLiteral("ComboLanguage"));
  for (const UiLanguage& language : UiLanguages())
    about.ComboLanguage->addItem(QString::fromUtf8(language.nativeName), QString::fromLatin1(language.code));
  about.ComboLanguage->setCurrentIndex(std::max(0, about.ComboLanguage->findData(InstalledUiLanguage())));
  about.ComboLanguage->setGeometry(8, 558, 200, 24);
  about.ComboLanguage->setAccessibleName(PageText::tr("Language"));
  about.LabelLanguageNote =
      MakeWrappedLabel(page,
                       PageText::tr("A new language takes effect at the next start.") + u' ' +
                           PageText::tr("The help page is in English for now."),
                       QRect(8, 586, 200, 64));
}

}  // namespace

AboutPage FillAboutPage(QWidget& page) {
  AboutPage about;
  about.ImageLogo = new QLabel(&page);
  about.ImageLogo->setPixmap(OrvanoLogo());
  about.ImageLogo->setGeometry(8, 8, kLogoWidth, kLogoHeight);

  for (std::size_t i = 0; i < AboutLinks().size(); ++i) {
    const AboutLink& link = AboutLinks()[i];
    const int top = kLinkTop + kLinkStep * static_cast<int>(i);
    about.LinkCaptions[i] = MakeWrappedLabel(page, link.Caption, QRect(8, top, 58, 30));
    about.Links[i] = MakeLink(page, HelpSectionAddress(link.Section), 68, top);
  }

  about.Label19 = MakeWrappedLabel(page, CompatibilityText(), QRect(8, 376, 200, 100));
  about.urlhelp = MakeLink(page, HelpPageAddress(), 64, 488);
  about.Label20 = MakeLabel(page, ReleaseText(), 96, 504);

  about.Label21 = MakeLabel(page, DisclaimerTitle(), 216, 8);
  QFont bold = about.Label21->font();
  bold.setBold(true);
  about.Label21->setFont(bold);
  about.Label21->adjustSize();

  about.MemoDisclaimer = new QPlainTextEdit(&page);
  about.MemoDisclaimer->setGeometry(216, 24, 513, 497);
  about.MemoDisclaimer->setReadOnly(true);
  about.MemoDisclaimer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  about.MemoDisclaimer->viewport()->setCursor(Qt::ArrowCursor);
  about.MemoDisclaimer->setPlainText(DisclaimerText());
  // A caret that moves line by line, for the keyboard alone.
  about.MemoDisclaimer->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                Qt::TextSelectableByKeyboard);
  for (TURL* link : about.Links) MakeLinkKeyboardReachable(*link);
  MakeLinkKeyboardReachable(*about.urlhelp);
  AddLanguageChoice(page, about);
  about.ImageLogo->setAccessibleName(PageText::tr("Orvano logo"));
  about.MemoDisclaimer->setAccessibleName(PageText::tr("Disclaimer and Copyright Notice"));
  auto* layout = new GrowingLayout(page, kClassicPageSize);
  layout->AdoptChildren();
  layout->SetGrowth(about.MemoDisclaimer, kFill);
  return about;
}

}  // namespace orvano::app
