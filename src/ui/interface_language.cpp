/*
 * Decides which language the interface speaks and installs the translators for it. The available
 * languages are read from the names of the embedded catalogues; a requested language among them
 * wins, otherwise the system locale's list decides through chooseInterfaceLanguage(). Installed
 * translators are children of the application, which frees them.
 */
#include "ui/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quelmora {

namespace {

/// Where the build embeds the program's translation catalogues, quelmora_<language>.qm.
constexpr char kCatalogueFolder[] = ":/i18n";
// The prefix and suffix serve both cataloguePath(), which builds a name, and interfaceLanguages(),
// which takes one apart, so the two agree.
constexpr char kCataloguePrefix[] = "quelmora_";
constexpr char kCatalogueSuffix[] = ".qm";

[[nodiscard]] QString cataloguePath(const QString& language) {
    return QStringLiteral("%1/%2%3%4")
        .arg(QLatin1StringView(kCatalogueFolder), QLatin1StringView(kCataloguePrefix), language,
             QLatin1StringView(kCatalogueSuffix));
}

/// Whether @p name names no language: the C locale and its POSIX alias, or nothing.
[[nodiscard]] bool namesNoLanguage(const QString& name) {
    // The two prefix tests catch these locales with a character set added, such as "C.UTF-8".
    return name.isEmpty() || name == QLatin1StringView("C") || name == QLatin1StringView("POSIX") ||
           name.startsWith(QLatin1StringView("C.")) || name.startsWith(QLatin1StringView("POSIX."));
}

}  // namespace

QStringList interfaceLanguages() {
    const QString prefix = QLatin1StringView(kCataloguePrefix);
    const QString suffix = QLatin1StringView(kCatalogueSuffix);
    QStringList languages;
    const QStringList names = QDir(QLatin1StringView(kCatalogueFolder))
                                  .entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files);
    for (const QString& name : names) {
        // For "quelmora_en.qm" this takes 14 - 9 - 3 = 2 characters from position 9, which is
        // "en".
        languages.append(name.mid(prefix.size(), name.size() - prefix.size() - suffix.size()));
    }
    languages.sort();
    return languages;
}

QString chooseInterfaceLanguage(const QStringList& uiLanguages, const QStringList& available) {
    for (const QString& name : uiLanguages) {
        if (namesNoLanguage(name)) {
            return QString::fromLatin1(kOriginalLanguage);
        }
        const QLocale locale(name);
        // QLocale turns a name it cannot read into the C locale. Such a name is passed over here,
        // as the real C and POSIX names were handled above.
        if (locale.language() == QLocale::C) {
            continue;
        }
        if (QString language = QLocale::languageToCode(locale.language());
            available.contains(language)) {
            return language;
        }
    }
    return uiLanguages.isEmpty() ? QString::fromLatin1(kOriginalLanguage)
                                 : QString::fromLatin1(kFallbackLanguage);
}

QString requestedLanguage(const QStringList& arguments) {
    const QString option = QStringLiteral("--lang");
    QString value;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1StringView("--")) {
            break;
        }
        if (argument == option && i + 1 < arguments.size()) {
            // The following argument is consumed as the value, even when it is "--". A later
            // --lang overwrites the value, so "--lang en --lang=ja" gives "ja", and a --lang that
            // ends the line is ignored.
            value = arguments.at(++i);
        } else if (argument.startsWith(option + QLatin1Char('='))) {
            value = argument.mid(option.size() + 1);
        }
    }
    return value;
}

bool installQtTranslations(QCoreApplication& application, const QLocale& locale) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

bool installInterfaceLanguage(QCoreApplication& application, const QString& language) {
    // Qt's own texts first: the translator installed last is asked first, so the program's
    // own texts win.
    installQtTranslations(application, QLocale(language));
    auto* translator = new QTranslator(&application);
    // Qt's own catalogue does not count for the result; only the program's does.
    if (!translator->load(cataloguePath(language))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QString installInterfaceLanguageFor(QCoreApplication& application, const QString& requested) {
    const QStringList available = interfaceLanguages();
    // An empty request is not among the catalogues' languages, so it falls through to the system
    // locale, as an unknown one does.
    QString language = available.contains(requested)
                           ? requested
                           : chooseInterfaceLanguage(QLocale::system().uiLanguages(), available);
    installInterfaceLanguage(application, language);
    return language;
}

}  // namespace quelmora
