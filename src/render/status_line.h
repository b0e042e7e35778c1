#pragma once

#include <string>

#include "view/view_state.h"

namespace quelmora {

/// Returns "Sh1=…/Sh2=…/X=…/Y=…/Size=…" with the general number form of Sh1, Sh2, OriginX,
/// OriginY and Size ("Sh1=30/Sh2=30/X=319.5/Y=199.5/Size=190" at start).
[[nodiscard]] std::string statusLine(const ViewState& view);

}  // namespace quelmora
