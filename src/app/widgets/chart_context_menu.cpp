#include "app/widgets/chart_context_menu.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QPrinter>

#include "app/widgets/chart_print.h"
#include "app/platform/message_box.h"
#include "app/platform/remembered_folder.h"
#include "chart/chart_export.h"
#include "chart/rashi_widget.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "ChartContextMenu" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(ChartContextMenu)
};

}  // namespace

namespace {

struct ImageFilter {
  const char* filter;  // translated where shown
  QString suffix;
};

const ImageFilter kImageFilters[] = {
    {QT_TRANSLATE_NOOP("ChartContextMenu", "PNG Image (*.png)"), QStringLiteral("png")},
    {QT_TRANSLATE_NOOP("ChartContextMenu", "SVG Image (*.svg)"), QStringLiteral("svg")},
    {QT_TRANSLATE_NOOP("ChartContextMenu", "PDF Document (*.pdf)"), QStringLiteral("pdf")},
};

}  // namespace

ChartContextMenu::ChartContextMenu(chart::RashiWidget& chart, ImageFileChooser& files,
                                   MessageBox& messages, std::function<void()> printSheet)
    : QObject(&chart), chart_(chart), files_(files), messages_(messages), menu_(new QMenu(&chart)) {
  menu_->addAction(tr("Save image as..."), this, &ChartContextMenu::SaveImageAs);
  menu_->addAction(tr("Copy"), this, &ChartContextMenu::Copy);
  menu_->addAction(tr("Print..."), this, &ChartContextMenu::Print);
  menu_->addAction(tr("Print Chart Sheet..."), this, std::move(printSheet));
  chart_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&chart_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menu_->popup(chart_.mapToGlobal(at)); });
}

void ChartContextMenu::SaveImageAs() {
  const std::optional<QString> path = files_.ChooseImageFile();
  if (!path) return;
  const std::optional<chart::ExportFormat> format = chart::ExportFormatOfPath(*path);
  if (!format) {
    messages_.Show(tr("Please name a .png, .svg or .pdf file."), MessageKind::Error);
    return;
  }
  const std::optional<chart::ChartWriteFailure> failure =
      chart::WriteChartFile(ChartAtWidgetSize(chart_), chart_.palette(), *path, *format);
  if (!failure) return;
  const QString reason = failure->reason.isEmpty() ? PageText::tr("the PNG file could not be saved")
                                                   : failure->reason;
  messages_.Show(PageText::tr("Cannot write %1: %2").arg(*path, reason), MessageKind::Error);
}

void ChartContextMenu::Copy() {
  QApplication::clipboard()->setImage(
      chart::ChartImage(ChartAtWidgetSize(chart_), chart_.palette(), chart_.devicePixelRatioF()));
}

void ChartContextMenu::Print() {
  AskAndPrint(&chart_, tr("Print Chart"), [this](QPrinter& printer) { PrintChart(chart_, printer); });
}

std::optional<QString> QtImageFileChooser::ChooseImageFile() {
  QStringList filters;
  for (const ImageFilter& f : kImageFilters) filters << PageText::tr(f.filter);
  QFileDialog dialog(parent_, QObject::tr("Save image as"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  dialog.setDirectory(RememberedFolder());
  // The suffix follows the chosen format unless the name has one of its own.
  dialog.setDefaultSuffix(kImageFilters[0].suffix);
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
    for (const ImageFilter& f : kImageFilters)
      if (PageText::tr(f.filter) == chosen) dialog.setDefaultSuffix(f.suffix);
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().constFirst();
  RememberFolderOf(path);
  return path;
}

}  // namespace orvano::app
