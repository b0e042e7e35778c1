#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QLocale;

namespace quelmora {

/// The language of the original interface, and the one of every locale that names none (C,
/// POSIX, an empty locale).
inline constexpr char kOriginalLanguage[] = "ja";
/// The language of every locale whose language has no translation of its own.
inline constexpr char kFallbackLanguage[] = "en";

/// Returns the languages the interface has a translation for ("en", "ja"), as the program's
/// translation catalogues name them, sorted.
[[nodiscard]] QStringList interfaceLanguages();

/// Returns the interface language for the locale's languages @p uiLanguages in order of
/// preference (as QLocale::uiLanguages gives them: "de-DE", "en", "C"), of the translated
/// languages @p available: the first whose language has a translation, Japanese for "C" or
/// "POSIX" met first or for no language at all, English otherwise.
[[nodiscard]] QString chooseInterfaceLanguage(const QStringList& uiLanguages,
                                              const QStringList& available);

/// Returns the value of the last --lang in @p arguments (program name first) before a lone
/// "--", as "--lang en" or "--lang=en", or an empty text when none is given. The command line's
/// parse checks the value.
[[nodiscard]] QString requestedLanguage(const QStringList& arguments);

/// Installs Qt's own translations for @p locale (from Qt's translations folder), so that Qt's
/// dialogs, their buttons and its command-line parser speak that language. Returns whether a
/// catalogue was found.
bool installQtTranslations(QCoreApplication& application, const QLocale& locale);

/// Installs the program's translation for @p language (one of interfaceLanguages()), and Qt's
/// own translations of that language for its dialogs and its command-line parser, into
/// @p application. Returns whether the program's translation was installed.
bool installInterfaceLanguage(QCoreApplication& application, const QString& language);

/// Chooses the interface language for @p requested (the --lang value, or empty: the system
/// locale's languages decide) and installs it into @p application; returns the language.
QString installInterfaceLanguageFor(QCoreApplication& application, const QString& requested);

}  // namespace quelmora
