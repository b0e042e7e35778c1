/*
 * Forces DateLabels off or on; Auto matches neither branch and changes nothing.
 */
#include "ui/label_mode.h"

namespace quelmora {

void applyLabelMode(PointTable& table, LabelMode mode) {
    if (mode == LabelMode::Text) {
        table.DateLabels = false;
    } else if (mode == LabelMode::Date) {
        table.DateLabels = true;
    }
}

}  // namespace quelmora
