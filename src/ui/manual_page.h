#pragma once

#include <QList>
#include <QString>

class QCommandLineOption;

namespace quelmora {

/// Returns @p text escaped for roff: backslashes and minus signs as roff writes them, and a
/// line that would begin with a control character ("." or "'") kept as text.
[[nodiscard]] QString roffText(const QString& text);

/// Returns the manual page of the program in roff (the man macros) in the interface's language,
/// made of the same translated texts as --help and the help window: @p description (--help's
/// description), @p options with their values and descriptions (hidden ones left out),
/// @p fileDescription for FILE, the help window's tables, and the exit statuses and locale
/// variables.
[[nodiscard]] QString manualPage(const QString& description,
                                 const QList<QCommandLineOption>& options,
                                 const QString& fileDescription);

}  // namespace quelmora
