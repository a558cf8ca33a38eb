#include "app/platform/ui_language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>
#include <algorithm>

namespace orvano::app {
namespace {

const QString kLanguageKey = QStringLiteral("window/language");

constexpr UiLanguage kLanguages[] = {
    {"en", "English"}, {"hi", "हिन्दी"},  {"ta", "தமிழ்"},    {"te", "తెలుగు"},
    {"kn", "ಕನ್ನಡ"},   {"ml", "മലയാളം"}, {"bn", "বাংলা"}, {"mr", "मराठी"},
};

bool IsShipped(const QString& code) {
  return std::any_of(std::begin(kLanguages), std::end(kLanguages),
                     [&code](const UiLanguage& l) { return code == QLatin1StringView(l.code); });
}

QString& Installed() {
  static QString code = QStringLiteral("en");
  return code;
}

}  // namespace

std::span<const UiLanguage> UiLanguages() { return kLanguages; }

QString ChosenLanguage(const QSettings& settings, const QString& systemLocaleName) {
  const QString remembered = settings.value(kLanguageKey).toString();
  if (IsShipped(remembered)) return remembered;
  // "ta_IN", "hi-IN", "mr": the language is the part before the territory.
  const QString system = systemLocaleName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
  return IsShipped(system) ? system : QStringLiteral("en");
}

void RememberLanguage(QSettings& settings, const QString& code) { settings.setValue(kLanguageKey, code); }

QStringList TranslationFolders() {
  const QString programDir = QCoreApplication::applicationDirPath();
  return {programDir + QStringLiteral("/translations"),
          programDir + QStringLiteral("/../share/orvano/translations"),
          QStringLiteral(ORVANO_BUILD_TRANSLATIONS_DIR)};
}

bool InstallUiLanguage(const QString& code, const QStringList& folders) {
  // One translator for the program's life; a second call replaces its texts.
  static QTranslator translator;
  QCoreApplication::removeTranslator(&translator);
  Installed() = QStringLiteral("en");
  if (code == QLatin1StringView("en")) return true;
  for (const QString& folder : folders) {
    if (translator.load(QStringLiteral("orvano_") + code, folder)) {
      QCoreApplication::installTranslator(&translator);
      Installed() = code;
      return true;
    }
  }
  return false;
}

QString InstalledUiLanguage() { return Installed(); }

}  // namespace orvano::app
