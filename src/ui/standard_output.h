#pragma once

#include <QByteArray>
#include <QString>

#include "ui/write_result.h"

namespace quelmora {

/// Opens each of the standard descriptors 0, 1 and 2 that the program was started without on
/// /dev/null, read-only: no file the program opens later takes its number (a PNG or the data file
/// would otherwise be written as the standard output), and a write into it fails with EBADF.
/// Called first in main, before any other thread starts.
void holdClosedStandardStreams();

/// Whether the file name @p path (as the user gave it) names the standard output, by way of
/// /dev/stdout, /dev/fd/1 or /proc/self/fd/1 or a link to one of them, while it is one that
/// holdClosedStandardStreams held: what is written there would otherwise go into /dev/null.
[[nodiscard]] bool namesClosedStandardOutput(const QString& path);

/// The reason a write into the standard output failed with the error number @p error: that it
/// is closed for EBADF (see holdClosedStandardStreams), the system's own text otherwise ("No
/// space left on device").
[[nodiscard]] QString standardOutputReason(int error);

/// Writes @p text to the standard output and flushes it; a failure is its reason
/// (standardOutputReason).
[[nodiscard]] WriteResult<QString> printToStandardOutput(const QByteArray& text);

/// The line (without its end) that says the standard output could not be written for @p reason.
[[nodiscard]] QByteArray standardOutputFailure(const QString& reason);

}  // namespace quelmora
