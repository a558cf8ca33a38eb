#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include "chart/rashi_widget.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

// The "Data" page is worked through with the Tab key in this order; the
// ayanamsa, ephemeris and node groups are entered at their items.
TEST_F(FormTest, TabKeyFollowsTheDataPageOrder) {
  TFormOrvano& f = *form;
  QList<QWidget*> expected = {f.Data.EditName, f.Data.EditAddress, f.Data.BtnGoogle, f.Data.EditLat,  f.Data.EditLng,
                              f.Data.EditYear, f.Data.EditMonth,   f.Data.EditDay,   f.Data.EditHour, f.Data.EditMin,
                              f.Data.EditTZ,   f.Data.EditCorr,    f.Data.cbAgree,   f.Data.BtnDisclaimer,
                              f.Data.BtnGo,    f.Data.BtnLoad,     f.Data.BtnSave};
  for (const RadioGroup* group : {f.Data.rgAyanamsa, f.Data.Ephemeris.rgEphemeris, f.Data.Ephemeris.rgNode})
    for (int i = 0; i < group->Count(); ++i) expected << group->Item(i);
  expected << f.Data.BtnHelp;

  // One round of the window's focus chain, from the name box on.
  QList<QWidget*> chain;
  QWidget* w = f.Data.EditName;
  do {
    if (expected.contains(w)) chain << w;
    w = w->nextInFocusChain();
  } while (w != f.Data.EditName);
  EXPECT_EQ(chain, expected);
}

// Tab enters each radio group at its ticked item, whichever that is, so
// Space there keeps the choice; the next Tab leaves the group.
TEST_F(FormTest, TabEntersEachRadioGroupAtItsTickedItem) {
  TFormOrvano& f = *form;
  f.show();
  QApplication::setActiveWindow(&f);
  f.Data.rgAyanamsa->SetItemIndex(2);
  f.Panel.RadioGroupAspects->SetItemIndex(7);
  f.Data.Ephemeris.rgEphemeris->Item(1)->click();  // Precise: the node group answers too
  const struct {
    RadioGroup* group;
    QWidget* before;  // the control Tab leaves to enter the group
  } cases[] = {{f.Data.rgAyanamsa, f.Data.BtnSave},
               {f.Data.Ephemeris.rgEphemeris, f.Data.rgAyanamsa->Item(2)},
               {f.Data.Ephemeris.rgNode, f.Data.Ephemeris.rgEphemeris->Item(1)},
               {f.Panel.RadioGroupStyle, f.Data.RashiFront},
               {f.Panel.RadioGroupAspects, f.Panel.RadioGroupStyle->Item(1)},
               {f.Panel.RadioGroupChart, f.Panel.RadioGroupAspects->Item(7)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group->title().toStdString());
    const int chosen = c.group->ItemIndex();
    c.before->setFocus(Qt::TabFocusReason);
    // The right panel follows the page's controls; a few stops may lie between.
    for (int presses = 0; presses < 4 && !c.group->isAncestorOf(QApplication::focusWidget()); ++presses)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), c.group->Item(chosen));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(c.group->ItemIndex(), chosen);
  }
}

}  // namespace
}  // namespace orvano::app::testing_support
