// The context menu of a chart control: "Save image as..." (PNG, SVG or
// PDF), "Copy" (the picture to the clipboard), "Print..." (this chart) and
// "Print Chart Sheet...". It opens on the right mouse button and on the
// keyboard's menu key alike.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMenu;

namespace orvano::chart {
class RashiWidget;
}

namespace orvano::app {

class MessageBox;

// Asks for the image file to write; nothing when cancelled. The returned
// name carries the suffix of the chosen format.
class ImageFileChooser {
 public:
  virtual ~ImageFileChooser() = default;
  virtual std::optional<QString> ChooseImageFile() = 0;
};

class ChartContextMenu final : public QObject {
  Q_OBJECT

 public:
  // `printSheet` prints the whole chart sheet.
  ChartContextMenu(chart::RashiWidget& chart, ImageFileChooser& files, MessageBox& messages,
                   std::function<void()> printSheet);

  QMenu& Menu() const { return *menu_; }

  void SaveImageAs();
  void Copy();
  void Print();

 private:
  chart::RashiWidget& chart_;
  ImageFileChooser& files_;
  MessageBox& messages_;
  QMenu* menu_;
};

// The file dialog with the three image formats; the last folder is remembered.
class QtImageFileChooser final : public ImageFileChooser {
 public:
  explicit QtImageFileChooser(QWidget* parent) : parent_(parent) {}
  std::optional<QString> ChooseImageFile() override;

 private:
  QWidget* parent_;
};

}  // namespace orvano::app
