#include "ui/label_mode.h"

namespace quelmora {

void applyLabelMode(PointTable& table, LabelMode mode) {
    if (mode == LabelMode::Text) {
        table.DateLabels = false;
    }
}

}  // namespace quelmora
