#pragma once

#include "ui/command_line.h"

namespace quelmora {

/// Draws options.file's plot, as the window's first drawing would, into a 640 x 400 PNG at
/// options.renderTo ("-": the standard output), at options.scale a PNG of 640 x 400 times the
/// scale, with the legend strip below it when options.legend is set. Returns 0 on success (after
/// the kept and dropped row counts on stdout when options.stats is set); 1 when the file cannot
/// be loaded or the PNG cannot be written, with a one-line reason on stderr and no PNG written.
/// Needs a QGuiApplication. The file is read on another thread while the fonts load; the PNG is
/// the one the one-thread render gives.
[[nodiscard]] int runHeadlessRender(const StartOptions& options);

}  // namespace quelmora
