#include "ui/command_selector.h"

#include <cstddef>

namespace quelmora {

QString commandText(int index) {
    return QString::fromUtf8(kCommandEntries.at(static_cast<std::size_t>(index)).text);
}

std::optional<CommandEntry> commandForText(const QString& text) {
    for (const CommandEntry& entry : kCommandEntries) {
        if (text == QString::fromUtf8(entry.text)) {
            return entry;
        }
    }
    return std::nullopt;
}

}  // namespace quelmora
