#pragma once

#include "data/result.h"

namespace quelmora {

/// The outcome of a write: success, or the @p Failure that says why it failed; the one result
/// shape a load has too. It reads the right way round: `if (!written) report(written.error());`.
template <typename Failure>
using WriteResult = Result<void, Failure>;

}  // namespace quelmora
