#pragma once

#include <future>
#include <optional>

#include "data/data_reader.h"
#include "data/point_table.h"
#include "ui/command_line.h"

namespace quelmora {

/// A data file read for a headless render: the table, or why it could not be read.
struct RenderTable {
    PointTable table;
    std::optional<ReadError> error;
};

/// Starts reading options.file on a worker thread of its own, with options' exclusion; the
/// reading needs no Qt, so it may start before the application object exists.
[[nodiscard]] std::future<RenderTable> startRenderLoad(const StartOptions& options);

/// Draws options.file's plot, as the window's first drawing would, into a 640 x 400 PNG at
/// options.renderTo ("-": the standard output), at options.scale a PNG of 640 x 400 times the
/// scale, with the legend strip below it when options.legend is set. Returns 0 on success (after
/// the kept and dropped row counts on stdout when options.stats is set); 1 when the file cannot
/// be loaded or the PNG cannot be written, with a one-line reason on stderr and no PNG written.
/// Needs a QGuiApplication.
[[nodiscard]] int runHeadlessRender(const StartOptions& options);

/// As runHeadlessRender(options), with the data file read by @p loading (startRenderLoad of the
/// same options). The fonts are loaded while the file is read; the PNG is the one the
/// one-thread render gives.
[[nodiscard]] int runHeadlessRender(const StartOptions& options, std::future<RenderTable> loading);

}  // namespace quelmora
