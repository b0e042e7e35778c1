/*
 * Reads arbitrary bytes as a data file and returns the first broken rule as a message, or an empty
 * text when none is broken. The leading bytes serve twice: they choose the exclusion, the piece
 * size and the columns, and they stay part of the data that is read. One path reads from memory,
 * whole and then in small pieces; the other writes a file and compares reads of it with the same
 * bytes in memory and with a load into a filled table. Both check the first result on its own,
 * then use it as the reference for the later reads.
 */
#include "reader_promises.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "data/number_text.h"
#include "data/utf8.h"
#include "reading/reader_options.h"

namespace quelmora {

namespace {

// The position of an entry matters: the first input byte picks it by remainder, and an empty input
// takes entry 0. Reordering or adding entries changes the setting a stored input is read with.
constexpr std::array kExclusions{
    Exclusion{true, 0.0}, Exclusion{false, 0.0},    Exclusion{true, 1.0},    Exclusion{true, -1.0},
    Exclusion{true, 0.5}, Exclusion{true, 99999.0}, Exclusion{true, 1e-300}, Exclusion{true, 1e300},
};

// Texts of a table are UTF-8 without NUL characters, which would cut them short when drawn.
bool isText(std::string_view text) {
    return validUtf8Length(text) == text.size() && text.find('\0') == std::string_view::npos;
}

// One axis of a table: which, its name in messages and its decorated name.
struct AxisOf {
    Axis axis;
    const char* name;
    // A reference into the table, so an AxisOf must not outlive the table it was made from.
    const std::string& decoratedName;
};

// The checks build on each other: the slot count comes first because the loop walks the slots, and
// the bounds must be finite before they are compared or written into a message.
std::string brokenAxisPromise(const PointTable& table, const AxisOf& of) {
    const std::string name(of.name);
    const AxisScale scale = table.scale(of.axis);
    const std::span<const double> values = table.fileValues(of.axis);
    // Points are numbered from 1, so slot 0 belongs to no point: a Count of 3 needs 4 slots.
    if (values.size() != static_cast<std::size_t>(table.Count) + 1) {
        return name + " holds " + std::to_string(values.size()) + " slots for Count " +
               std::to_string(table.Count);
    }
    if (!std::isfinite(scale.minimum) || !std::isfinite(scale.maximum)) {
        return name + " bounds are not finite";
    }
    // Leaves before the name check, since the load adds bounds to the axis names only when a row
    // was kept.
    if (table.Count == 0) {
        if (scale.minimum != 0.0 || scale.maximum != 0.0) {
            return name + " has bounds although no row was kept";
        }
        return {};
    }
    // Put together here rather than by boundsText, which the load uses, so a change to that format
    // must be made in both places.
    std::string decoration = "(";
    decoration += numberText(scale.minimum);
    decoration += "-";
    decoration += numberText(scale.maximum);
    decoration += ")";
    if (!of.decoratedName.ends_with(decoration)) {
        return name + " name \"" + of.decoratedName + "\" does not end in " + decoration;
    }
    if (scale.minimum > scale.maximum) {
        return name + " minimum lies above its maximum";
    }
    const bool equalBounds = scale.minimum == scale.maximum;
    bool reachesMinimum = false;
    bool reachesMaximum = false;
    for (std::size_t slot = 1; slot < values.size(); ++slot) {
        const double value = values[slot];
        const double normalised = scale.normalised(value);
        const auto where = [&] {
            return name + "[" + std::to_string(slot) + "] = " + numberText(value);
        };
        // This must come before the range test: comparisons with NaN are false, so a NaN would
        // count as lying within the bounds.
        if (!std::isfinite(value) || !std::isfinite(normalised)) {
            return where() + " is not finite";
        }
        if (value < scale.minimum || value > scale.maximum) {
            return where() + " lies outside its bounds";
        }
        if (equalBounds ? normalised != 0.5 : (normalised < 0.0 || normalised > 1.0)) {
            return where() + " normalises outside 0..1";
        }
        // Exact equality is meant: a bound that was rounded, or that came from a dropped row,
        // matches no slot and is reported below.
        reachesMinimum = reachesMinimum || value == scale.minimum;
        reachesMaximum = reachesMaximum || value == scale.maximum;
    }
    // The bounds are the kept values' own.
    if (!reachesMinimum) {
        return name + " minimum " + numberText(scale.minimum) + " belongs to no kept row";
    }
    if (!reachesMaximum) {
        return name + " maximum " + numberText(scale.maximum) + " belongs to no kept row";
    }
    // Equal bounds are left out because there a value normalises to 0.5, so neither end can give 0
    // or 1.
    if (!equalBounds &&
        (scale.normalised(scale.minimum) != 0.0 || scale.normalised(scale.maximum) != 1.0)) {
        return name + " bounds do not normalise to 0 and 1";
    }
    return {};
}

std::string brokenErrorPromise(const ReadError& error, std::string_view fileName) {
    if (error.message().empty()) {
        return "the failure has no reason";
    }
    if (error.message().find_first_of("\r\n") != std::string::npos) {
        return "the reason spans lines: " + error.message();
    }
    if (!isText(error.message())) {
        return "the reason is not UTF-8";
    }
    if (error.message().find(fileName) == std::string::npos) {
        return "the reason does not name the file: " + error.message();
    }
    return {};
}

// The negative counts are ruled out first, because a negative Count would turn into a huge size
// when brokenAxisPromise compares it with the slots.
std::string brokenTablePromise(const PointTable& table) {
    if (table.Count < 0) {
        return "Count is negative";
    }
    if (table.DroppedRows < 0) {
        return "DroppedRows is negative";
    }
    if (table.MissingRows < 0) {
        return "MissingRows is negative";
    }
    // Row numbers rise by at least one from point to point, so the last is at least Count: rows 1,
    // 2, 5 pass for three points, while a last row of 2 cannot.
    if (table.Count > 0 && table.Row(table.Count) < table.Count) {
        return "fewer rows read than kept";
    }
    // Point 1 is compared with slot 0, so its row must lie above the value held there.
    for (std::int32_t index = 1; index <= table.Count; ++index) {
        if (table.Row(index) <= table.Row(index - 1)) {
            return "the row of point " + std::to_string(index) + " does not follow the one before";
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
        AxisOf{Axis::X, "X", table.AxisName[0]},
        AxisOf{Axis::Y, "Y", table.AxisName[1]},
        AxisOf{Axis::Z, "Z", table.AxisName[2]},
    };
    for (const AxisOf& axis : axes) {
        std::string broken = brokenAxisPromise(table, axis);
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
    // For example, an input that starts with the character 1 (byte 49) gives 49 % 8 = 1, the entry
    // with the exclusion off.
    return kExclusions[static_cast<unsigned char>(bytes.front()) % kExclusions.size()];
}

std::optional<ColumnChoice> columnsForInput(std::string_view bytes) {
    // Most inputs are read as data files of four items a point; a third as ordinary CSV files.
    constexpr std::array<const char*, 4> kChoices{"1,2,3,4", "-,2,3,4", "y,x,1,3", "4,3,6,2"};
    // A third byte of 51 is divisible by 3, and 51 / 3 = 17 leaves 1 of 4, the choice without a
    // label column. Byte 49 leaves a remainder of 1 and gives no choice, as do inputs under three
    // bytes.
    if (bytes.size() < 3 || static_cast<unsigned char>(bytes[2]) % 3U != 0) {
        return std::nullopt;
    }
    return parseColumnChoice(
        kChoices[(static_cast<unsigned char>(bytes[2]) / 3U) % kChoices.size()]);
}

std::string brokenPromise(const ReadResult& result, std::string_view fileName) {
    if (!result) {
        return brokenErrorPromise(result.error(), fileName);
    }
    return brokenTablePromise(result.value());
}

std::string differences(const ReadResult& result, const ReadResult& expected) {
    // Comes first so that below both results are of one kind, and error() or value() may be taken
    // from both after testing one.
    if (static_cast<bool>(result) != static_cast<bool>(expected)) {
        return "one read gives a table, the other a reason";
    }
    if (!result) {
        const ReadError& error = result.error();
        const ReadError& other = expected.error();
        // The kind counts too, so the two reasons shown can be the same text when only the kinds
        // differ.
        if (error.message() != other.message() || error.kind != other.kind) {
            return "the reasons differ: " + error.message() + " / " + other.message();
        }
        return {};
    }
    if (!(result.value() == expected.value())) {
        return "the tables differ";
    }
    return {};
}

std::string brokenReaderPromise(std::string_view bytes) {
    const Exclusion exclusion = exclusionForInput(bytes);
    const std::optional<ColumnChoice> columns = columnsForInput(bytes);
    const ReadResult result =
        readPointText(bytes, kCheckedFileName, exclusion, ReaderOptions{}, columns);
    // Only the whole read is checked against the promises; the split read then has to equal it.
    std::string broken = brokenPromise(result, kCheckedFileName);
    if (!broken.empty()) {
        return broken;
    }
    // Pieces of 1 to 64 bytes, each split among two threads wherever a line ends.
    ReaderOptions split;
    split.threads = 2;
    split.segmentBytes = 1;
    // The added 1 keeps the size above zero: a second byte of 63 gives pieces of 64 bytes, and 64
    // gives pieces of 1.
    split.pieceBytes =
        bytes.size() > 1 ? 1 + static_cast<std::size_t>(static_cast<unsigned char>(bytes[1]) % 64U)
                         : 1;
    broken = differences(readPointText(bytes, kCheckedFileName, exclusion, split, columns), result);
    return broken.empty() ? broken : "a split read: " + broken;
}

std::string brokenFilePromise(std::string_view bytes, const std::filesystem::path& path) {
    {
        // The block ends the stream's life, which closes the file before it is read back. Binary
        // mode keeps line ends as given, and truncation removes what an earlier, longer input left
        // at the path.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            return "the file could not be written";
        }
    }
    // The same text readPointFile puts in its reasons; the read from memory gets it too, so that
    // whole messages can be compared.
    const std::string fileName = path.string();
    const Exclusion exclusion = exclusionForInput(bytes);
    const std::optional<ColumnChoice> columns = columnsForInput(bytes);
    const ReadResult fromFile =
        readPointFile(path, exclusion, FileKinds::RegularOnly, nullptr, ReaderOptions{}, columns);
    std::string broken = brokenPromise(fromFile, fileName);
    if (!broken.empty()) {
        return broken;
    }
    // The same bytes in memory read alike, the name aside.
    ReadResult fromText = readPointText(bytes, fileName, exclusion, ReaderOptions{}, columns);
    broken = differences(fromFile, fromText);
    if (!broken.empty()) {
        return "the file and its bytes: " + broken;
    }
    broken = differences(
        readPointFile(path, exclusion, FileKinds::AnyReadable, nullptr, ReaderOptions{}, columns),
        fromFile);
    if (!broken.empty()) {
        return "a read for the command line: " + broken;
    }

    if (columns) {
        return "";  // loadPointFile reads data files of four items a point only
    }
    // A table that shows a file, with a label, as the window's does.
    PointTable table;
    table.appendRow(2, "shown", 1.0, 2.0, 3.0);
    // Point 2 has data row 5, so the check after the load can tell a label kept by row from one
    // kept by point number.
    table.appendRow(5, "labelled", 4.0, 5.0, 6.0);
    table.addLabel(2);
    const PointTable before = table;
    const auto loaded = loadPointFile(table, path, exclusion, FileKinds::RegularOnly);
    if (!loaded) {
        if (!(table == before)) {
            return "a failed load changed the table";
        }
        return loaded.error().message() == fromFile.error().message()
                   ? ""
                   : "the load and the read give other reasons";
    }
    if (table.LabelCount() != 1 || table.labelRow(1) != 5) {
        return "a load lost the label";
    }
    // Built from the copy that already has the label, so the comparison covers what takeData does
    // with labels as well as the new data. The text result is moved from here and must not be used
    // afterwards.
    PointTable expected = before;
    expected.takeData(std::move(fromText).value());
    return table == expected ? "" : "the loaded table is not the one read";
}

}  // namespace quelmora
