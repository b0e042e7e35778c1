#include "ui/desktop_session.h"

#include <QSettings>

namespace quelmora {

namespace {

/// A folder below a device, which no one can create: settings there can be neither read nor
/// written.
constexpr char kNoSettingsFolder[] = "/dev/null/quelmora-keeps-no-settings";

}  // namespace

void keepQtSettingsUnwritten() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, QString::fromLatin1(kNoSettingsFolder));
        }
    }
}

}  // namespace quelmora
