#pragma once

#include <QList>
#include <QString>

class QCommandLineOption;

namespace quelmora {

/// Returns @p text escaped for roff: backslashes and minus signs as roff writes them, and a
/// line that would begin with a control character ("." or "'") kept as text.
[[nodiscard]] QString roffText(const QString& text);

/// Returns the manual page of the program in roff (the man macros) in the interface's language:
/// the page's own texts (the data format, the mouse, the keys, loading, exit statuses, the
/// environment, examples...), @p options with their values and --help's descriptions (hidden
/// ones left out), @p fileDescription for FILE, and the command list's entries, each with what
/// it does. The window's texts it quotes are the window's own, in the same language.
[[nodiscard]] QString manualPage(const QList<QCommandLineOption>& options,
                                 const QString& fileDescription);

}  // namespace quelmora
