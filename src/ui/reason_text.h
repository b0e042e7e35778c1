#pragma once

#include <QString>

#include "data/message.h"

namespace quelmora {

/// Returns @p message in the interface's language: its template and every nested message
/// translated by the installed translators (as they are when none has them), then filled.
[[nodiscard]] QString reasonText(const Message& message);

}  // namespace quelmora
