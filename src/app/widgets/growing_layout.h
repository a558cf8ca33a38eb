// A layout that keeps the classic pixel places of a page's controls at the
// page's classic size and shares out any room beyond it: each edge of a
// control moves by its own share of the extra width or height. A chart whose
// right and bottom edges take half the growth grows with the window; a
// button whose edges take none stays where it was. The page never shrinks
// below its classic size: the window scrolls it instead.
#pragma once

#include <QLayout>
#include <QPointer>
#include <QRect>
#include <vector>

namespace orvano::app {

// A page's classic size: the window's default size less the navigation,
// the right panel and the page frame. Pages laid out by the pixel keep
// their places at this size and share out any room beyond it.
inline constexpr QSize kClassicPageSize(739, 692);

// Shares (0 to 1) of the extra width that move a control's left and right
// edges, and of the extra height that move its top and bottom edges.
struct Growth {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// Moves with the page's right edge, its bottom edge or both, keeping its size.
inline constexpr Growth kFollowRight{1, 0, 1, 0};
inline constexpr Growth kFollowBottom{0, 1, 0, 1};
// Takes all the room to the right and below.
inline constexpr Growth kFill{0, 0, 1, 1};

// The place of a control classically at `classic` in a page that is `extra`
// larger than its classic size.
QRect GrownRect(const QRect& classic, const Growth& growth, const QSize& extra);

class GrowingLayout : public QLayout {
 public:
  // Lays out `page`, whose classic size is `classicSize`.
  GrowingLayout(QWidget& page, const QSize& classicSize);

  // Takes every child control of the page at its present geometry as its
  // classic place; the ones not named later keep their place.
  void AdoptChildren();
  // The control's growth; it must be a child taken by AdoptChildren or Place.
  void SetGrowth(QWidget* control, const Growth& growth);
  // A control's classic place (and growth) set or changed.
  void Place(QWidget* control, const QRect& classic, const Growth& growth = {});
  void SetClassicRect(QWidget* control, const QRect& classic);

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  struct Placed {
    QPointer<QWidget> control;
    QRect classic;
    Growth growth;
  };
  Placed* Find(QWidget* control);
  void PlaceAll(const QRect& rect);

  QSize classicSize_;
  std::vector<Placed> placed_;
};

}  // namespace orvano::app
