#include "app/pages/celtic/celtic_page.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

#include "app/pages/celtic/celtic_description.h"
#include "app/pages/celtic/celtic_tree.h"
#include "app/widgets/form_widgets.h"
#include "app/widgets/growing_layout.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "CelticPage" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(CelticPage)
};

}  // namespace


CelticPage BuildCelticPage(QWidget& page) {
  CelticPage p;
  p.Picture = NewCelticPicture();
  p.ImageCeltic = new QLabel(&page);
  p.ImageCeltic->setGeometry(8, 8, kCelticPictureSize, kCelticPictureSize);
  p.ImageCeltic->setPixmap(QPixmap::fromImage(p.Picture));

  p.Image1 = MakePicture(&page, QStringLiteral(":/orvano/trees.svg"), 528, 8, 201, 73);
  p.MemoTree = MakeMemo(&page, false);
  p.MemoTree->setGeometry(528, 88, 201, 433);
  p.MemoTree->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  p.MemoTree->setPlainText(QStringLiteral("MemoTree"));
  // A caret that moves line by line, for the keyboard alone.
  p.MemoTree->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  p.ImageCeltic->setAccessibleName(PageText::tr("Celtic wheel"));
  p.Image1->setAccessibleName(PageText::tr("Celtic tree picture"));
  p.MemoTree->setAccessibleName(PageText::tr("Tree sign"));
  // The wheel is drawn at its one size; the description takes the room.
  auto* layout = new GrowingLayout(page, kClassicPageSize);
  layout->AdoptChildren();
  layout->SetGrowth(p.MemoTree, kFill);
  return p;
}

void CelticPage::Show(const BodyLongitudes& bodyLongitude, const QString& year,
                      const QString& month, const QString& day) {
  DrawCelticPicture(Picture, bodyLongitude);
  ImageCeltic->setPixmap(QPixmap::fromImage(Picture));
  const int tree = TreeIndexOfTexts(year, month, day);
  ImageCeltic->setAccessibleDescription(CelticWheelDescription(bodyLongitude, tree));
  MemoTree->clear();
  for (const QString& line : TreeMemoLines(tree)) MemoTree->appendPlainText(line);
  MemoTree->moveCursor(QTextCursor::Start);
}

}  // namespace orvano::app
