// Small factories for the window's controls, placed by pixel position the
// way the window's layout is given: left, top, width, height within the parent.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace orvano::app {

constexpr int kEditHeight = 22;
// A report-list column without a width of its own.
constexpr int kDefaultColumnWidth = 50;

// The name (and, when given, the description) that assistive tools read out.
void NameForAssistiveTools(QWidget* control, const QString& name,
                           const QString& description = QString());

// A label sized to its text, at (left, top).
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top);
// A word-wrapped label `width` wide, as high as its wrapped text.
QLabel* MakeWrappedLabel(QWidget* parent, const QString& text, int left, int top, int width);
QLineEdit* MakeEdit(QWidget* parent, int left, int top, int width);
QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width,
                        int height);

// A read-only memo with the arrow cursor; `verticalScrollBar` keeps one shown.
QPlainTextEdit* MakeMemo(QWidget* parent, bool verticalScrollBar);

// A list in report view: one row per item, a caption cell and sub-items.
// The columns take the headings and, in the same order, the widths.
QTreeWidget* MakeReportList(QWidget* parent, const QStringList& headings,
                            std::initializer_list<int> widths);
// Replaces the list's rows: each row the caption cell and the sub-items.
void FillReportList(QTreeWidget* list, const QList<QStringList>& rows);

// A picture: the SVG resource drawn at the label's size.
QLabel* MakePicture(QWidget* parent, const QString& svgResource, int left, int top, int width,
                    int height);

}  // namespace orvano::app
