// Export and print from the window: every chart has the context menu, an
// image saved from it is the chart on the screen, and the chart sheet
// prints on one page.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/widgets/chart_context_menu.h"
#include "app/widgets/chart_print.h"
#include "app/pages/charts/chart_sheet_print.h"
#include "chart/rashi_widget.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

class ChosenImageFile final : public ImageFileChooser {
 public:
  std::optional<QString> ChooseImageFile() override { return fileName; }
  std::optional<QString> fileName;
};

int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pdf = file.readAll();
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"));
}

// The chart's drawing inside its frame; the outermost pixels are the
// background the control leaves to its page.
QRect InnerRect(const QWidget& chart) { return chart.rect().adjusted(2, 2, -2, -2); }

QImage Inside(const QImage& image, const QWidget& chart) {
  return image.convertToFormat(QImage::Format_RGB32).copy(InnerRect(chart));
}

class ChartContextMenuTest : public FormTest {
 protected:
  ChosenImageFile images;
  QTemporaryDir dir;
};

TEST_F(ChartContextMenuTest, EveryChartHasTheMenu) {
  for (chart::RashiWidget* chart :
       {form->Data.RashiFront, form->Charts.RashiMain, form->Charts.RashiTransit, form->Charts.RashiDivisional}) {
    const auto* menu = chart->findChild<ChartContextMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(chart->contextMenuPolicy(), Qt::CustomContextMenu);
    QStringList captions;
    for (const QAction* action : menu->Menu().actions()) captions << action->text();
    EXPECT_EQ(captions, (QStringList{"Save image as...", "Copy", "Print...", "Print Chart Sheet..."}));
  }
}

TEST_F(ChartContextMenuTest, SavedImageIsTheChartOnTheScreen) {
  ChartContextMenu menu(*form->Charts.RashiMain, images, messages, [] {});
  images.fileName = dir.filePath(QStringLiteral("natal.png"));
  menu.SaveImageAs();
  const QImage saved(*images.fileName);
  ASSERT_EQ(saved.size(), form->Charts.RashiMain->size());
  EXPECT_EQ(Inside(saved, *form->Charts.RashiMain), Inside(form->Charts.RashiMain->grab().toImage(), *form->Charts.RashiMain));
  for (const char* name : {"natal.svg", "natal.pdf"}) {
    images.fileName = dir.filePath(QString::fromLatin1(name));
    menu.SaveImageAs();
    EXPECT_TRUE(QFile(*images.fileName).size() > 0) << name;
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ChartContextMenuTest, UnknownFormatOrCancelWritesNothing) {
  ChartContextMenu menu(*form->Charts.RashiMain, images, messages, [] {});
  images.fileName.reset();
  menu.SaveImageAs();
  EXPECT_TRUE(messages.shown.empty());
  images.fileName = dir.filePath(QStringLiteral("natal.bmp"));
  menu.SaveImageAs();
  ASSERT_EQ(messages.shown.size(), 1U);
  EXPECT_EQ(messages.shown.front().text, QStringLiteral("Please name a .png, .svg or .pdf file."));
  EXPECT_FALSE(QFile::exists(*images.fileName));
}

// The message names the file and why it was not written; a PNG that the
// image writer could not save gives no reason of its own.
TEST_F(ChartContextMenuTest, UnwritableFileIsReportedWithItsReason) {
  ChartContextMenu menu(*form->Charts.RashiMain, images, messages, [] {});
  for (const char* name : {"natal.png", "natal.svg", "natal.pdf"}) {
    SCOPED_TRACE(name);
    messages.shown.clear();
    images.fileName = dir.filePath(QStringLiteral("missing/") + QString::fromLatin1(name));
    menu.SaveImageAs();
    ASSERT_EQ(messages.shown.size(), 1U);
    const QString prefix = QStringLiteral("Cannot write %1: ").arg(*images.fileName);
    EXPECT_TRUE(messages.shown.front().text.startsWith(prefix)) << messages.shown.front().text.toStdString();
    EXPECT_GT(messages.shown.front().text.size(), prefix.size());
    EXPECT_EQ(messages.shown.front().kind, MessageKind::Error);
  }
}

TEST_F(ChartContextMenuTest, CopyPutsTheChartOnTheClipboard) {
  ChartContextMenu menu(*form->Charts.RashiTransit, images, messages, [] {});
  menu.Copy();
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_EQ(copied.deviceIndependentSize().toSize(), form->Charts.RashiTransit->size());
}

TEST_F(ChartContextMenuTest, ChartAndSheetEachPrintOnOnePage) {
  EnterLahiriExample();
  PressGo();
  const QSize sheet = ChartSheetSize(form->ChartSheet());
  EXPECT_GE(sheet.width(), form->Charts.RashiMain->width() + form->Charts.RashiDivisional->width());
  EXPECT_GT(sheet.height(), form->Charts.RashiMain->height() + form->Details.ListViewMain->topLevelItemCount() * 10);

  const QString sheetPdf = dir.filePath(QStringLiteral("sheet.pdf"));
  {
    QPdfWriter writer(sheetPdf);
    PrintChartSheet(form->ChartSheet(), writer);
  }
  EXPECT_EQ(PdfPages(sheetPdf), 1);

  const QString chartPdf = dir.filePath(QStringLiteral("chart.pdf"));
  {
    QPdfWriter writer(chartPdf);
    PrintChart(*form->Charts.RashiDivisional, writer);
  }
  EXPECT_EQ(PdfPages(chartPdf), 1);
}

TEST_F(ChartContextMenuTest, SheetShowsTheChartsAsOnTheScreen) {
  const QSize size = ChartSheetSize(form->ChartSheet());
  QImage sheet(size, QImage::Format_RGB32);
  {
    QPainter painter(&sheet);
    DrawChartSheet(form->ChartSheet(), painter);
  }
  const QRect inner = InnerRect(*form->Charts.RashiMain);
  const QImage natal = Inside(form->Charts.RashiMain->grab().toImage(), *form->Charts.RashiMain);
  // The natal chart sits under its caption at the left, pixel for pixel as
  // on the screen.
  bool found = false;
  for (int y = 0; y + inner.bottom() < size.height() && !found; ++y)
    found = sheet.copy(inner.translated(0, y)) == natal;
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace orvano::app::testing_support
