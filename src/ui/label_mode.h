#pragma once

#include "data/point_table.h"

namespace quelmora {

/// How point labels are shown.
enum class LabelMode {
    Auto,  ///< as dates when the first label reads as one (the load decides DateLabels)
    Text,  ///< every label as its text, DateLabels off
    Date,  ///< every label that reads as a date in its date form (the key T), DateLabels on
};

/// Applies @p mode to a freshly loaded @p table: with LabelMode::Text its labels are never shown
/// as dates, whatever the load decided; with LabelMode::Date they are; with LabelMode::Auto the
/// load's decision stands.
void applyLabelMode(PointTable& table, LabelMode mode);

}  // namespace quelmora
