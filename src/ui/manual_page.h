#pragma once

#include <QList>
#include <QString>

class QCommandLineOption;

namespace quelmora {

/// Returns @p text, a text of the manual page, in roff: <b>..</b> bold and <i>..</i> italic, a
/// backslash as roff prints one, a line that would begin with a control character ("." or "'")
/// kept as text; every minus sign in bold or italic (options, values) and every one outside
/// that does not join two words ("-90", "--no-aux", not "comma-separated") as roff's minus, and
/// break points between the characters of Japanese text, which has no blanks to break at.
[[nodiscard]] QString roffText(const QString& text);

/// Returns the manual page of the program in roff (the man macros) in the interface's language:
/// the page's own texts (the data format, the mouse, the keys, loading, exit statuses, the
/// environment, examples...), @p options with their values and --help's descriptions (hidden
/// ones left out), @p fileDescription for FILE, and the command list's entries, each with what
/// it does. The window's texts it quotes are the window's own, in the same language.
[[nodiscard]] QString manualPage(const QList<QCommandLineOption>& options,
                                 const QString& fileDescription);

}  // namespace quelmora
