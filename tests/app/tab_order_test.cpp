#include <QRadioButton>

#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

// The "Data" page is worked through with the Tab key in this order; the
// ayanamsa group is entered at its items.
TEST_F(FormTest, TabKeyFollowsTheDataPageOrder) {
  TFormOrvano& f = *form;
  QList<QWidget*> expected = {f.EditName, f.EditAddress, f.BtnGoogle, f.EditLat,  f.EditLng,
                              f.EditYear, f.EditMonth,   f.EditDay,   f.EditHour, f.EditMin,
                              f.EditTZ,   f.EditCorr,    f.cbAgree,   f.BtnDisclaimer,
                              f.BtnGo,    f.BtnLoad,     f.BtnSave};
  for (int i = 0; i < f.rgAyanamsa->Count(); ++i) expected << f.rgAyanamsa->Item(i);
  expected << f.BtnHelp;

  // One round of the window's focus chain, from the name box on.
  QList<QWidget*> chain;
  QWidget* w = f.EditName;
  do {
    if (expected.contains(w)) chain << w;
    w = w->nextInFocusChain();
  } while (w != f.EditName);
  EXPECT_EQ(chain, expected);
}

}  // namespace
}  // namespace orvano::app::testing_support
