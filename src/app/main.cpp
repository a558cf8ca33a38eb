// The program entry: the application with its title and general error
// handler, the main window, and the event loop until the window closes.
#include <QIcon>
#include <QLocale>
#include <QStyleFactory>

#include "app/window/app_icon.h"
#include "app/platform/desktop_colours.h"
#include "app/window/desktop_files.h"
#include "app/platform/error_handler.h"
#include "app/window/main_window.h"
#include "app/platform/message_box.h"
#include "app/platform/remembered_folder.h"
#include "app/platform/ui_language.h"
#include "app/window/glossary.h"
#include "chart/clock.h"
#include "chart/display_names.h"
#include "chart/font_setup.h"

int main(int argc, char** argv) {
  using namespace orvano::app;
  // Fractional desktop scales (125 %, 150 %) are used as they are, not rounded.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QtMessageBox messages;
  OrvanoApplication app(argc, argv, messages);
  // The application title is MainTitle, shown on every message box. It is
  // not made Qt's display name, which some desktops would append to the
  // window caption a second time once GO adds the person's name.
  QApplication::setApplicationName(QStringLiteral("orvano"));
  QApplication::setDesktopFileName(QStringLiteral("orvano"));
  // The window is laid out by the pixel; one style everywhere keeps it so.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  UseColourScheme(DesktopColourScheme());
  QApplication::setWindowIcon(AppIcon());
  orvano::chart::UseMetricCompatibleFonts();
  // The window texts in the remembered language, on a first start the system's.
  InstallUiLanguage(ChosenLanguage(UserSettings(), QLocale::system().name()));
  // The charts draw the bodies' abbreviations in the language's script.
  orvano::chart::SetChartDisplayNames(Glossary::Installed().OfKind(QStringLiteral("abbr:")));

  orvano::chart::SystemClock clock;
  TFormOrvano form(FormServices{clock, messages});
  messages.SetOwner(&form);
  form.RestoreWindowGeometry();
  form.show();
  // A birth-data file named on the command line (a file manager opening an
  // .orv file) is loaded into the boxes as "Open..." does.
  if (const std::optional<QString> file = FileArgument(QApplication::arguments())) {
    RunGuarded(messages, [&form, &file] { OpenBirthFileInForm(form, *file); });
  }
  return QApplication::exec();
}
