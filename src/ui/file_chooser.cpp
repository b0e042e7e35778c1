/*
 * Passes the request for a file straight to Module1::showOpenDialog, moving the callback along
 * instead of copying it.
 */
#include "ui/file_chooser.h"

#include <utility>

#include "ui/module1.h"

namespace quelmora {

void DialogFileChooser::chooseFile(QWidget* owner, const QStringList& filters,
                                   const QString& startFolder, Chosen chosen) {
    Module1::showOpenDialog(owner, filters, startFolder, std::move(chosen));
}

}  // namespace quelmora
