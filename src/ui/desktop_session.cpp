#include "ui/desktop_session.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace quelmora {

namespace {

/// A folder below a device, which no one can create: settings there can be neither read nor
/// written.
constexpr char kNoSettingsFolder[] = "/dev/null/quelmora-keeps-no-settings";

}  // namespace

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

void keepQtSettingsUnwritten() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, QString::fromLatin1(kNoSettingsFolder));
        }
    }
}

}  // namespace quelmora
