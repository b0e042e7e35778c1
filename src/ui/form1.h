#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QImage>
#include <QString>
#include <QWidget>

#include "data/axis_scales.h"
#include "data/exclusion.h"
#include "data/point_table.h"
#include "render/drawing_cache.h"
#include "render/plot_style.h"
#include "render/raster_surface.h"
#include "render/render_settings.h"
#include "ui/command_line.h"
#include "ui/command_selector.h"
#include "ui/file_loader.h"
#include "ui/file_watch.h"
#include "ui/mouse_wheel.h"
#include "ui/plot_export.h"
#include "ui/save_chooser.h"
#include "ui/window_load.h"
#include "view/colour_scale.h"
#include "view/view_state.h"

class QCheckBox;
class QCloseEvent;
class QHelpEvent;
class QComboBox;
class QLabel;
class QLineEdit;

namespace quelmora {

class ColourBar;
class FailureReporter;
class FileChooser;
class HelpWindow;
class PlotWidget;

/// The program's only window: a shell that wires its controls to the one point table, view,
/// palette and plot image it owns. It opens at the size of its twip layout (with a larger plot
/// when the start options ask for one) and can be resized, maximised and shown full screen
/// (F11): the plot takes the room, the controls under it keep their place below it, and the
/// view follows the plot's size (resizePlot). The controls carry their numbered names as
/// object names (Picture1, Picture3, Label3_0..Label3_10, Check1, Text1, Combo1, Label1).
/// Every drawing of the plot goes into the image, which Picture1 shows as it stands, drawn at
/// Picture1's device pixel ratio (drawing_scale.h) and again when that changes. Ctrl+S saves the
/// plot as a PNG of the plot's size; the wheel over Picture1 scales the view. Files load on the
/// loader thread (window_load.h) while the window goes on; what a load brings changes the window's
/// state on the window's own thread, in the slot its end calls. Its dialogs work the same way: a
/// handler shows one and returns, and what follows the answer runs when the answer comes.
class Form1 final : public QWidget {
    Q_OBJECT

public:
    enum class StartOutcome {
        Ready,  ///< the first file is drawn; the window may be shown
        Ended,  ///< the user cancelled the open dialog; the program ends
    };
    Q_ENUM(StartOutcome)

    /// Which of the window's questions is open. While one is, the commands that would ask
    /// another (ファイル, Ctrl+O, Ctrl+S) do nothing.
    enum class Asking {
        Nothing,   ///< no question of the window is open
        DataFile,  ///< the open dialog
        SaveFile,  ///< the save dialog
        Replace,   ///< whether an existing file may be replaced by the save
        Failure,   ///< a reason why a file could not be loaded or saved
    };
    Q_ENUM(Asking)

    /// How a load of the window ended.
    enum class LoadOutcome {
        Drawn,      ///< the file is shown
        Refused,    ///< the file could not be used; the reason was reported
        Cancelled,  ///< the user stopped it
    };
    Q_ENUM(LoadOutcome)

    /// The controls as the load sequence leaves them before asking for a file: caption
    /// "Quelmora", Label1 "Label1", Check1 checked, Text1 "0" and enabled. @p currentFile is the
    /// program's CurrentFile, which the load sequence and "ファイル" set; it must outlive the
    /// window.
    Form1(QString& currentFile, FileChooser& chooser, FailureReporter& reporter,
          QWidget* parent = nullptr);

    /// The load sequence: start view from @p options, palette, colour bar, command list, the
    /// exclusion controls from @p options; then CurrentFile = options.file or else the open
    /// dialog's choice, and File_Draw(CurrentFile). A file that fails to load is reported and
    /// the open dialog asks again; a cancelled dialog ends the program. Returns once the dialog
    /// is shown or the first load has started; loadSequenceEnded() tells how it ended. The first
    /// load takes over @p headStart, when given, if it reads the same request; otherwise it is
    /// abandoned.
    void runLoadSequence(const StartOptions& options, LoadHeadStart* headStart = nullptr);

    /// Starts loading @p flname with the exclusion setting of Check1 and Text1 and returns; once
    /// the file is read the caption is set and the plot drawn. A failure is reported and leaves
    /// the table, plot, labels and caption as they were, and so does a cancel: a load that takes
    /// long shows its progress with a Cancel button. A load still running is replaced by this one.
    /// CurrentFile is not changed. loadEnded() tells how the load ended.
    void File_Draw(const QString& flname);

    /// Whether a load runs (Loading) or not (Idle).
    [[nodiscard]] WindowLoad::State loadState() const { return m_load.state(); }

    /// Which question of the window is open.
    [[nodiscard]] Asking asking() const { return m_asking; }

    /// Asks for a data file with the open dialog and returns; @p chosen then receives the path,
    /// empty when the user cancels.
    void getReadFileName(std::function<void(const QString& path)> chosen);

    /// Replaces the save dialog (a DialogSaveChooser until then) by @p chooser, which must outlive
    /// the window.
    void setSaveChooser(SaveChooser& chooser) { m_saveChooser = &chooser; }
    /// Replaces the file loader (a RegularFileLoader until then) by @p loader, which must outlive
    /// the window.
    void setFileLoader(FileLoader& loader) { m_loader = &loader; }

    /// The Ctrl+S action: asks where to save, proposing the shown data file's folder and base name
    /// with .png, and writes the plot there as a PNG of the plot's size, as Picture1 shows it. The
    /// shown data file, under any name, and a link to a file not named .png are refused
    /// (saveRefusal) and reported; replacing an existing file is asked first, naming the file a
    /// link leads to, and a No brings the dialog back. A failed write is reported and leaves no
    /// file. Does nothing before a file is drawn, while another question is open, or when the user
    /// cancels. Returns while the dialog is open; the rest follows its answer.
    void savePlot();

    /// Runs the command of @p entry and, unless it ended the program, draws the plot again.
    /// "ファイル" returns while its dialog is open and draws once it is answered; while another
    /// question is open it does nothing.
    void runCommand(const CommandEntry& entry);

    /// The Ctrl+O action: asks for a data file as "ファイル" does and, unless the user cancels,
    /// loads it at once; once it is drawn it is the current file. A cancelled dialog, a refused
    /// file and a cancelled load leave the current file as it was. Returns while the dialog is
    /// open; does nothing while another question is open.
    void openAndDraw();

    /// The A key: switches between each axis spanning the cube and one scale for all
    /// (Aspect), and draws again.
    void switchAspect();
    /// How the plot is drawn besides the view: the aspect and the ticks.
    [[nodiscard]] const RenderSettings& renderSettings() const { return m_renderSettings; }
    /// The Ctrl+C action: puts the plot on the clipboard as an image, exactly the picture Ctrl+S
    /// writes (the plot's size, device pixel ratio 1, labels included). Does nothing before a file
    /// is drawn.
    void copyPlot();
    /// The Ctrl+Shift+C action: puts on the clipboard the command line that draws the view shown
    /// again (viewCommandLine of shownViewOptions). Does nothing before a file is drawn.
    void copyViewCommand();
    /// The options that start the view shown: its view, the exclusion its table was loaded with,
    /// the label mode, the scaling and the render settings, and the shown data file by its
    /// absolute path.
    [[nodiscard]] StartOptions shownViewOptions() const;
    /// The W key and --watch: while on, the shown data file is read again whenever it changes on
    /// disk (written in place, or replaced by a rename over it), keeping the view and the labels.
    /// A newer change replaces a reload still running; a reload that fails keeps the plot and
    /// shows why on the plot (watchNote), without a message box. A load started by the user is
    /// never replaced by a reload.
    void setWatching(bool on);
    [[nodiscard]] bool watching() const { return m_watching; }

    /// The F1 action: shows the window of the mouse actions, keys and commands, not modal, and
    /// raises it when it is open already.
    void showHelp();
    /// Closes the window and asks the program to end (programEnded); a running load is stopped.
    void endProgram();
    [[nodiscard]] bool hasEnded() const { return m_ended; }

    /// The exclusion setting of Check1 and Text1 that the next load uses.
    [[nodiscard]] Exclusion exclusionSetting() const;
    /// The leading number of Text1's text; 0 when it begins with no number.
    [[nodiscard]] double exclusionValue() const;

    [[nodiscard]] const PointTable& table() const { return m_table; }
    [[nodiscard]] const ViewState& view() const { return m_view; }
    /// How the plot is drawn: the look (L switches it) and the dot size ([ and ]).
    [[nodiscard]] const PlotStyle& style() const { return m_renderSettings.style; }
    /// Switches between the plain and the clear look and draws again; the clear look frames the
    /// view.
    /// Switches every label between its text and its date form (the key T), for later loads too.
    void switchLabels();
    void switchLook();
    /// Makes the dots @p step pixels larger (smaller when negative), within 1..15, and draws
    /// again.
    void changeDotSize(int step);
    /// Toggles full screen.
    void toggleFullScreen();
    /// The image Picture1 shows: the plot at Picture1's drawing scale, with that device pixel
    /// ratio.
    [[nodiscard]] const QImage& plotImage() const { return m_surface.image(); }
    /// The shown plot drawn at @p scale (a drawing scale, drawing_scale.h): the plot's pixels
    /// (640 x 400 unless the plot has grown) of scale x scale device pixels each, with that device
    /// pixel ratio; at Picture1's own scale the image Picture1 shows.
    [[nodiscard]] QImage plotImageAt(double scale);
    /// What the last drawing shows where: the point under the pointer (DrawingCache::pointAt).
    [[nodiscard]] const DrawingCache& drawingCache() const { return m_drawing; }

    /// Points above which a drag draws an evenly spread part of them while its button is held
    /// (dragSubset), so that it keeps turning; every other drawing draws every point.
    static constexpr std::int32_t kDragSubsetFrom = 10000000;
    /// The least number of points that part holds.
    static constexpr std::int32_t kDragSubsetPoints = 2000000;
    /// Sets those two numbers (kDragSubsetFrom and kDragSubsetPoints to start).
    void setDragSubset(std::int32_t from, std::int32_t points);
    /// Whether the plot shows a drag's part of the points rather than every point.
    [[nodiscard]] bool showsDragSubset() const { return m_subsetShown; }

signals:
    /// The program is to end: the window was closed, "終了", or a cancelled open dialog.
    void programEnded();
    /// The load sequence has ended: its first file is drawn, or the program ends.
    void loadSequenceEnded(quelmora::Form1::StartOutcome outcome);
    /// The load started last (by File_Draw, Ctrl+O or the load sequence) has ended; a load
    /// replaced by a newer one or stopped by a close ends silently.
    void loadEnded(quelmora::Form1::LoadOutcome outcome);

protected:
    /// Answers tooltip requests of the plot (the point under the pointer) and of the colour bar
    /// (the z value under the pointer).
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// A close during a load stops the load; a close always ends the program.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Why a file is loaded, which decides what follows its end.
    enum class LoadPurpose {
        Draw,   ///< File_Draw: a drop or "再描画"
        Open,   ///< Ctrl+O: drawn, it becomes the current file
        Start,  ///< the load sequence: refused or cancelled, the open dialog asks again
        Watch,  ///< the shown file changed on disk: a failure is shown on the plot, not reported
    };
    /// The load that runs.
    struct PendingLoad {
        QString file;
        QString shownName;
        LoadPurpose purpose = LoadPurpose::Draw;
        Exclusion exclusion;
    };

    void startLoad(const QString& flname, LoadPurpose purpose);
    /// Asks which of the @p offered columns make the points of the refused @p load, and reads it
    /// again by them; @p cancelled (when set) follows a Cancel.
    void chooseColumns(const OfferedColumns& offered, const PendingLoad& load,
                       std::function<void()> cancelled);
    /// Shows @p reason; @p seen (when set) follows once the user has closed it.
    void reportFailure(const QString& reason, std::function<void()> seen);
    /// The save dialog, proposing @p proposed; what follows its answer.
    void askSaveFile(const QString& proposed);
    void onSaveChosen(const SaveChoice& choice);
    void writePlot(const SaveChoice& choice);
    void startLoad(const QString& flname, LoadPurpose purpose, const Exclusion& exclusion);
    void onWatchedFileChanged();
    /// The shown data file, unless it is the standard input, which is never watched.
    [[nodiscard]] QString watchedPath() const;
    /// Shows why the last reload of a watched file failed on the plot; an empty @p reason hides it.
    void showWatchFailure(const QString& reason);
    void onLoadFinished();
    /// Makes @p file (or the open dialog's choice when empty) CurrentFile and loads it, as the
    /// load sequence does; ends the program when the dialog is cancelled.
    void startWithFile(const QString& file);
    void createControls();
    /// Sizes Picture1 to the window, moves the controls under it, and makes the view's plot
    /// Picture1's inside; draws again when that changed.
    void layOutPlot();
    /// Places the colour bar's captions: the twip layout's texts and places in the plain look,
    /// z in the file's units centred under its tenths in the clear look.
    void placeCaptions();
    /// In the clear look: frames the view (frameView).
    void frameIfClear();
    /// In the clear look, after a change of @p before's angles: keeps the cube's centre where
    /// it was.
    void keepTurnCentre(const ViewState& before);
    void showPointToolTip(const QHelpEvent& help);
    void fillCommandList();
    /// Jiku then Byoga into the plot image, the status line into Label1, and a repaint.
    void redraw();
    /// Draws the drag's part of the points (kDragSubsetFrom), making it first where needed.
    void redrawDragSubset();
    /// Draws @p table through @p cache into Picture1, with the status line.
    void drawPoints(PointTable& table, DrawingCache& cache);
    void onCommandActivated(int index);
    void onPlotMouseMoved(int buttons, int modifiers, float x, float y);
    void onPlotMousePressed(int button, int modifiers, float x, float y);
    void onPlotMouseReleased();
    void onFileDropped(const QString& path);
    void onPlotWheelTurned(int angleDelta, float x, float y);
    void onPlotKeyPressed(int key, Qt::KeyboardModifiers modifiers);

    QString& m_currentFile;
    FileChooser& m_chooser;
    FailureReporter& m_reporter;

    PointTable m_table;
    ViewState m_view;
    /// The view the load sequence started with, to which Home returns.
    ViewState m_startView;
    /// The clear look frames the view once the first file has given the axis names.
    bool m_framePending = false;
    /// The window's size as the twip layout gives it, the 640 x 400 plot's.
    QSize m_baseSize;
    /// The controls under the plot, with their places in the base layout.
    std::vector<std::pair<QWidget*, QPoint>> m_underPlot;
    /// How labels are shown: with Text, never as dates, whatever each load decides.
    LabelMode m_labelMode = LabelMode::Auto;
    /// The columns chosen for m_columnsFile (--columns), which its reloads keep.
    std::optional<ColumnChoice> m_columns;
    QString m_columnsFile;
    /// The base-10 axes and fixed ranges every load is scaled by.
    AxisScaling m_scaling;
    RenderSettings m_renderSettings;
    ColourScale m_scale;
    RasterSurface m_surface;
    DrawingCache m_drawing;
    /// A drag's part of the points, made once per load (and again when the labels change).
    std::int32_t m_dragSubsetFrom = kDragSubsetFrom;
    std::int32_t m_dragSubsetPoints = kDragSubsetPoints;
    PointTable m_dragSubset;
    bool m_dragSubsetMade = false;
    std::vector<std::int64_t> m_dragSubsetLabels;
    DrawingCache m_dragDrawing;
    bool m_subsetShown = false;
    DialogSaveChooser m_saveDialog{QString::fromLatin1(kPngSuffix)};
    SaveChooser* m_saveChooser = &m_saveDialog;
    RegularFileLoader m_regularLoader;
    FileLoader* m_loader = &m_regularLoader;
    StandardInputLoader m_inputLoader;
    /// Whether the standard input was read: it is read once, at start.
    bool m_inputRead = false;
    /// After the loaders, which its loader thread uses until it ends.
    WindowLoad m_load{this};
    PendingLoad m_pending;
    /// The load begun as the program started, until the load sequence's first load.
    LoadHeadStart* m_headStart = nullptr;
    MouseWheel m_wheel;
    /// The data file whose plot is shown: the last one File_Draw loaded, dropped or not.
    QString m_shownFile;
    /// The exclusion the shown table was loaded with.
    Exclusion m_shownExclusion;
    HelpWindow* m_help = nullptr;
    FileWatch m_watch;
    bool m_watching = false;
    QLabel* m_watchNote = nullptr;

    PlotWidget* m_picture1 = nullptr;
    ColourBar* m_picture3 = nullptr;
    std::array<QLabel*, 11> m_label3{};
    QCheckBox* m_check1 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QComboBox* m_combo1 = nullptr;
    QLabel* m_label1 = nullptr;
    Asking m_asking = Asking::Nothing;
    bool m_ended = false;
};

}  // namespace quelmora
