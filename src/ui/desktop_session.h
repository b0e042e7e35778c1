#pragma once

#include <QLocale>

class QCoreApplication;

namespace quelmora {

/// Installs Qt's own translations for @p locale (from Qt's translations folder), so that Qt's
/// dialogs and their buttons speak the user's language. Returns whether a catalogue was found.
bool installQtTranslations(QCoreApplication& application, const QLocale& locale);

/// Points the settings Qt's own dialogs keep (the open dialog's history, its last folder) at a
/// place that can never be written, so that a run leaves no settings file behind.
void keepQtSettingsUnwritten();

}  // namespace quelmora
