// TURL: a label that shows its caption and, when the caption is a web, mail,
// file-transfer or local file address, draws it as a link (underlined, in LinkColor,
// with the hand cursor). Pressing the left mouse button on it hands the
// caption to the desktop's "open" action, whether or not it looks like a link.
// A caption wider than the label is shown shortened in the middle.
#pragma once

#include <QColor>
#include <QLabel>

#include "app/platform/turl_opener.h"

namespace orvano::app {

// The link rule: the first six characters of the caption, in upper case,
// are "HTTP:/", "MAILTO", "FTP://" or "FILE:/" (the help page that ships with
// the program). ("https://" is not a link by this rule.)
bool IsLinkCaption(const QString& caption);

class TURL : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QColor LinkColor READ LinkColor WRITE SetLinkColor)

 public:
  explicit TURL(QWidget* parent = nullptr);

  // The caption looked like an address at the last paint.
  bool IsLink() const { return isLink_; }
  // The text colour while the caption is not a link: the label's text
  // colour when it was created.
  QColor PlainColor() const { return plainColor_; }
  QColor LinkColor() const { return linkColor_; }
  void SetLinkColor(const QColor& color);

  // Tests hand in an opener of their own; the desktop's by default.
  void SetLinkOpener(LinkOpener& opener) { opener_ = &opener; }
  void OpenLink();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // Font underline, colour and cursor after the caption; a change makes the
  // label paint again, and the second paint finds nothing to change.
  void FollowCaption();

  bool isLink_ = false;
  QColor plainColor_;
  QColor linkColor_ = Qt::blue;
  LinkOpener* opener_;
};

}  // namespace orvano::app
