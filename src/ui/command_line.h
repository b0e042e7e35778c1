#pragma once

#include <QString>
#include <QStringList>

#include "view/view_state.h"

namespace quelmora {

/// What the command line asks for, shared by the window and the headless renderer.
struct StartOptions {
    /// false with --no-exclude
    bool excludeEnabled = true;
    /// --exclude VALUE, read by the leading-number rule
    QString excludeText = QStringLiteral("0");
    /// the start view after --view, --sh1, --sh2, --zratio, --origin, --size and --no-aux
    ViewState view;
    /// the data file; empty: ask with the open dialog
    QString file;
    /// --render OUT.png; empty: open the window
    QString renderTo;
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

/// Parses @p arguments (with the program name first) with QCommandLineParser. --sh1 and --sh2
/// apply after --view; the caches of the view follow the angles.
[[nodiscard]] ParsedCommandLine parseCommandLine(const QStringList& arguments);

}  // namespace quelmora
