#include "app/pages/charts/chart_sheet_print.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTreeWidget>
#include <algorithm>

#include "app/widgets/chart_print.h"
#include "chart/chart_export.h"
#include "chart/rashi_widget.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "ChartSheetPrint" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(ChartSheetPrint)
};

}  // namespace

namespace {

constexpr int kGap = 16;
constexpr int kTitlePixels = 16;
constexpr int kCaptionPixels = 11;
constexpr int kTextPixels = 9;
constexpr int kLineHeight = 12;
constexpr int kCaptionHeight = 16;

QFont SheetFont(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont MemoFont() {
  QFont font(QStringLiteral("Liberation Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(kTextPixels);
  return font;
}

QStringList MemoLinesOf(const ChartSheetContent& sheet) {
  QStringList lines = sheet.MemoText.split(QLatin1Char('\n'));
  while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty()) lines.removeLast();
  return lines;
}

int ListWidth(const QTreeWidget& list) {
  int width = 0;
  for (int c = 0; c < list.columnCount(); ++c) width += list.header()->sectionSize(c);
  return width;
}

int ListHeight(const QTreeWidget& list) {
  return kCaptionHeight + kLineHeight * (1 + list.topLevelItemCount());
}

// A caption, then the list's headings and rows in its own column widths.
void DrawList(QPainter& painter, const QTreeWidget& list, const QString& caption, QPoint at) {
  painter.setFont(SheetFont(kCaptionPixels, true));
  painter.drawText(QRect(at, QSize(ListWidth(list), kCaptionHeight)), Qt::AlignLeft, caption);
  int y = at.y() + kCaptionHeight;
  const auto drawRow = [&](const auto& textOf) {
    int x = at.x();
    for (int c = 0; c < list.columnCount(); ++c) {
      const int width = list.header()->sectionSize(c);
      const QRect cell(x, y, width - 2, kLineHeight);
      painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                       painter.fontMetrics().elidedText(textOf(c), Qt::ElideRight, cell.width()));
      x += width;
    }
    y += kLineHeight;
  };
  painter.setFont(SheetFont(kTextPixels, true));
  drawRow([&list](int c) { return list.headerItem()->text(c); });
  painter.setFont(SheetFont(kTextPixels));
  for (int r = 0; r < list.topLevelItemCount(); ++r)
    drawRow([&list, r](int c) { return list.topLevelItem(r)->text(c); });
}

void DrawChartWithCaption(QPainter& painter, chart::RashiWidget& widget, const QString& caption,
                          QPoint at) {
  painter.setFont(SheetFont(kCaptionPixels, true));
  painter.drawText(QRect(at, QSize(widget.width(), kCaptionHeight)), Qt::AlignLeft, caption);
  painter.save();
  painter.translate(at + QPoint(0, kCaptionHeight));
  chart::DrawChartOnWhite(ChartAtWidgetSize(widget), painter, widget.palette());
  painter.restore();
}

struct SheetLayout {
  int birthDataTop;
  int chartsTop;
  int chartsHeight;
  int memoTop;
  int memoHeight;
  int dasaLeft;
  int detailsTop;
  QSize size;
};

SheetLayout LayOut(const ChartSheetContent& sheet) {
  SheetLayout layout{};
  layout.birthDataTop = kTitlePixels + kGap / 2;
  const int birthDataHeight = kCaptionHeight * static_cast<int>(sheet.BirthData.size());
  layout.chartsTop = layout.birthDataTop + birthDataHeight + kGap;
  layout.chartsHeight =
      kCaptionHeight + std::max(sheet.Natal->height(), sheet.Divisional->height());
  layout.memoTop = layout.chartsTop + layout.chartsHeight + kGap;
  const int memoHeight = kCaptionHeight + kLineHeight * static_cast<int>(MemoLinesOf(sheet).size());
  layout.memoHeight = std::max(memoHeight, ListHeight(*sheet.Dasa));
  layout.dasaLeft = sheet.Natal->width() + kGap;
  layout.detailsTop = layout.memoTop + layout.memoHeight + kGap;
  const int width = std::max({layout.dasaLeft + std::max(sheet.Divisional->width(),
                                                         ListWidth(*sheet.Dasa)),
                              ListWidth(*sheet.Details)});
  layout.size = QSize(width, layout.detailsTop + ListHeight(*sheet.Details));
  return layout;
}

}  // namespace

QSize ChartSheetSize(const ChartSheetContent& sheet) { return LayOut(sheet).size; }

void DrawChartSheet(const ChartSheetContent& sheet, QPainter& painter) {
  const SheetLayout layout = LayOut(sheet);
  painter.fillRect(QRect(QPoint(0, 0), layout.size), Qt::white);
  painter.setPen(Qt::black);
  painter.setFont(SheetFont(kTitlePixels, true));
  painter.drawText(QRect(0, 0, layout.size.width(), kTitlePixels + 4), Qt::AlignLeft,
                   sheet.Title);
  painter.setFont(SheetFont(kCaptionPixels));
  int y = layout.birthDataTop;
  for (const QString& line : sheet.BirthData) {
    painter.drawText(QRect(0, y, layout.size.width(), kCaptionHeight), Qt::AlignLeft,
                     painter.fontMetrics().elidedText(line, Qt::ElideRight, layout.size.width()));
    y += kCaptionHeight;
  }

  DrawChartWithCaption(painter, *sheet.Natal, PageText::tr("Natal Chart"),
                       {0, layout.chartsTop});
  DrawChartWithCaption(painter, *sheet.Divisional, PageText::tr("Divisional Chart"),
                       {layout.dasaLeft, layout.chartsTop});

  painter.setPen(Qt::black);
  painter.setFont(SheetFont(kCaptionPixels, true));
  painter.drawText(QRect(0, layout.memoTop, layout.dasaLeft, kCaptionHeight), Qt::AlignLeft,
                   PageText::tr("Details"));
  painter.setFont(MemoFont());
  y = layout.memoTop + kCaptionHeight;
  for (const QString& line : MemoLinesOf(sheet)) {
    painter.drawText(QRect(0, y, layout.dasaLeft - kGap, kLineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, line);
    y += kLineHeight;
  }
  DrawList(painter, *sheet.Dasa, PageText::tr("Vimsottari Dasa"),
           {layout.dasaLeft, layout.memoTop});
  DrawList(painter, *sheet.Details, PageText::tr("Planets"), {0, layout.detailsTop});
}

void PrintChartSheet(const ChartSheetContent& sheet, QPagedPaintDevice& device) {
  QPainter painter(&device);
  FitToPage(painter, device, ChartSheetSize(sheet));
  DrawChartSheet(sheet, painter);
}

}  // namespace orvano::app
