#pragma once

#include "ui/command_line.h"

namespace quelmora {

/// Draws options.file's plot, as the window's first drawing would, into a 640 x 400 PNG at
/// options.renderTo, or at options.scale a PNG of 640 x 400 times the scale. Returns 0 on success;
/// 1 when the file cannot be loaded or the PNG cannot be written, with a one-line reason on stderr
/// and no PNG written. Needs a QGuiApplication.
[[nodiscard]] int runHeadlessRender(const StartOptions& options);

}  // namespace quelmora
