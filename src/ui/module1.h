#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "ui/command_line.h"

class QWidget;

namespace quelmora {

class FailureReporter;
class FileChooser;
class LoadHeadStart;

/// The program module: the current data file and the start routine.
class Module1 {
public:
    /// The data file that "再描画" reads; set at start and by "ファイル", never by a drop.
    QString CurrentFile;

    /// Runs the window: creates Form1, runs its load sequence, shows the window once its first
    /// file is drawn, and handles events until the program ends. Returns the exit code (0).
    /// Needs a QApplication. The first load takes over @p headStart when it reads the same file
    /// in the same way (Form1::runLoadSequence).
    int start(const StartOptions& options, LoadHeadStart* headStart = nullptr);
    /// As start(options), with the chooser and the failure reporter given.
    int start(const StartOptions& options, FileChooser& chooser, FailureReporter& reporter,
              LoadHeadStart* headStart = nullptr);

    /// Shows the modal open dialog over @p owner, offering @p filters (the first preselected),
    /// starting in @p startFolder and accepting only an existing file, and returns at once;
    /// @p chosen then receives the full path of the chosen file, or an empty text when the user
    /// cancels. The open dialog of a normal run.
    static void showOpenDialog(QWidget* owner, const QStringList& filters,
                               const QString& startFolder,
                               std::function<void(const QString& path)> chosen);
};

}  // namespace quelmora
