// The window's language: the languages the program ships, the one chosen
// (remembered in the settings, or on a first start the system's), and the
// translator that puts it into every window text. Files, the command line
// and the engine's texts stay English whatever is chosen.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

class QSettings;

namespace orvano::app {

struct UiLanguage {
  const char* code;        // "hi": the language part of a locale name
  const char* nativeName;  // the language's name in its own script
};

// English first, then the translated languages.
std::span<const UiLanguage> UiLanguages();

// The remembered language; without one, the system locale's if it is shipped,
// else English.
QString ChosenLanguage(const QSettings& settings, const QString& systemLocaleName);
void RememberLanguage(QSettings& settings, const QString& code);

// Where the compiled translations (orvano_<code>.qm) are looked for: next to
// the program, the installed share folder, the build tree.
QStringList TranslationFolders();

// Loads and installs the window texts of `code` ("en" needs none). Returns
// false when no translation file was found; the window stays English then.
bool InstallUiLanguage(const QString& code, const QStringList& folders = TranslationFolders());
// The language whose texts are installed ("en" before any).
QString InstalledUiLanguage();

}  // namespace orvano::app
