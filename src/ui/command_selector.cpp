/*
 * Translates an entry's text on each call; an index outside the list, negative included, throws
 * std::out_of_range.
 */
#include "ui/command_selector.h"

#include <cstddef>

#include <QCoreApplication>

namespace quelmora {

QString commandText(int index) {
    return QCoreApplication::translate("CommandList",
                                       kCommandEntries.at(static_cast<std::size_t>(index)).text);
}

}  // namespace quelmora
