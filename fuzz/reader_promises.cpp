#include "reader_promises.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "data/number_text.h"
#include "data/text_encoding.h"

namespace quelmora {

namespace {

constexpr std::array kExclusions{
    Exclusion{true, 0.0}, Exclusion{false, 0.0},    Exclusion{true, 1.0},    Exclusion{true, -1.0},
    Exclusion{true, 0.5}, Exclusion{true, 99999.0}, Exclusion{true, 1e-300}, Exclusion{true, 1e300},
};

// Texts of a table are UTF-8 without NUL characters, which would cut them short when drawn.
bool isText(std::string_view text) {
    return validUtf8Length(text) == text.size() && text.find('\0') == std::string_view::npos;
}

// One axis: its normalised column, its bounds and its decorated name.
struct Axis {
    const char* name;
    const std::vector<double>& values;
    double minimum;
    double maximum;
    const std::string& decoratedName;
};

std::string brokenAxisPromise(const Axis& axis, std::int32_t count) {
    const std::string name(axis.name);
    if (axis.values.size() != static_cast<std::size_t>(count) + 1) {
        return name + " holds " + std::to_string(axis.values.size()) + " slots for Count " +
               std::to_string(count);
    }
    if (!std::isfinite(axis.minimum) || !std::isfinite(axis.maximum)) {
        return name + " bounds are not finite";
    }
    // The bounds start at 0 and 99999 and only widen.
    if (axis.maximum < 0.0 || axis.minimum > 99999.0) {
        return name + " bounds lie inside their start values";
    }
    std::string decoration = "(";
    decoration += numberText(axis.minimum);
    decoration += "-";
    decoration += numberText(axis.maximum);
    decoration += ")";
    if (!axis.decoratedName.ends_with(decoration)) {
        return name + " name \"" + axis.decoratedName + "\" does not end in " + decoration;
    }
    if (count == 0) {
        if (axis.minimum != 99999.0 || axis.maximum != 0.0) {
            return name + " bounds moved although no row was kept";
        }
        return {};
    }
    if (axis.minimum > axis.maximum) {
        return name + " minimum lies above its maximum";
    }
    const bool equalBounds = axis.minimum == axis.maximum;
    bool reachesZero = false;
    bool reachesOne = false;
    for (std::size_t slot = 1; slot < axis.values.size(); ++slot) {
        const double value = axis.values[slot];
        const std::string where = name + "[" + std::to_string(slot) + "] = " + numberText(value);
        if (!std::isfinite(value)) {
            return where + " is not finite";
        }
        if (equalBounds ? value != 0.5 : (value < 0.0 || value > 1.0)) {
            return where + " lies outside its range";
        }
        reachesZero = reachesZero || value == 0.0;
        reachesOne = reachesOne || value == 1.0;
    }
    // A minimum below 99999 and a maximum above 0 were taken from a kept row, whose normalised
    // value is then exactly 0 or 1.
    if (!equalBounds && axis.minimum < 99999.0 && !reachesZero) {
        return name + " minimum " + numberText(axis.minimum) + " belongs to no kept row";
    }
    if (!equalBounds && axis.maximum > 0.0 && !reachesOne) {
        return name + " maximum " + numberText(axis.maximum) + " belongs to no kept row";
    }
    return {};
}

std::string brokenErrorPromise(const ReadError& error, std::string_view fileName) {
    if (error.message.empty()) {
        return "the failure has no reason";
    }
    if (error.message.find_first_of("\r\n") != std::string::npos) {
        return "the reason spans lines: " + error.message;
    }
    if (!isText(error.message)) {
        return "the reason is not UTF-8";
    }
    if (error.message.find(fileName) == std::string::npos) {
        return "the reason does not name the file: " + error.message;
    }
    return {};
}

std::string brokenTablePromise(const PointTable& table) {
    if (table.Count < 0) {
        return "Count is negative";
    }
    for (const std::vector<double>* column : {&table.ScreenX, &table.ScreenY}) {
        if (column->size() != static_cast<std::size_t>(table.Count) + 1) {
            return "a screen column holds " + std::to_string(column->size()) + " slots for Count " +
                   std::to_string(table.Count);
        }
    }
    if (!isText(table.Title)) {
        return "the title is not UTF-8 text";
    }
    for (const std::string& name : table.AxisName) {
        if (!isText(name)) {
            return "an axis name is not UTF-8 text";
        }
    }
    for (std::int32_t index = 1; index <= table.Count; ++index) {
        if (!isText(table.Label(index))) {
            return "label " + std::to_string(index) + " is not UTF-8 text";
        }
    }
    const std::array axes{
        Axis{"X", table.X, table.XMin, table.XMax, table.AxisName[0]},
        Axis{"Y", table.Y, table.YMin, table.YMax, table.AxisName[1]},
        Axis{"Z", table.Z, table.ZMin, table.ZMax, table.AxisName[2]},
    };
    for (const Axis& axis : axes) {
        std::string broken = brokenAxisPromise(axis, table.Count);
        if (!broken.empty()) {
            return broken;
        }
    }
    return {};
}

}  // namespace

Exclusion exclusionForInput(std::string_view bytes) {
    if (bytes.empty()) {
        return kExclusions[0];
    }
    return kExclusions[static_cast<unsigned char>(bytes.front()) % kExclusions.size()];
}

std::string brokenPromise(const ReadResult& result, std::string_view fileName) {
    if (const auto* error = std::get_if<ReadError>(&result)) {
        return brokenErrorPromise(*error, fileName);
    }
    return brokenTablePromise(std::get<PointTable>(result));
}

std::string brokenReaderPromise(std::string_view bytes) {
    return brokenPromise(readPointText(bytes, kCheckedFileName, exclusionForInput(bytes)),
                         kCheckedFileName);
}

}  // namespace quelmora
