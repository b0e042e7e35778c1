#pragma once

#include <QLocale>

#include "view/colour_scale.h"

namespace quelmora::test {

/// The locale the window draws its numbers and dates in.
inline const QLocale kJapanese(QLocale::Japanese, QLocale::Japan);

/// The plot's palette, blue through red, as the window fills it.
[[nodiscard]] inline ColourScale palette() {
    ColourScale scale;
    fillPalette(scale);
    return scale;
}

}  // namespace quelmora::test
