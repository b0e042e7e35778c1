#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/data_reader.h"

namespace quelmora {

/// The name under which checked inputs are read; every failure reason must carry it.
inline constexpr std::string_view kCheckedFileName = "入力 data.csv";

/// The exclusion setting an input is read with, chosen by its first byte so that every input
/// stays a plain data file: on with 0 (the start setting), off, or on with one of a few values
/// that real files hold (1, -1, 0.5, 99999, a tiny magnitude, a huge one).
[[nodiscard]] Exclusion exclusionForInput(std::string_view bytes);

/// The columns an input is read by, chosen by its third byte: none for two inputs in three (a
/// data file of four items a point), else one of a few choices by number and by name, one
/// without a label column.
[[nodiscard]] std::optional<ColumnChoice> columnsForInput(std::string_view bytes);

/// Returns the first promise of @p result that does not hold, or an empty text. A failure must
/// give one non-empty line of UTF-8 naming @p fileName. A table must hold Count + 1 slots in
/// every point column, finite coordinates in 0..1 (exactly 0.5 where the two bounds are equal)
/// that reach 0 and 1 where the bounds came from the rows, finite bounds with each minimum at
/// most its maximum (or the reset bounds when no row was kept), UTF-8 texts without NUL
/// characters, and axis names ending in their bounds.
[[nodiscard]] std::string brokenPromise(const ReadResult& result, std::string_view fileName);

/// Returns what differs between @p result and @p expected: another kind of result, another
/// reason, or another table; empty when they are the same.
[[nodiscard]] std::string differences(const ReadResult& result, const ReadResult& expected);

/// Reads @p bytes as kCheckedFileName with exclusionForInput(@p bytes) and
/// columnsForInput(@p bytes), and returns
/// brokenPromise of the result, or what differs when the read is split into small pieces among
/// threads (chosen by the input's second byte).
[[nodiscard]] std::string brokenReaderPromise(std::string_view bytes);

/// Writes @p bytes to the file @p path and reads it as the window does (regular files only) and
/// as the command line does, and loads it into a table that shows another file with a label.
/// Returns the first promise that does not hold: those of brokenPromise for the file's name, the
/// result of readPointText on the same bytes (but for the name), a table left untouched by a
/// failed load and one that takes the data and keeps its label after a load that works.
[[nodiscard]] std::string brokenFilePromise(std::string_view bytes,
                                            const std::filesystem::path& path);

}  // namespace quelmora
