#pragma once

namespace quelmora {

/// Points the settings Qt's own dialogs keep (the open dialog's history, its last folder) at a
/// place that can never be written, so that a run leaves no settings file behind.
void keepQtSettingsUnwritten();

}  // namespace quelmora
