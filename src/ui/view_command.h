#pragma once

#include <QString>

#include "ui/command_line.h"

namespace quelmora {

/// The program's name as a copied command line starts with it.
inline constexpr char kCommandName[] = "quelmora";

/// Returns @p text as one word of a POSIX shell: unchanged when it holds only characters no
/// shell reads specially, else in single quotes, each quote in it as '\''.
[[nodiscard]] QString shellQuoted(const QString& text);

/// Returns the command line that starts the view of @p options again: the program, the plot size
/// when it is not 640x400, the angles, the origin, the size and the z ratio, then the options
/// that differ from their defaults (--no-aux, --no-exclude or --exclude, --labels, --aspect,
/// --log, --range, --ticks, --look, --dot-size) and the file, each word quoted for a shell. Every
/// number is written in its shortest form that reads back as the same double, so that the command,
/// with --render, draws the same picture.
[[nodiscard]] QString viewCommandLine(const StartOptions& options);

}  // namespace quelmora
