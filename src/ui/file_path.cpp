#include "ui/file_path.h"

#include <QFile>

namespace quelmora {

std::filesystem::path localFilePath(const QString& name) {
    return {QFile::encodeName(name).toStdString()};
}

}  // namespace quelmora
