/*
 * Turns raw exclusion input into a setting.
 */
#include "data/exclusion.h"

#include "data/leading_number.h"

namespace quelmora {

Exclusion exclusionFrom(bool enabled, std::string_view valueText) {
    // The value is parsed even while disabled.
    return {enabled, leadingNumber(valueText)};
}

}  // namespace quelmora
