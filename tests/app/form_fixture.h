// A window built on test doubles: a clock fixed at a known instant, a
// message box, file chooser, web service and link opener that record, and a
// settings file of its own.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "app/window/main_window.h"
#include "app/widgets/radio_group.h"
#include "fakes.h"
#include "qt_environment.h"

namespace orvano::app::testing_support {

// Wednesday 15 August 2012, 13:05:42.317 UTC: 09:05 daylight time in the fixed zone.
inline chart::UtcInstant StartUpInstant() {
  using namespace std::chrono;
  return sys_days{2012y / August / 15} + hours{13} + minutes{5} + seconds{42} +
         milliseconds{317};
}

class FormTest : public testing::Test {
 protected:
  void SetUp() override {
    clock.now = StartUpInstant();
    ApplicationMessages().shown.clear();
    form = std::make_unique<TFormOrvano>(FormServices{clock, messages, &files, &http, &links, &settings});
  }

  // The worked example: 1947-08-15 00:00, zone 5.5, 28.6 N, 77.2 E, Lahiri.
  void EnterLahiriExample() {
    form->Data.EditName->setText(QStringLiteral("Example"));
    form->Data.EditLat->setText(QStringLiteral("28.6"));
    form->Data.EditLng->setText(QStringLiteral("77.2"));
    form->Data.EditYear->setText(QStringLiteral("1947"));
    form->Data.EditMonth->setText(QStringLiteral("8"));
    form->Data.EditDay->setText(QStringLiteral("15"));
    form->Data.EditHour->setText(QStringLiteral("0"));
    form->Data.EditMin->setText(QStringLiteral("0"));
    form->Data.EditTZ->setText(QStringLiteral("5.5"));
    form->Data.EditCorr->setText(QStringLiteral("0.0"));
    form->Data.rgAyanamsa->SetItemIndex(2);
  }

  // The groom of the Match page's examples: 1950-01-26 10:15, zone 5.5, 28.6 N, 77.2 E, Lahiri.
  void EnterExampleGroom() {
    MatchPage& m = form->Match;
    m.EditYear->setText(QStringLiteral("1950"));
    m.EditMonth->setText(QStringLiteral("1"));
    m.EditDay->setText(QStringLiteral("26"));
    m.EditHour->setText(QStringLiteral("10"));
    m.EditMin->setText(QStringLiteral("15"));
    m.EditTZ->setText(QStringLiteral("5.5"));
    m.EditCorr->setText(QStringLiteral("0"));
    m.EditLat->setText(QStringLiteral("28.6"));
    m.EditLng->setText(QStringLiteral("77.2"));
    m.ComboAyanamsa->setCurrentIndex(2);
  }

  // Accepts the disclaimer and presses GO, as a person would.
  void PressGo() {
    if (!form->Data.cbAgree->isChecked()) form->Data.cbAgree->click();
    form->Data.BtnGo->click();
  }

  // Each test starts from an empty settings file of its own.
  QTemporaryDir settingsFolder;
  QSettings settings{settingsFolder.filePath(QStringLiteral("orvano.ini")), QSettings::IniFormat};
  FakeClock clock;
  RecordingMessageBox messages;
  FixedFileChooser files;
  CannedHttp http;
  RecordingLinkOpener links;
  std::unique_ptr<TFormOrvano> form;
};

}  // namespace orvano::app::testing_support
