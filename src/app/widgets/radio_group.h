// A captioned group of radio buttons laid out in columns, filled column by
// column, with one selected item index. The Tab key stops at the selected
// item only. A choice made without a click (a screen reader's Toggle
// action) counts as a click.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace orvano::app {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

  int ItemIndex() const;
  // Selects an item without emitting Clicked.
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const;
  int Count() const;

 signals:
  // The user chose an item; ItemIndex() already holds it.
  void Clicked();

 private:
  void KeepTabStopOnChoice();
  void ItemToggled(bool checked);

  QButtonGroup* buttons_;
  // While a click runs (its Clicked follows) or SetItemIndex chooses.
  bool clickUnderway_ = false;
  bool choosingQuietly_ = false;
};

}  // namespace orvano::app
