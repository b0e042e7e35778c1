#include "ui/file_chooser.h"

#include "ui/module1.h"

namespace quelmora {

QString DialogFileChooser::chooseFile(QWidget* owner, const QStringList& filters,
                                      const QString& startFolder) {
    return Module1::showOpenDialog(owner, filters, startFolder);
}

}  // namespace quelmora
