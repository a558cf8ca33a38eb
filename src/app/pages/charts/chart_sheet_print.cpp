#include "app/pages/charts/chart_sheet_print.h"

#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTreeWidget>
#include <algorithm>

#include "app/pages/charts/chart_sheet_birth_data.h"
#include "app/window/main_window.h"
#include "app/widgets/radio_group.h"
#include "chart/chart_export.h"
#include "chart/rashi_widget.h"

namespace orvano::app {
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

QStringList BirthDataLinesOf(const TFormOrvano& form) {
  const chart::TRashi& natal = form.Main();
  return BirthDataLines(natal, form.MainChartPlace(),
                        form.rgAyanamsa->Item(static_cast<int>(natal.Ayanamsa()))->text());
}

QStringList MemoLinesOf(const TFormOrvano& form) {
  QStringList lines = form.MemoMain->toPlainText().split(QLatin1Char('\n'));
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

SheetLayout LayOut(const TFormOrvano& form) {
  SheetLayout layout{};
  layout.birthDataTop = kTitlePixels + kGap / 2;
  const int birthDataHeight = kCaptionHeight * static_cast<int>(BirthDataLinesOf(form).size());
  layout.chartsTop = layout.birthDataTop + birthDataHeight + kGap;
  layout.chartsHeight =
      kCaptionHeight + std::max(form.RashiMain->height(), form.RashiDivisional->height());
  layout.memoTop = layout.chartsTop + layout.chartsHeight + kGap;
  const int memoHeight = kCaptionHeight + kLineHeight * static_cast<int>(MemoLinesOf(form).size());
  layout.memoHeight = std::max(memoHeight, ListHeight(*form.ListViewDasa));
  layout.dasaLeft = form.RashiMain->width() + kGap;
  layout.detailsTop = layout.memoTop + layout.memoHeight + kGap;
  const int width = std::max({layout.dasaLeft + std::max(form.RashiDivisional->width(),
                                                         ListWidth(*form.ListViewDasa)),
                              ListWidth(*form.ListViewMain)});
  layout.size = QSize(width, layout.detailsTop + ListHeight(*form.ListViewMain));
  return layout;
}

// Scales the painter so that a drawing of `size` fits the page, centred.
void FitToPage(QPainter& painter, const QPagedPaintDevice& device, QSizeF size) {
  const QSizeF page(device.width(), device.height());
  const double scale = std::min(page.width() / size.width(), page.height() / size.height());
  painter.translate((page.width() - size.width() * scale) / 2.0,
                    (page.height() - size.height() * scale) / 2.0);
  painter.scale(scale, scale);
}

}  // namespace

chart::TRashi& ChartAtWidgetSize(chart::RashiWidget& widget) {
  chart::TRashi& chart = widget.Rashi();
  if (chart.Width() != widget.width() || chart.Height() != widget.height())
    chart.SetSize(widget.width(), widget.height());
  return chart;
}

void PrintChart(chart::RashiWidget& chart, QPagedPaintDevice& device) {
  QPainter painter(&device);
  FitToPage(painter, device, chart.size());
  chart::DrawChartOnWhite(ChartAtWidgetSize(chart), painter, chart.palette());
}

QSize ChartSheetSize(const TFormOrvano& form) { return LayOut(form).size; }

void DrawChartSheet(const TFormOrvano& form, QPainter& painter) {
  const SheetLayout layout = LayOut(form);
  painter.fillRect(QRect(QPoint(0, 0), layout.size), Qt::white);
  painter.setPen(Qt::black);
  painter.setFont(SheetFont(kTitlePixels, true));
  painter.drawText(QRect(0, 0, layout.size.width(), kTitlePixels + 4), Qt::AlignLeft,
                   form.windowTitle());
  painter.setFont(SheetFont(kCaptionPixels));
  int y = layout.birthDataTop;
  for (const QString& line : BirthDataLinesOf(form)) {
    painter.drawText(QRect(0, y, layout.size.width(), kCaptionHeight), Qt::AlignLeft,
                     painter.fontMetrics().elidedText(line, Qt::ElideRight, layout.size.width()));
    y += kCaptionHeight;
  }

  DrawChartWithCaption(painter, *form.RashiMain, QStringLiteral("Natal Chart"),
                       {0, layout.chartsTop});
  DrawChartWithCaption(painter, *form.RashiDivisional, QStringLiteral("Divisional Chart"),
                       {layout.dasaLeft, layout.chartsTop});

  painter.setPen(Qt::black);
  painter.setFont(SheetFont(kCaptionPixels, true));
  painter.drawText(QRect(0, layout.memoTop, layout.dasaLeft, kCaptionHeight), Qt::AlignLeft,
                   QStringLiteral("Details"));
  painter.setFont(MemoFont());
  y = layout.memoTop + kCaptionHeight;
  for (const QString& line : MemoLinesOf(form)) {
    painter.drawText(QRect(0, y, layout.dasaLeft - kGap, kLineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, line);
    y += kLineHeight;
  }
  DrawList(painter, *form.ListViewDasa, QStringLiteral("Vimsottari Dasa"),
           {layout.dasaLeft, layout.memoTop});
  DrawList(painter, *form.ListViewMain, QStringLiteral("Planets"), {0, layout.detailsTop});
}

void PrintChartSheet(const TFormOrvano& form, QPagedPaintDevice& device) {
  QPainter painter(&device);
  FitToPage(painter, device, ChartSheetSize(form));
  DrawChartSheet(form, painter);
}

void AskAndPrint(QWidget* parent, const QString& title,
                 const std::function<void(QPrinter&)>& print) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(title);
  if (dialog.exec() == QDialog::Accepted) print(printer);
}

}  // namespace orvano::app
