// The window's page navigation: one tab for each page of a tab widget (whose
// own one-row tab bar it replaces), in rows that wrap at the width they are
// given, so every page is one click away and no scroll arrows appear. Tab
// stops at the current page's tab only; the arrow keys there, like Ctrl+Tab
// and Ctrl+PgDn elsewhere, walk the pages in order.
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QTabWidget>

namespace orvano::app {

// The pages under PageTabs: a tab widget whose hidden tab bar asks for no room.
class PageStack : public QTabWidget {
  Q_OBJECT

 public:
  using QTabWidget::QTabWidget;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

// One tab, drawn by the style as a tab bar's tab.
class PageTab : public QAbstractButton {
  Q_OBJECT

 public:
  PageTab(const QString& caption, QWidget* parent);
  // As the style spaces a tab bar's tabs.
  QSize sizeHint() const override;
  // With the least room around the caption that keeps it readable.
  QSize CompactSize() const;

 signals:
  // An arrow key asked for the page `step` away.
  void StepAsked(int step);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class PageTabs : public QWidget {
  Q_OBJECT

 public:
  // One tab for each page `pages` holds now, named after its tab text.
  PageTabs(QTabWidget& pages, QWidget* parent);

  int Count() const { return static_cast<int>(tabs_.size()); }
  PageTab* Tab(int index) const { return tabs_.value(index); }
  // The page `step` pages on, round the ends, with the keyboard focus on its tab.
  void Step(int step);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Each tab's place in `width`: one row of tabs as the style spaces them
  // while they fit, else one row of compact tabs, else rows of compact tabs.
  QList<QRect> Places(int width) const;
  void ShowCurrent(int index);

  QTabWidget& pages_;
  QList<PageTab*> tabs_;
};

}  // namespace orvano::app
