/*
 * Thins a table by merging two ascending index sequences, the stepped points and the sorted
 * labelled ones, then rebuilds the label list in its own order, finding each entry by row because
 * indices shift in the smaller table.
 */
#include "render/drag_subset.h"

#include <algorithm>
#include <vector>

namespace quelmora {

PointTable dragSubset(const PointTable& table, std::int32_t points) {
    PointTable subset;
    subset.Title = table.Title;
    subset.AxisName = table.AxisName;
    subset.DroppedRows = table.DroppedRows;
    subset.OutOfRangeRows = table.OutOfRangeRows;
    // The kept rows may miss the extremes, and narrower bounds would move the points.
    subset.XMax = table.XMax;
    subset.YMax = table.YMax;
    subset.ZMax = table.ZMax;
    subset.XMin = table.XMin;
    subset.YMin = table.YMin;
    subset.ZMin = table.ZMin;
    subset.DateLabels = table.DateLabels;
    const std::int32_t count = std::max(table.Count, 0);
    // With 10 points and 4 asked for, the step is 2 and points 1, 3, 5, 7 and 9 are kept.
    const std::int32_t step = std::max(count / std::max(points, 1), 1);

    std::vector<std::int32_t> labelled;
    for (std::int32_t position = 1; position <= table.LabelCount(); ++position) {
        if (const std::int32_t index = table.LabelList(position); index > 0) {
            labelled.push_back(index);
        }
    }
    std::sort(labelled.begin(), labelled.end());
    subset.reserve(static_cast<std::size_t>(count / step) + labelled.size() + 1, 0);
    const auto append = [&](std::int32_t index) {
        subset.appendRow(table.Row(index), table.Label(index), table.fileX(index),
                         table.fileY(index), table.fileZ(index));
    };
    auto nextLabelled = labelled.begin();
    // A 64-bit index cannot overflow on the last step when count is near the 32-bit limit.
    for (std::int64_t index = 1; index <= count; index += step) {
        for (; nextLabelled != labelled.end() && *nextLabelled < index; ++nextLabelled) {
            append(*nextLabelled);
        }
        // A labelled point on the step is passed over here, as the append below adds it.
        if (nextLabelled != labelled.end() && *nextLabelled == index) {
            ++nextLabelled;
        }
        append(static_cast<std::int32_t>(index));
    }
    for (; nextLabelled != labelled.end(); ++nextLabelled) {
        append(*nextLabelled);
    }
    for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
        if (table.logarithmic(axis)) {
            subset.setLogarithmic(axis);
        }
    }
    for (std::int32_t position = 1; position <= table.LabelCount(); ++position) {
        (void)subset.addLabel(subset.indexOfRow(table.labelRow(position)));
    }
    return subset;
}

}  // namespace quelmora
