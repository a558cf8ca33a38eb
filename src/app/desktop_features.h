// What makes the window a Linux desktop citizen, added to a built window:
// the offline atlas at the address box with the line naming the zone used,
// the charts' context menus (export, copy, print), the keyboard shortcuts,
// opening dropped .orv files, and charts that keep their own colours on a
// dark desktop.
#pragma once

#include <QObject>
#include <memory>

class QLabel;

namespace orvano::app {

class AddressAtlas;
class MessageBox;
class QtImageFileChooser;
class TFormOrvano;

class DesktopFeatures final : public QObject {
  Q_OBJECT

 public:
  DesktopFeatures(TFormOrvano& form, MessageBox& messages);
  ~DesktopFeatures() override;

  AddressAtlas& Atlas() const { return *atlas_; }
  // The line under the zone boxes that names the zone the atlas used.
  QLabel& ZoneLine() const { return *zoneLine_; }
  // Shows the print dialog and prints the chart sheet.
  void PrintChartSheetAsked();

 private:
  TFormOrvano& form_;
  QLabel* zoneLine_;
  AddressAtlas* atlas_;
  std::unique_ptr<QtImageFileChooser> imageFiles_;
};

// Adds the features to the window; they live as long as it does.
DesktopFeatures& AttachDesktopFeatures(TFormOrvano& form, MessageBox& messages);

}  // namespace orvano::app
