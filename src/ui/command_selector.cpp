#include "ui/command_selector.h"

#include <cstddef>

namespace quelmora {

QString commandText(int index) {
    return QString::fromUtf8(kCommandEntries.at(static_cast<std::size_t>(index)).text);
}

}  // namespace quelmora
