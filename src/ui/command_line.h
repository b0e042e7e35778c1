#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "data/axis_scales.h"
#include "data/column_choice.h"
#include "render/render_settings.h"
#include "ui/label_mode.h"
#include "view/view_state.h"

namespace quelmora {

/// The --render target that stands for the standard output.
inline constexpr char kStandardOutputName[] = "-";
/// The FILE that stands for the standard input.
inline constexpr char kStandardInputName[] = "-";
/// How the caption and the reasons name the standard input read as FILE (translated by
/// standardInputCaption).
inline constexpr char kStandardInputCaption[] = QT_TRANSLATE_NOOP("CommandLine", "標準入力");
/// Where the standard input is opened as a file.
inline constexpr char kStandardInputPath[] = "/dev/stdin";

/// Returns how the caption and the reasons name the standard input, in the interface's language.
[[nodiscard]] QString standardInputCaption();

/// Whether @p file is the FILE that stands for the standard input.
[[nodiscard]] inline bool isStandardInputFile(const QString& file) {
    return file == QLatin1StringView(kStandardInputName);
}

/// What the command line asks for, shared by the window and the headless renderer.
struct StartOptions {
    /// false with --no-exclude
    bool excludeEnabled = true;
    /// --exclude VALUE, a whole decimal number (read by the leading-number rule as the box is)
    QString excludeText = QStringLiteral("0");
    /// the start view after --plot-size, --view, --sh1, --sh2, --zratio, --origin, --size and
    /// --no-aux; its plot size is --plot-size's (640 x 400 by default)
    ViewState view;
    /// the data file; empty: ask with the open dialog
    QString file;
    /// --render OUT.png; empty: open the window
    QString renderTo;
    /// --legend: the rendered PNG has the legend strip below the plot
    bool legend = false;
    /// --stats: a render prints the kept and dropped row counts
    bool stats = false;
    /// --columns L,X,Y,Z: the file is an ordinary CSV file of which these columns make the points
    std::optional<ColumnChoice> columns;
    /// --labels auto|text
    LabelMode labels = LabelMode::Auto;
    /// --log and --range: the scaling applied to every loaded table
    AxisScaling scaling;
    /// --aspect and --ticks
    RenderSettings render;
    /// --watch: the window reads the shown file again whenever it changes on disk
    bool watch = false;
    /// --scale S: the drawing scale of the --render picture (drawing_scale.h), 640S x 400S pixels
    double scale = 1.0;
};

enum class ParseOutcome {
    Run,         ///< options are valid; go on
    Exit,        ///< --help or --version was printed; exit 0
    UsageError,  ///< message holds a short usage text; exit 2
};

struct ParsedCommandLine {
    ParseOutcome outcome = ParseOutcome::Run;
    StartOptions options;
    QString message;  ///< text for stdout (Exit) or stderr (UsageError)
};

/// Parses @p arguments (with the program name first) with QCommandLineParser. --plot-size sets
/// the start view of its plot first (the limits of --origin and --size grow with it); --sh1 and
/// --sh2 apply after --view; the caches of the view follow the angles. The --render target is
/// looked at in the file system: it must end in .png unless it is "-" or an existing pipe or
/// device, and it must not be the data file itself (under any name).
[[nodiscard]] ParsedCommandLine parseCommandLine(const QStringList& arguments);

}  // namespace quelmora
