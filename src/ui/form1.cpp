/*
 * Runs the plot window: it builds the controls from a twip layout, loads data files through m_load
 * and draws the points of m_table into m_surface, which the plot widget shows. A load starts in
 * startLoad(), which notes it in m_pending, and ends in onLoadFinished(), which replaces the table
 * and redraws. Mouse, wheel, key and command handlers change m_view or m_renderSettings first and
 * draw afterwards, by redraw() or, in drags of large tables, redrawDragSubset(). m_asking records
 * the question that is open, and m_ended stops callbacks that arrive after the window has ended.
 */
#include "ui/form1.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QShortcut>
#include <QToolTip>

#include "data/data_reader.h"
#include "data/exclusion.h"
#include "render/clear_look.h"
#include "render/drag_subset.h"
#include "render/drawing_scale.h"
#include "render/legend.h"
#include "render/plot_renderer.h"
#include "ui/colour_bar.h"
#include "ui/column_dialog.h"
#include "ui/command_list.h"
#include "ui/failure_reporter.h"
#include "ui/file_chooser.h"
#include "ui/file_path.h"
#include "ui/help_window.h"
#include "ui/kept_rows.h"
#include "ui/label_mode.h"
#include "ui/mouse_drag.h"
#include "ui/mouse_state.h"
#include "ui/plot_export.h"
#include "ui/plot_keys.h"
#include "ui/plot_widget.h"
#include "ui/point_pick.h"
#include "ui/point_tooltip.h"
#include "ui/reason_text.h"
#include "ui/view_command.h"
#include "ui/window_caption.h"
#include "view/framing.h"

namespace quelmora {

namespace {

/// The layout is given in twips, 15 to a pixel.
constexpr int kTwipsPerPixel = 15;

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

// The layout's values are multiples of 15, so the integer division loses nothing: kPicture1
// becomes 644 by 404 pixels at (0, 3).
[[nodiscard]] constexpr QRect toPixels(const TwipRect& twips) {
    return {twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel, twips.width / kTwipsPerPixel,
            twips.height / kTwipsPerPixel};
}

// The window's place and its inside; every control below lies within it.
constexpr TwipRect kForm1{5115, 2475, 9660, 7290};
constexpr TwipRect kPicture1{0, 45, 9660, 6060};
constexpr TwipRect kPicture3{150, 6150, 9360, 390};
constexpr TwipRect kCheck1{5175, 6825, 1065, 315};
constexpr TwipRect kText1{6225, 6900, 690, 315};
constexpr TwipRect kCombo1{7320, 6825, 2250, 300};
constexpr TwipRect kLabel1{150, 7020, 495, 180};

struct ScaleCaption {
    const char* text;
    int left;  ///< twips
    int top;   ///< twips
};

// The scale captions under the colour bar, at the tenths of its width; they size themselves.
constexpr std::array<ScaleCaption, 11> kLabel3{{
    {"0", 75, 6570},
    {".1", 915, 6585},
    {".2", 1845, 6585},
    {".3", 2745, 6585},
    {".4", 3660, 6585},
    {".5", 4665, 6585},
    {".6", 5640, 6585},
    {".7", 6615, 6585},
    {".8", 7605, 6555},
    {".9", 8535, 6570},
    {"1.0", 9375, 6570},
}};

constexpr char kUiFontFamily[] = "Noto Sans CJK JP";
constexpr int kUiFontPixels = 12;

// The window's texts, of the translation context "Form1" (translated where they are shown).
constexpr char kTextContext[] = "Form1";
constexpr char kCsvFilter[] = QT_TRANSLATE_NOOP("Form1", "ｶﾝﾏ区切り (*.csv)");
constexpr char kAllFilesFilter[] = QT_TRANSLATE_NOOP("Form1", "全てのﾌｧｲﾙ(*.*)");
constexpr char kCheck1Caption[] = QT_TRANSLATE_NOOP("Form1", "除去ﾃﾞｰﾀ");
constexpr char kWatchOnTip[] =
    QT_TRANSLATE_NOOP("Form1", "ファイルの監視：オン（ファイルが変わると読み直します）");
constexpr char kWatchOffTip[] = QT_TRANSLATE_NOOP("Form1", "ファイルの監視：オフ");
constexpr char kWatchFailure[] = QT_TRANSLATE_NOOP("Form1", "読み直せません：");
constexpr char kInputReadOnce[] = QT_TRANSLATE_NOOP(
    "Form1", "標準入力は始めに一度だけ読むので、読み直せません。表示はそのままです。");

/// Returns the window's text @p text in the interface's language.
[[nodiscard]] QString windowText(const char* text) {
    return QCoreApplication::translate(kTextContext, text);
}

/// The application's style with a narrower gap between a check box and its caption, so that
/// Check1's caption ends before Text1 begins.
class CompactCheckStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_CheckBoxLabelSpacing) {
            return kCheckLabelSpacing;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    // Check1 reaches from pixel 345 to 416 and Text1 begins at 415, so the caption has no room to
    // spare.
    static constexpr int kCheckLabelSpacing = 3;
};

}  // namespace

Form1::Form1(QString& currentFile, FileChooser& chooser, FailureReporter& reporter, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      m_currentFile(currentFile),
      m_chooser(chooser),
      m_reporter(reporter) {
    setObjectName(QStringLiteral("Form1"));
    // The read-outs show while the pointer rests on the plot, also when another window has the
    // focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setWindowTitle(QString::fromUtf8(kStartCaption));
    // The Japanese captions at the size the twip layout was made for.
    QFont captions = font();
    captions.setFamilies({QString::fromUtf8(kUiFontFamily)});
    captions.setPixelSize(kUiFontPixels);
    setFont(captions);
    // Comes after setFont(), because the captions size themselves by that font, and before
    // m_baseSize, which is measured from the finished controls.
    createControls();
    // The twip size, widened where a caption that sizes itself would stick out.
    const QRect frame = toPixels(kForm1);
    m_baseSize = QRect(QPoint(0, 0), frame.size()).united(childrenRect()).size();
    // Keeps the starting place of each direct child except the plot and separate windows.
    // layOutPlot() moves them from these places and not from where they stand, so repeated
    // resizing adds up no offsets.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != m_picture1 && !child->isWindow()) {
            m_underPlot.emplace_back(child, child->pos());
        }
    }
    // As narrow as the controls' row under the plot allows, as low as the smallest plot.
    setMinimumSize(m_baseSize.width(),
                   m_baseSize.height() - (ViewState::kBaseHeight - kMinPlotHeight));
    // m_baseSize and m_underPlot have to be filled by now: the resize event leads to layOutPlot(),
    // which reads both.
    resize(m_baseSize);
    move(frame.topLeft());
    connect(&m_load, &WindowLoad::finished, this, &Form1::onLoadFinished);
    connect(&m_watch, &FileWatch::changed, this, &Form1::onWatchedFileChanged);
}

void Form1::createControls() {
    m_picture1 = new PlotWidget(m_surface, this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->move(toPixels(kPicture1).topLeft());
    connect(m_picture1, &PlotWidget::mouseMoved, this, &Form1::onPlotMouseMoved);
    connect(m_picture1, &PlotWidget::mousePressed, this, &Form1::onPlotMousePressed);
    connect(m_picture1, &PlotWidget::mouseReleased, this, &Form1::onPlotMouseReleased);
    connect(m_picture1, &PlotWidget::wheelTurned, this, &Form1::onPlotWheelTurned);
    connect(m_picture1, &PlotWidget::keyPressed, this, &Form1::onPlotKeyPressed);
    // Tool tip events of the plot, and of the colour bar below, are answered in eventFilter(),
    // because their texts depend on where the pointer is.
    m_picture1->installEventFilter(this);
    // The surface is drawn for one device pixel ratio, so another ratio needs a new drawing and
    // not just a repaint.
    connect(m_picture1, &PlotWidget::drawingScaleChanged, this, &Form1::redraw);
    // Queued, so that a load and its message box run after the drop has been answered.
    connect(m_picture1, &PlotWidget::fileDropped, this, &Form1::onFileDropped,
            Qt::QueuedConnection);

    // Over the plot's top left corner while the last reload of a watched file failed.
    m_watchNote = new QLabel(m_picture1);
    m_watchNote->setObjectName(QStringLiteral("watchNote"));
    m_watchNote->setAutoFillBackground(true);
    m_watchNote->setFrameShape(QFrame::Box);
    m_watchNote->setMargin(2);
    m_watchNote->move(PlotWidget::kBorder, PlotWidget::kBorder);
    m_watchNote->hide();

    m_picture3 = new ColourBar(this);
    m_picture3->setObjectName(QStringLiteral("Picture3"));
    m_picture3->setGeometry(toPixels(kPicture3));
    m_picture3->installEventFilter(this);

    for (std::size_t i = 0; i < kLabel3.size(); ++i) {
        auto* caption = new QLabel(QString::fromUtf8(kLabel3[i].text), this);
        caption->setObjectName(QStringLiteral("Label3_%1").arg(i));
        caption->move(kLabel3[i].left / kTwipsPerPixel, kLabel3[i].top / kTwipsPerPixel);
        caption->adjustSize();
        m_label3[i] = caption;
    }

    m_check1 = new QCheckBox(windowText(kCheck1Caption), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setGeometry(toPixels(kCheck1));
    // Set before toggled is connected; a new Text1 is enabled, so the two agree from the start.
    m_check1->setChecked(true);
    // A widget doesn't take ownership of the style it is given, so the check box is made its
    // parent and deletes it.
    auto* compact = new CompactCheckStyle;
    compact->setParent(m_check1);
    m_check1->setStyle(compact);

    m_text1 = new QLineEdit(QStringLiteral("0"), this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(toPixels(kText1));
    // Also follows a change made by the program, so the two never disagree.
    connect(m_check1, &QCheckBox::toggled, m_text1, &QLineEdit::setEnabled);

    m_combo1 = new CommandList(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setGeometry(toPixels(kCombo1));
    // activated, not currentIndexChanged: picking the entry already shown runs it again.
    connect(m_combo1, &QComboBox::activated, this, &Form1::onCommandActivated);

    m_label1 = new QLabel(QStringLiteral("Label1"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(toPixels(kLabel1));
    m_label1->adjustSize();

    auto* save = new QShortcut(QKeySequence::Save, this);
    save->setObjectName(QStringLiteral("saveShortcut"));
    connect(save, &QShortcut::activated, this, &Form1::savePlot);
    auto* open = new QShortcut(QKeySequence::Open, this);
    open->setObjectName(QStringLiteral("openShortcut"));
    connect(open, &QShortcut::activated, this, &Form1::openAndDraw);
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fullScreen->setObjectName(QStringLiteral("fullScreenShortcut"));
    connect(fullScreen, &QShortcut::activated, this, &Form1::toggleFullScreen);
    // Keys of the plot: they work while it has the focus, so Text1 still takes any text.
    const std::array<std::pair<Qt::Key, void (Form1::*)()>, 4> plotKeys{{
        {Qt::Key_L, &Form1::switchLook},
        {Qt::Key_T, &Form1::switchLabels},
        {Qt::Key_BracketLeft, nullptr},
        {Qt::Key_BracketRight, nullptr},
    }};
    // L and T name the member to call. The bracket keys hold nullptr because their action needs an
    // argument: [ passes -1 to changeDotSize() and ] passes 1.
    for (const auto& [key, action] : plotKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key), m_picture1);
        shortcut->setContext(Qt::WidgetShortcut);
        if (action != nullptr) {
            connect(shortcut, &QShortcut::activated, this, action);
        } else {
            const int step = key == Qt::Key_BracketLeft ? -1 : 1;
            connect(shortcut, &QShortcut::activated, this, [this, step] { changeDotSize(step); });
        }
    }
    // Goes through the command table, so that F5 and the list's reload entry do the same: both
    // read m_currentFile, which can be another file than the one shown.
    auto* reload = new QShortcut(QKeySequence(Qt::Key_F5), this);
    reload->setObjectName(QStringLiteral("reloadShortcut"));
    connect(reload, &QShortcut::activated, this,
            [this] { runCommand(commandOfKind(CommandKind::Reload)); });
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), this);
    copy->setObjectName(QStringLiteral("copyShortcut"));
    connect(copy, &QShortcut::activated, this, &Form1::copyPlot);
    auto* copyView = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    copyView->setObjectName(QStringLiteral("copyViewShortcut"));
    connect(copyView, &QShortcut::activated, this, &Form1::copyViewCommand);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setObjectName(QStringLiteral("helpShortcut"));
    connect(help, &QShortcut::activated, this, &Form1::showHelp);
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setObjectName(QStringLiteral("quitShortcut"));
    connect(quit, &QShortcut::activated, this,
            [this] { runCommand(commandOfKind(CommandKind::Quit)); });
}

// Takes over the start options and begins the first load. The end is told by loadSequenceEnded():
// Ready once a table is drawn, Ended when the user chooses no file. The object behind headStart
// has to live until startLoad() takes it out of m_headStart.
void Form1::runLoadSequence(const StartOptions& options, LoadHeadStart* headStart) {
    m_headStart = headStart;
    m_view = options.view;
    m_startView = options.view;
    m_labelMode = options.labels;
    m_columns = options.columns;
    m_columnsFile = options.file;
    m_scaling = options.scaling;
    m_renderSettings = options.render;
    // Framing needs the points and none are read yet, so it is left to the first drawPoints() that
    // has a file to show.
    m_framePending = m_renderSettings.style.look == Look::Clear;
    // The window grows with the plot the options ask for.
    resize(m_baseSize + QSize(m_view.plotWidth - ViewState::kBaseWidth,
                              m_view.plotHeight - ViewState::kBaseHeight));
    // Called directly, because a window not yet shown gets its resize event later, and one whose
    // size stays the same gets none.
    layOutPlot();
    m_watching = options.watch;
    // The colour bar is drawn from m_scale, so the palette has to be filled first.
    fillPalette(m_scale);
    m_picture3->drawScale(m_scale);
    fillCommandList();
    // Both controls are set before startWithFile(), since startLoad() reads the exclusion from
    // them.
    m_check1->setChecked(options.excludeEnabled);
    m_text1->setText(options.excludeText);
    startWithFile(options.file);
}

// Loads the named file, or asks for one when the name is empty. A first file that can't be read
// leads back here with an empty name, so the user is asked until a file loads or the dialog is
// cancelled.
void Form1::startWithFile(const QString& file) {
    if (!file.isEmpty()) {
        m_currentFile = file;
        startLoad(m_currentFile, LoadPurpose::Start);
        return;
    }
    getReadFileName([this](const QString& chosen) {
        m_currentFile = chosen;
        if (m_currentFile.isEmpty()) {
            // endProgram() tells programEnded() itself, so listeners hear that before
            // loadSequenceEnded().
            endProgram();
            emit loadSequenceEnded(StartOutcome::Ended);
            return;
        }
        startLoad(m_currentFile, LoadPurpose::Start);
    });
}

void Form1::fillCommandList() {
    m_combo1->clear();
    for (std::size_t i = 0; i < kCommandEntries.size(); ++i) {
        m_combo1->addItem(commandText(static_cast<int>(i)));
    }
    // Setting the index in code emits no activated(), so filling the list runs no command.
    m_combo1->setCurrentIndex(kInitialCommandIndex);
}

void Form1::File_Draw(const QString& flname) {
    startLoad(flname, LoadPurpose::Draw);
}

// Uses the exclusion the controls show at this moment. A reload by the watch calls the other
// overload with the exclusion of the table shown.
void Form1::startLoad(const QString& flname, LoadPurpose purpose) {
    startLoad(flname, purpose, exclusionSetting());
}

void Form1::startLoad(const QString& flname, LoadPurpose purpose, const Exclusion& exclusion) {
    const bool input = isStandardInputFile(flname);
    // Tested before m_pending and m_load are touched, so a refused request leaves a load under way
    // as it is.
    if (input && m_inputRead) {
        // What the standard input held is gone once read: the table shown stays.
        reportFailure(windowText(kInputReadOnce), {});
        emit loadEnded(LoadOutcome::Refused);
        return;
    }
    // Set when the reading begins, whatever its outcome, because the input is used up by the
    // attempt.
    m_inputRead = m_inputRead || input;
    const QString shownName =
        input ? standardInputCaption() : captionFileName(captionBaseName(flname));
    // Filled before the load starts: onLoadFinished() takes the file, the purpose and the
    // exclusion from here and not from the controls, which may have changed by then.
    m_pending = {flname, shownName, purpose, exclusion};
    // While the new table is read the old one stays, but not what its drawings keep by the point:
    // the depth order and the drag's part of the points are made again when next drawn.
    m_drawing.releaseWorkingMemory();
    m_dragSubset = {};
    m_dragSubsetMade = false;
    m_dragDrawing = DrawingCache();
    // A file of millions of rows takes a moment to read: the window shows that it is busy, and
    // the progress once it takes long.
    setCursor(Qt::BusyCursor);
    // The columns chosen for a file hold for its reloads; another file is read as it is.
    if (flname != m_columnsFile) {
        m_columns.reset();
    }
    const LoadRequest request =
        input
            ? LoadRequest{kStandardInputPath, m_pending.exclusion, m_columns, m_scaling, shownName}
            : fileLoadRequest(flname, m_pending.exclusion, m_columns, m_scaling);
    // The first file of the load sequence may have been read since the program started.
    LoadHeadStart* const headStart = std::exchange(m_headStart, nullptr);
    // The exchange has left m_headStart null, so a head start is considered once. It is used only
    // if its request equals the one built here, as other settings could give another table;
    // otherwise it is abandoned and the file read from the beginning. takeOver() stands last
    // because it acts as well as tests.
    if (headStart != nullptr) {
        if (purpose == LoadPurpose::Start && !input && m_loader == &m_regularLoader &&
            headStart->request() == request && m_load.takeOver(*headStart)) {
            return;
        }
        headStart->abandon();
    }
    m_load.start(input ? m_inputLoader : *m_loader, request);
}

// Gives an empty path for the standard input, which has no file to watch, and also before a first
// file is shown. FileWatch::watch() then watches nothing.
QString Form1::watchedPath() const {
    return isStandardInputFile(m_shownFile) ? QString() : m_shownFile;
}

// On failure the table, the caption and m_shownFile stay as they were, and the purpose of the load
// decides how the reason is shown. On success the table and what depends on it are replaced before
// redraw() runs.
void Form1::onLoadFinished() {
    // Emptied at once, because the callbacks below can start another load, which fills m_pending
    // again.
    const PendingLoad load = std::exchange(m_pending, {});
    unsetCursor();
    ReadResult loaded = m_load.takeResult();
    if (!loaded) {
        // At the start the open dialog asks again, once the reason has been seen.
        std::function<void()> next;
        if (load.purpose == LoadPurpose::Start) {
            next = [this] {
                // The message may be closed only after the window has ended; no dialog must open
                // then.
                if (!m_ended) {
                    startWithFile({});
                }
            };
        }
        const bool cancelled = loaded.error().kind == ReadErrorKind::Cancelled;
        // Told before a message or dialog opens, so listeners needn't wait for the user's answer.
        emit loadEnded(cancelled ? LoadOutcome::Cancelled : LoadOutcome::Refused);
        if (cancelled) {
            if (next) {
                next();
            }
        } else if (load.purpose == LoadPurpose::Watch) {
            // No message box: the window stays as it is and the plot says why.
            showWatchFailure(reasonText(loaded.error().reason));
        } else if (loaded.error().columns && !m_columns) {
            // Offered only while no columns are chosen. If a choice already made fails, its reason
            // is reported instead, so the dialog doesn't come back in a circle. Reloads by the
            // watch are handled above and never open it.
            chooseColumns(*loaded.error().columns, load, std::move(next));
        } else {
            reportFailure(reasonText(loaded.error().reason), std::move(next));
        }
        return;
    }
    m_table.takeData(std::move(loaded).value());
    // Dropped here although startLoad() did so too: a drag during the reading can have made a new
    // subset from the old table.
    m_dragSubsetMade = false;
    m_dragSubset = {};
    // The mode belongs to the window, so each new table gets it before it is drawn.
    applyLabelMode(m_table, m_labelMode);
    m_shownFile = load.file;
    // The exclusion this table was read with. The controls may show another by now, so watched
    // reloads and the copied command line go by this one.
    m_shownExclusion = load.exclusion;
    showWatchFailure({});
    // A reload keeps the watch running, so that a change made while it read is not missed.
    if (m_watching && m_watch.path() != watchedPath()) {
        m_watch.watch(watchedPath());
    }
    // Opening makes a file the current one only after it has loaded. A start load has set
    // m_currentFile beforehand, and a drawn or dropped file leaves it alone.
    if (load.purpose == LoadPurpose::Open) {
        m_currentFile = load.file;
    }
    setWindowTitle(loadedCaption(load.shownName, m_table.Count));
    const QString kept = keptRowsText(m_table);
    m_check1->setToolTip(kept);
    m_text1->setToolTip(kept);
    redraw();
    emit loadEnded(LoadOutcome::Drawn);
    if (load.purpose == LoadPurpose::Start) {
        emit loadSequenceEnded(StartOutcome::Ready);
    }
}

// Asks for a data file and passes the answer on; an empty path means that none was chosen.
// m_asking is cleared before the callback runs, because the callback may itself open the next
// question.
void Form1::getReadFileName(std::function<void(const QString& path)> chosen) {
    const QStringList filters{windowText(kCsvFilter), windowText(kAllFilesFilter)};
    m_asking = Asking::DataFile;
    m_chooser.chooseFile(this, filters, QDir::currentPath(),
                         [this, chosen = std::move(chosen)](const QString& path) {
                             m_asking = Asking::Nothing;
                             chosen(path);
                         });
}

void Form1::reportFailure(const QString& reason, std::function<void()> seen) {
    // A load that fails while a question is open reports over it; that question stays the
    // window's state.
    const bool over = m_asking != Asking::Nothing;
    if (!over) {
        m_asking = Asking::Failure;
    }
    m_reporter.reportFailure(this, reason, [this, over, seen = std::move(seen)] {
        // Cleared only if this report set the state and it still holds: a question opened in the
        // meantime keeps its own entry.
        if (!over && m_asking == Asking::Failure) {
            m_asking = Asking::Nothing;
        }
        // Callers with nothing to do afterwards pass an empty function, and calling that would
        // throw.
        if (seen) {
            seen();
        }
    });
}

// Does nothing before a file is shown or while a question is open. Otherwise saving runs through
// askSaveFile(), onSaveChosen() and writePlot(), each step started by the answer to the one
// before.
void Form1::savePlot() {
    if (m_shownFile.isEmpty() || m_asking != Asking::Nothing) {
        return;
    }
    askSaveFile(suggestedImagePath(m_shownFile));
}

// The filters are listed in the order of kPictureKinds, since writePlot() uses the index of the
// chosen filter to look up the kind there.
void Form1::askSaveFile(const QString& proposed) {
    QStringList filters;
    for (const PictureKind& kind : kPictureKinds) {
        filters.append(QCoreApplication::translate("PlotExport", kind.filter));
    }
    m_asking = Asking::SaveFile;
    m_saveChooser->chooseSaveFile(this, filters, proposed, [this](const SaveChoice& choice) {
        m_asking = Asking::Nothing;
        onSaveChosen(choice);
    });
}

void Form1::onSaveChosen(const SaveChoice& choice) {
    if (choice.path.isEmpty()) {
        return;
    }
    if (const std::optional<QString> refusal = saveRefusal(choice.path, m_shownFile)) {
        reportFailure(*refusal, {});
        return;
    }
    // A name with no regular file behind it is written without asking.
    if (!QFileInfo(choice.path).isFile()) {
        writePlot(choice);
        return;
    }
    m_asking = Asking::Replace;
    // The choice is captured by value, as the answer can come after this method has returned and
    // its reference is gone.
    m_saveChooser->confirmReplace(this, replaceQuestion(choice.path), [this, choice](bool replace) {
        m_asking = Asking::Nothing;
        if (replace) {
            writePlot(choice);
        } else {
            // A No brings the dialog back, at the name chosen.
            askSaveFile(choice.path);
        }
    });
}

void Form1::writePlot(const SaveChoice& choice) {
    // The index is clamped into the table, so a filter of -1 picks the first kind and at() doesn't
    // throw.
    const PictureKind& kind = kPictureKinds.at(
        static_cast<std::size_t>(std::clamp<int>(choice.filter, 0, kPictureKinds.size() - 1)));
    QImage picture = plotImageAt(kind.scale);
    if (kind.withLegend) {
        picture = plotWithLegend(picture, m_scale, legendFor(m_table, m_view));
    }
    if (const WriteResult<QString> saved = savePlotImage(picture, choice.path); !saved) {
        // The reporter shows any one-line failure naming its file, not only failed loads.
        reportFailure(saved.error(), {});
    }
}

// Cases that break go on to the redraw() at the end. Those that return draw later, once a file is
// chosen or read, or end the program.
void Form1::runCommand(const CommandEntry& entry) {
    switch (entry.kind) {
        case CommandKind::ChooseFile:
            if (m_asking != Asking::Nothing) {
                return;
            }
            // The chosen file is read by the next "再描画".
            getReadFileName([this](const QString& chosen) {
                m_currentFile = chosen;
                if (m_currentFile.isEmpty()) {
                    endProgram();
                    return;
                }
                redraw();
            });
            return;
        case CommandKind::Quit:
            endProgram();
            return;
        case CommandKind::Separator:
            break;
        case CommandKind::Reload:
            // The plot is drawn once the file is read.
            File_Draw(m_currentFile);
            return;
        case CommandKind::ClearLabels:
            m_table.clearLabels();
            break;
        case CommandKind::ApplyPreset:
            // The preset is applied first, so that in the clear look the framing starts from the
            // view it sets.
            applyPreset(m_view, entry.preset);
            frameIfClear();
            break;
    }
    redraw();
}

void Form1::copyPlot() {
    if (m_shownFile.isEmpty()) {
        return;
    }
    // A scale of 1.0 makes the copy independent of the screen's pixel ratio.
    QGuiApplication::clipboard()->setImage(plotImageAt(1.0));
}

StartOptions Form1::shownViewOptions() const {
    StartOptions options;
    options.view = m_view;
    options.excludeEnabled = m_shownExclusion.enabled;
    // Writes the shortest text that reads back as the same number: 0.1 gives 0.1 and not
    // 0.10000000000000001.
    options.excludeText =
        QString::number(m_shownExclusion.value, 'g', QLocale::FloatingPointShortest);
    options.labels = m_labelMode;
    options.scaling = m_scaling;
    options.render = m_renderSettings;
    // The path is made absolute so that the command also works from another folder; the name for
    // the standard input is no path and stays as it is.
    options.file =
        isStandardInputFile(m_shownFile) ? m_shownFile : QFileInfo(m_shownFile).absoluteFilePath();
    return options;
}

void Form1::copyViewCommand() {
    if (m_shownFile.isEmpty()) {
        return;
    }
    QGuiApplication::clipboard()->setText(viewCommandLine(shownViewOptions()));
}

void Form1::setWatching(bool on) {
    m_watching = on;
    if (on) {
        // The watch starts from the file's present stamp, so changes made while it was off are not
        // told.
        m_watch.watch(watchedPath());
    } else {
        m_watch.stop();
        // With the watch off no automatic reload follows that could take the note away.
        showWatchFailure({});
    }
}

void Form1::onWatchedFileChanged() {
    // The settle timer can still fire after the window has ended or the watch was switched off.
    if (!m_watching || watchedPath().isEmpty() || m_ended) {
        return;
    }
    // A load the user started wins; a reload still running gives way to this newer one.
    if (m_load.state() == WindowLoad::State::Loading && m_pending.purpose != LoadPurpose::Watch) {
        return;
    }
    // Reads with the exclusion of the table shown, so a half-typed value in Text1 doesn't slip
    // into the plot when the file changes.
    startLoad(m_shownFile, LoadPurpose::Watch, m_shownExclusion);
}

void Form1::showWatchFailure(const QString& reason) {
    if (reason.isEmpty()) {
        m_watchNote->hide();
        m_watchNote->setToolTip({});
        return;
    }
    // With 640 pixels inside the plot and a margin of 2 the text gets 640 - 4 - 2 = 634. Longer
    // text ends in an ellipsis, and the tool tip holds the reason in full.
    const int widest = m_picture1->contentsRect().width() - (2 * m_watchNote->margin()) - 2;
    m_watchNote->setText(m_watchNote->fontMetrics().elidedText(windowText(kWatchFailure) + reason,
                                                               Qt::ElideRight, widest));
    m_watchNote->setToolTip(reason);
    m_watchNote->adjustSize();
    m_watchNote->show();
    m_watchNote->raise();
}

void Form1::showHelp() {
    // Made at the first call and kept, so later calls bring the same window forward.
    if (m_help == nullptr) {
        m_help = new HelpWindow(this);
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void Form1::endProgram() {
    // Set before close(), which leads to closeEvent(): that would otherwise tell programEnded() as
    // well, and listeners would hear it twice.
    m_ended = true;
    if (m_help != nullptr) {
        m_help->close();
    }
    m_load.abandon();
    close();
    emit programEnded();
}

void Form1::closeEvent(QCloseEvent* event) {
    m_load.abandon();
    if (m_help != nullptr) {
        m_help->close();
    }
    unsetCursor();
    QWidget::closeEvent(event);
    // True when the user closes the window directly; after endProgram() the end is told there.
    if (!m_ended) {
        m_ended = true;
        emit programEnded();
    }
}

Exclusion Form1::exclusionSetting() const {
    return exclusionFrom(m_check1->isChecked(), m_text1->text().toStdString());
}

double Form1::exclusionValue() const {
    return exclusionSetting().value;
}

QImage Form1::plotImageAt(double scale) {
    if (scale == m_surface.scale()) {
        return m_surface.image();
    }
    // The same drawing at another scale: the screen positions it stores are those it finds.
    RasterSurface surface(m_view.plotWidth, m_view.plotHeight, scale);
    // A cache of its own leaves m_drawing as the screen's drawing made it; the searches for the
    // point under the pointer read that one.
    DrawingCache cache;
    (void)drawPlot(surface, m_table, m_view, m_scale, QLocale(), cache, m_renderSettings);
    return surface.image();
}

// Draws the full table and notes that no subset is on screen, so that the next release of a button
// needn't draw again.
void Form1::redraw() {
    drawPoints(m_table, m_drawing);
    m_subsetShown = false;
}

// Tables of more than from points are dragged by a subset, for which points is the size asked for.
// The subset made so far is dropped, as it was made for the old size.
void Form1::setDragSubset(std::int32_t from, std::int32_t points) {
    m_dragSubsetFrom = from;
    m_dragSubsetPoints = points;
    m_dragSubsetMade = false;
}

// Draws a part of the points so that a drag keeps up with the mouse; onPlotMouseReleased() brings
// the full table back.
void Form1::redrawDragSubset() {
    std::vector<std::int64_t> labels;
    // Label positions count from 1 up to and including LabelCount().
    for (std::int32_t position = 1; position <= m_table.LabelCount(); ++position) {
        labels.push_back(m_table.labelRow(position));
    }
    // The subset is reused from step to step until the labels change: if rows 5 and 9 were
    // labelled and now only 5 is, the lists differ and it is made again.
    if (!m_dragSubsetMade || labels != m_dragSubsetLabels) {
        m_dragSubset = dragSubset(m_table, m_dragSubsetPoints);
        m_dragSubsetLabels = std::move(labels);
        m_dragSubsetMade = true;
    }
    // Drawn with a separate cache, since m_drawing belongs to the full table.
    drawPoints(m_dragSubset, m_dragDrawing);
    m_subsetShown = true;
}

void Form1::onPlotMouseReleased() {
    if (m_subsetShown) {
        redraw();
    }
}

void Form1::drawPoints(PointTable& table, DrawingCache& cache) {
    // The flag is cleared once a file is shown, so this framing happens once and later drawings
    // leave the user's view alone.
    if (m_framePending && !m_shownFile.isEmpty()) {
        m_framePending = false;
        frameIfClear();
    }
    placeCaptions();
    // Size and scale have to be set before drawPlot() fills the surface, as the view or the screen
    // may have changed since the last drawing.
    m_surface.setPlotSize(m_view.plotWidth, m_view.plotHeight);
    m_surface.setScale(drawingScaleFor(m_picture1->devicePixelRatioF()));
    const std::string status =
        drawPlot(m_surface, table, m_view, m_scale, QLocale(), cache, m_renderSettings);
    m_label1->setText(QString::fromStdString(status));
    m_label1->adjustSize();
    m_picture1->update();
}

void Form1::switchAspect() {
    m_renderSettings.aspect =
        m_renderSettings.aspect == Aspect::Equal ? Aspect::PerAxis : Aspect::Equal;
    frameIfClear();
    redraw();
}

void Form1::onCommandActivated(int index) {
    // The list holds the command table's entries in their order.
    if (index >= 0 && std::cmp_less(index, kCommandEntries.size())) {
        runCommand(kCommandEntries.at(static_cast<std::size_t>(index)));
    }
}

void Form1::onPlotMouseMoved(int buttons, int modifiers, float x, float y) {
    if (buttons != 0) {
        QToolTip::hideText();
    }
    // Kept from before the move, so that keepTurnCentre() can tell how far the box has shifted.
    const ViewState before = m_view;
    if (applyMouseMove(m_view, buttons, modifiers, x, y) == DragRedraw::Yes) {
        keepTurnCentre(before);
        // With a limit of 100000, a table of 100000 points is still drawn in full and one of
        // 100001 by its subset. Without a button held the drawing is full, because no release
        // would follow to replace the subset.
        if (buttons != 0 && m_table.Count > m_dragSubsetFrom) {
            redrawDragSubset();
        } else {
            redraw();
        }
    }
}

void Form1::openAndDraw() {
    if (m_asking != Asking::Nothing) {
        return;
    }
    getReadFileName([this](const QString& chosen) {
        // An empty path means the dialog was cancelled, and here it changes nothing, whereas at
        // the start and in the list's file command it ends the program.
        if (!chosen.isEmpty()) {
            startLoad(chosen, LoadPurpose::Open);
        }
    });
}

void Form1::onPlotMousePressed(int button, int /*modifiers*/, float x, float y) {
    QToolTip::hideText();
    if (button == kMiddleButtonState) {
        // A text already painted can't be taken off the picture, so removing a label needs a full
        // drawing.
        if (m_table.removeLabel(nearestLabelledPoint(m_table, m_drawing, x, y))) {
            redraw();
        }
        return;
    }
    if (button != kRightButtonState) {
        return;
    }
    const std::int32_t found = nearestPoint(m_table, m_drawing, x, y);
    // 0 means that no point was found, so it is tested before the number is handed to addLabel().
    if (found == 0 || !m_table.addLabel(found)) {
        return;
    }
    if (m_renderSettings.style.look == Look::Clear) {
        // Its place depends on the texts before it.
        redraw();
        return;
    }
    // In the other look the new text is painted onto the finished picture, which spares drawing
    // all the points again.
    drawLabel(m_surface, m_table, m_drawing, found, QLocale());
    m_picture1->update();
}

void Form1::onFileDropped(const QString& path) {
    File_Draw(path);
}

void Form1::onPlotWheelTurned(int angleDelta, float x, float y) {
    if (m_wheel.turn(m_view, angleDelta, x, y) == DragRedraw::Yes) {
        redraw();
    }
}

void Form1::onPlotKeyPressed(int key, Qt::KeyboardModifiers modifiers) {
    if (key == kAspectKey) {
        switchAspect();
        return;
    }
    if (key == kWatchKey) {
        setWatching(!m_watching);
        // A key press has no pointer position of its own, so the tip appears at the middle of the
        // plot.
        const QPoint at = m_picture1->contentsRect().center();
        QToolTip::showText(m_picture1->mapToGlobal(at),
                           windowText(m_watching ? kWatchOnTip : kWatchOffTip), m_picture1);
        return;
    }
    const ViewState before = m_view;
    if (applyPlotKey(m_view, m_startView, key, modifiers) == DragRedraw::Yes) {
        // After Home the clear look fits the view to the points anew. The other keys only keep the
        // box's centre in place, so a zoom or shift made by the user survives.
        if (key == Qt::Key_Home) {
            frameIfClear();
        } else {
            keepTurnCentre(before);
        }
        redraw();
    }
}

void Form1::switchLook() {
    m_renderSettings.style.look =
        m_renderSettings.style.look == Look::Clear ? Look::Plain : Look::Clear;
    // Does nothing when the switch was to the plain look: the view then stays as it was.
    frameIfClear();
    redraw();
}

// A file of other columns than four asks which of them make the points; OK reads it by them
// (and its reloads keep them), Cancel leaves everything as it was.
void Form1::chooseColumns(const OfferedColumns& offered, const PendingLoad& load,
                          std::function<void()> cancelled) {
    auto* dialog = new ColumnDialog(offered, load.shownName, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this,
            [this, dialog, load, cancelled = std::move(cancelled)](int result) {
                // The dialog can finish because the window is ending, and no load must start then.
                if (m_ended) {
                    return;
                }
                if (result != QDialog::Accepted) {
                    if (cancelled) {
                        cancelled();
                    }
                    return;
                }
                // Both are set before startLoad(), which forgets the columns when the file differs
                // from m_columnsFile.
                m_columns = dialog->choice();
                m_columnsFile = load.file;
                // Passing the purpose on lets a start load still end the load sequence and an
                // opened file still become the current one.
                startLoad(load.file, load.purpose);
            });
    // open() returns at once, which is why the handler above holds copies of the load and the
    // callback.
    dialog->open();
}

void Form1::switchLabels() {
    // Goes by what the table shows now and not by the mode last set. The result is kept in
    // m_labelMode for the tables loaded later.
    m_labelMode = m_table.DateLabels ? LabelMode::Text : LabelMode::Date;
    applyLabelMode(m_table, m_labelMode);
    redraw();
}

void Form1::changeDotSize(int step) {
    // At kMaxDotSize a step of 1 is clamped back to the same size, and the method returns without
    // drawing.
    const int size = std::clamp(m_renderSettings.style.dotSize + step, kMinDotSize, kMaxDotSize);
    if (size == m_renderSettings.style.dotSize) {
        return;
    }
    m_renderSettings.style.dotSize = size;
    frameIfClear();
    redraw();
}

void Form1::toggleFullScreen() {
    if (isFullScreen()) {
        showNormal();
    } else {
        showFullScreen();
    }
}

// Changes m_view only, so the caller has to draw afterwards. Outside the clear look it leaves the
// view untouched.
void Form1::frameIfClear() {
    if (m_renderSettings.style.look == Look::Clear) {
        frameView(m_view, m_table, m_renderSettings.style,
                  boxExtent(m_table, m_renderSettings.aspect));
    }
}

// Acts only in the clear look and only if Sh1 or Sh2 changed, so a plain shift of the origin is
// not undone. If the box's centre was at x 300 and the change put it at 320, OriginX is moved by
// -20.
void Form1::keepTurnCentre(const ViewState& before) {
    if (m_renderSettings.style.look == Look::Clear &&
        (m_view.Sh1 != before.Sh1 || m_view.Sh2 != before.Sh2)) {
        // The centre of the box the points are drawn in keeps its place.
        const BoxExtent extent = boxExtent(m_table, m_renderSettings.aspect);
        const PlotPosition was = boxCentre(before, extent);
        const PlotPosition now = boxCentre(m_view, extent);
        setOrigin(m_view, m_view.OriginX + (was.x - now.x), m_view.OriginY + (was.y - now.y));
    }
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutPlot();
}

void Form1::layOutPlot() {
    // Measured against m_baseSize and not the last size; the height can be negative, as the window
    // may be lower than its base.
    const QSize grown = size() - m_baseSize;
    const QRect base = toPixels(kPicture1);
    m_picture1->setGeometry(QRect(base.topLeft(), base.size() + grown));
    for (const auto& [child, place] : m_underPlot) {
        child->move(place + QPoint(0, grown.height()));
    }
    const QSize plot = m_picture1->contentsRect().size();
    const int width = std::clamp(plot.width(), kMinPlotWidth, kMaxPlotWidth);
    const int height = std::clamp(plot.height(), kMinPlotHeight, kMaxPlotHeight);
    // The plot needs no new drawing, but the loop above has put the scale captions back at their
    // starting places, so they still have to be placed.
    if (width == m_view.plotWidth && height == m_view.plotHeight) {
        placeCaptions();
        return;
    }
    resizePlot(m_view, width, height);
    // The start view gets the same size, so that it still fits the window when the view is set
    // back to it.
    resizePlot(m_startView, width, height);
    frameIfClear();
    redraw();
}

void Form1::placeCaptions() {
    const int down = height() - m_baseSize.height();
    const QRect bar = m_picture3->geometry();
    for (std::size_t i = 0; i < kLabel3.size(); ++i) {
        QLabel* caption = m_label3.at(i);
        const QString value = m_renderSettings.style.look == Look::Clear
                                  ? colourBarCaption(m_table, static_cast<int>(i))
                                  : QString();
        // No value for this caption, or another look than the clear one: the fixed text returns to
        // its place in the layout, since an earlier drawing may have left a value there.
        if (value.isEmpty()) {
            caption->setText(QString::fromUtf8(kLabel3.at(i).text));
            caption->adjustSize();
            caption->move(kLabel3.at(i).left / kTwipsPerPixel,
                          (kLabel3.at(i).top / kTwipsPerPixel) + down);
            continue;
        }
        caption->setText(value);
        caption->adjustSize();
        // Multiplies before dividing, as i / 10 alone would be 0 up to the last caption. For a bar
        // at 10, 624 wide, and a border of 2, caption 3 is centred on 12 + 620 * 3 / 10 = 198.
        const int centre = bar.left() + ColourBar::kBorder +
                           ((bar.width() - (2 * ColourBar::kBorder)) * static_cast<int>(i) / 10);
        // Captions at the ends are pushed back inside the window. The upper bound is held at 0 or
        // more, because std::clamp needs it no lower than the lower one.
        const int left =
            std::clamp(centre - (caption->width() / 2), 0, std::max(width() - caption->width(), 0));
        caption->move(left, (kLabel3.at(i).top / kTwipsPerPixel) + down);
    }
}

// Returning true ends the handling of a tool tip event here, so the widget doesn't answer it
// again. Other events, and tool tips of other widgets, go on to the base class.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    if (watched == m_picture1) {
        showPointToolTip(*help);
        return true;
    }
    if (watched == m_picture3) {
        const QRect inside = m_picture3->contentsRect();
        // A pointer 310 pixels into a bar 620 wide gives 0.5. The divisor is at least 1, so a bar
        // without width causes no division by zero; on the border the fraction can lie outside 0
        // to 1.
        const double fraction =
            static_cast<double>(help->pos().x() - inside.left()) / std::max(inside.width(), 1);
        const QString text = colourBarToolTip(m_table, fraction, inside.width());
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), text, m_picture3);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::showPointToolTip(const QHelpEvent& help) {
    // No read-out while a button is held: a drag never shows one.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        QToolTip::hideText();
        return;
    }
    // The event's position is that of the widget, while the drawing looks points up by plot
    // position. The centre below is turned back by adding the corner of the contents.
    const QPointF at = m_picture1->plotPosition(help.pos());
    const std::int32_t found =
        m_drawing.pointAt(static_cast<float>(at.x()), static_cast<float>(at.y()));
    if (found == 0) {
        QToolTip::hideText();
        return;
    }
    // The tip stays while the pointer stays on the point's ring.
    const PlotPosition placed = m_drawing.screenPosition(m_table, found).value_or(PlotPosition{});
    const QPoint centre =
        (QPointF(placed.x, placed.y) + QPointF(m_picture1->contentsRect().topLeft())).toPoint();
    const int reach = static_cast<int>(kHoverDistance);
    // A reach of 5 gives a square 11 pixels wide: the centre pixel and 5 on either side. Qt hides
    // the tip once the pointer leaves it.
    const QRect ring(centre - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
    QToolTip::showText(help.globalPos(), pointToolTip(m_table, found, QLocale()), m_picture1, ring);
}

}  // namespace quelmora
