/*
 * Checks the small parts around the plot window: path and caption text, picking a point from a
 * click, the pixels of the colour bar, and the dialogs that open, save, replace and report. Qt
 * Test calls the private slots in turn, and a test with a partner named after it plus _data runs
 * once for each row that partner adds. The dialog calls return while their dialog is still open
 * and answer later through a callback. Those tests therefore let the event loop run, find the
 * dialog as the active modal widget and act on it as a user would.
 */
#include <cstdint>
#include <memory>
#include <optional>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "data/point_table.h"
#include "render/legend.h"
#include "ui/colour_bar.h"
#include "ui/failure_reporter.h"
#include "ui/file_chooser.h"
#include "ui/plot_export.h"
#include "ui/point_pick.h"
#include "ui/save_chooser.h"
#include "ui/window_caption.h"
#include "view/colour_scale.h"
#include "view/view_state.h"
#include "window_test_support.h"

using namespace quelmora;

namespace {

/// The test form of a palette entry, as the image stores it.
QRgb rgbOf(const ColourScale& scale, int index) {
    // qRgb sets alpha to 255, which is also what QImage::pixel() gives for a Format_RGB32 image,
    // so the two can be compared as whole values.
    const Colour colour = colourAt(scale, index);
    return qRgb(redOf(colour), greenOf(colour), blueOf(colour));
}

}  // namespace

// Qt Test pairs a test with its rows by name alone, so renaming a test means renaming its _data
// function too. Otherwise its QFETCH lines find no columns to read.
class UiPartsTest : public QObject {
    Q_OBJECT

private slots:
    void baseName_data();
    void baseName();
    void caption_data();
    void caption();
    void nearestPoint_data();
    void nearestPoint();
    void pickWithoutStoredPositions_data();
    void pickWithoutStoredPositions();
    void colourBarColumns_data();
    void colourBarColumns();
    void suggestedImage_data();
    void suggestedImage();
    void saveDialog_data();
    void saveDialog();
    void replaceQuestion_data();
    void replaceQuestion();
    void messagesWrapEvenly();
    void refusalBox();
    void dialogGoneWithItsOwner_data();
    void dialogGoneWithItsOwner();
};

void UiPartsTest::baseName_data() {
    // Columns come before rows, and the values streamed into a row follow the order of the
    // columns. A plain string literal is stored as a QString, which matches these columns.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("backslashes") << "C:\\data\\run.csv"
                                 << "run.csv";
    QTest::newRow("slashes") << "/home/user/run.csv"
                             << "run.csv";
    QTest::newRow("no separator") << "run.csv"
                                  << "run.csv";
    // A path that ends in a separator has nothing after it, so the base name is empty rather than
    // the last folder.
    QTest::newRow("ends in backslash") << "C:\\data\\"
                                       << "";
    QTest::newRow("ends in slash") << "data/"
                                   << "";
    // This row and the next fix that whichever separator comes last counts, of either kind.
    // Looking for one kind first would leave "b\c.csv" in the next row.
    QTest::newRow("slash after backslash") << "a\\b/c.csv"
                                           << "c.csv";
    QTest::newRow("backslash after slash") << "a/b\\c.csv"
                                           << "c.csv";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("Japanese name") << "/tmp/観測 データ.csv"
                                   << "観測 データ.csv";
}

void UiPartsTest::baseName() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(getBaseName(path), expected);
}

void UiPartsTest::caption_data() {
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("example") << "run.csv" << 120
                             << "Quelmora ver.1.1.2 Quelmora Project / run.csv :120";
    QTest::newRow("no rows") << "empty.csv" << 0
                             << "Quelmora ver.1.1.2 Quelmora Project / empty.csv :0";
    // The name must not be read as a template. If name and count were filled in by two arg() calls
    // in a row, the second would put the 7 in place of the name's own %1.
    QTest::newRow("placeholder in the name stays")
        << "%1 %2.csv" << 7 << "Quelmora ver.1.1.2 Quelmora Project / %1 %2.csv :7";
    // The spaces on both sides of the name stay when it is empty, hence the two spaces before the
    // colon.
    QTest::newRow("empty name") << "" << 10000 << "Quelmora ver.1.1.2 Quelmora Project /  :10000";
}

void UiPartsTest::caption() {
    QFETCH(QString, baseName);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(loadedCaption(baseName, count), expected);
}

void UiPartsTest::nearestPoint_data() {
    // Screen positions as a drawing would have stored them; click position; expected index.
    QTest::addColumn<QList<QPointF>>("screen");
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<int>("expected");
    // Results count from 1, which leaves 0 free to mean that no point was picked.
    QTest::newRow("empty table") << QList<QPointF>{} << QPointF(10, 10) << 0;
    QTest::newRow("on the point") << QList<QPointF>{{100, 100}} << QPointF(100, 100) << 1;
    // The squared distances are 90^2 + 90^2 = 16200 and 10^2 + 10^2 = 200, so the search may not
    // stop at the first point within reach.
    QTest::newRow("nearer later point")
        << QList<QPointF>{{0, 0}, {100, 100}} << QPointF(90, 90) << 2;
    // Points 2 and 3 are both 5^2 = 25 away, and point 1 is at 195^2 + 50^2 = 40525. A later point
    // has to be strictly nearer to win.
    QTest::newRow("tie keeps the lower index")
        << QList<QPointF>{{300, 50}, {100, 100}, {110, 100}} << QPointF(105, 100) << 2;
    QTest::newRow("tie at half pixels")
        << QList<QPointF>{{10, 10}, {11, 11}} << QPointF(10.5, 10.5) << 1;
    QTest::newRow("same position keeps the lower index")
        << QList<QPointF>{{40, 40}, {40, 40}} << QPointF(45, 41) << 1;
    // 316^2 + 12^2 = 100000: the limit itself is not below the limit.
    QTest::newRow("at the limit") << QList<QPointF>{{0, 0}} << QPointF(316, 12) << 0;
    // 316^2 + 11^2 = 99977, which is below 100000, so the point is picked.
    QTest::newRow("just inside the limit") << QList<QPointF>{{0, 0}} << QPointF(316, 11) << 1;
    // 316^2 + 11.98^2 = 99999.52, which rounds to 100000.
    QTest::newRow("rounds up to the limit") << QList<QPointF>{{0, 0}} << QPointF(316, 11.98) << 0;
    // Even the nearer point, the second, is 639^2 + 389^2 = 559642 away, far over the limit.
    QTest::newRow("far from every point")
        << QList<QPointF>{{0, 0}, {0, 10}} << QPointF(639, 399) << 0;
}

void UiPartsTest::nearestPoint() {
    QFETCH(QList<QPointF>, screen);
    QFETCH(QPointF, click);
    QFETCH(int, expected);
    PointTable table;
    for (qsizetype i = 0; i < screen.size(); ++i) {
        // The points share the same data coordinates, so the screen positions pushed below are all
        // that can tell them apart.
        table.appendPoint("p", 0.5, 0.5, 0.5);
        table.ScreenX.push_back(screen[i].x());
        table.ScreenY.push_back(screen[i].y());
    }
    QCOMPARE(table.Count, screen.size());
    // The namespace has to be written out: inside this class the plain name means the test slot,
    // which hides the function.
    QCOMPARE(
        quelmora::nearestPoint(table, static_cast<float>(click.x()), static_cast<float>(click.y())),
        expected);
}

void UiPartsTest::pickWithoutStoredPositions_data() {
    QTest::addColumn<QPointF>("click");
    QTest::newRow("middle") << QPointF(320, 200);
    QTest::newRow("between pixels") << QPointF(101.5, 250.25);
    QTest::newRow("top-left corner") << QPointF(0, 0);
    QTest::newRow("bottom-right corner") << QPointF(639, 399);
    QTest::newRow("left of the plot") << QPointF(-30, 200);
}

// A drawing of enough points to store no screen positions: the right and the middle button find
// the points they find by the positions a drawing of every dot stores.
void UiPartsTest::pickWithoutStoredPositions() {
    QFETCH(QPointF, click);
    PointTable stored;
    // A fixed seed gives the same points on each run. The unsigned product wraps modulo 2^32, and
    // the upper 24 bits divided by 2^24 give a value from 0 up to, but not including, 1.
    std::uint32_t state = 12345U;
    const auto next = [&state] {
        state = (state * 1664525U) + 1013904223U;
        return static_cast<double>(state >> 8U) / static_cast<double>(1U << 24U);
    };
    for (int i = 0; i < 60000; ++i) {
        // x and y are drawn in statements of their own because C++ does not fix the order in which
        // call arguments are evaluated. With a single next() left in the call, the points do not
        // depend on the compiler.
        const double x = next();
        const double y = next();
        stored.appendPoint("p", x, y, next());
    }
    for (const std::int32_t index : {17, 30000, 59999}) {
        QVERIFY(stored.addLabel(index));
    }
    // Copied after the labels are set, so both tables hold the same points and labels and differ
    // just in what placePoints stores in them.
    PointTable computed = stored;
    ColourScale scale;
    fillPalette(scale);
    const ViewState view;
    DrawingCache everyDot;
    // With the threshold one above the number of points, this cache leaves none out and stores a
    // position for each.
    everyDot.setSkipFrom(stored.Count + 1);
    (void)everyDot.placePoints(stored, view, scale, stored.Count);
    // This cache keeps its default threshold, which 60000 points are enough to reach.
    DrawingCache coveredLeftOut;
    (void)coveredLeftOut.placePoints(computed, view, scale, computed.Count);
    // These two checks prove that the drawings took different ways. Without them the comparisons
    // below could set one way against itself and still pass.
    QCOMPARE(stored.placedPoints(), stored.Count);
    QCOMPARE(computed.placedPoints(), 0);

    const auto x = static_cast<float>(click.x());
    const auto y = static_cast<float>(click.y());
    QCOMPARE(quelmora::nearestPoint(computed, coveredLeftOut, x, y),
             quelmora::nearestPoint(stored, x, y));
    for (const std::int32_t index : {17, 30000, 59999}) {
        const PlotPosition at = everyDot.screenPosition(stored, index).value();
        // The click falls a little beside the label, by 320 / 200 = 1.6 pixels in the "middle" row
        // and at most 639 / 200 = 3.195, so an exact hit is not needed.
        const auto labelX = static_cast<float>(at.x + click.x() / 200.0);
        const auto labelY = static_cast<float>(at.y);
        QCOMPARE(quelmora::nearestLabelledPoint(computed, coveredLeftOut, labelX, labelY),
                 quelmora::nearestLabelledPoint(stored, labelX, labelY));
        // Agreement alone is not enough, as both ways could give the same wrong answer. The
        // labelled point itself must come back.
        QCOMPARE(quelmora::nearestLabelledPoint(computed, coveredLeftOut, labelX, labelY), index);
    }
}

void UiPartsTest::colourBarColumns_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("two columns a box") << 134;
    QTest::newRow("window bar") << 620;
    // With 40 columns for 67 boxes some entries have no column of their own, so this width is held
    // just to the right edge and to columns of one colour.
    QTest::newRow("narrower than the palette") << 40;
}

void UiPartsTest::colourBarColumns() {
    QFETCH(int, width);
    constexpr int kHeight = 3;
    ColourScale scale;
    fillPalette(scale);
    QImage image(width, kHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels. The fill makes a column that was left unpainted show as
    // black on every run.
    image.fill(Qt::black);
    QPainter painter(&image);
    drawColourScale(painter, scale, width, kHeight);
    painter.end();

    // Entry 66 at the right, whatever the width: box 67 starts at the right edge.
    QCOMPARE(image.pixel(width - 1, kHeight - 1), rgbOf(scale, 66));
    for (int column = 0; column < width; ++column) {
        QCOMPARE(image.pixel(column, 0), image.pixel(column, kHeight - 1));
    }
    if (width >= 67) {
        // Each box is at least a column wide: the middle of box i shows entry i.
        for (int entry = 0; entry < 67; ++entry) {
            // At width 620 a box is about 9.25 columns wide: entry 0 is read at column 4 and entry
            // 66 at column 615, away from the borders where rounding could matter.
            const int middle = static_cast<int>((entry + 0.5) * width / 67.0);
            QCOMPARE(image.pixel(middle, 1), rgbOf(scale, entry));
        }
    }
    if (width == 134) {
        // At two columns a box the middle is column 2 * i + 1, so the loop above saw just the
        // right half of each box. This one checks the left half as well.
        for (int column = 0; column < width; ++column) {
            QCOMPARE(image.pixel(column, 1), rgbOf(scale, column / 2));
        }
    }
}

void UiPartsTest::suggestedImage_data() {
    QTest::addColumn<QString>("dataFile");
    QTest::addColumn<QString>("expected");
    QTest::newRow("csv") << "/data/run.csv"
                         << "/data/run.png";
    QTest::newRow("upper-case suffix") << "/data/Run.CSV"
                                       << "/data/Run.png";
    // Just the last suffix is replaced; cutting at the first dot would lose "2018".
    QTest::newRow("dots in the name") << "/data/run.2018.csv"
                                      << "/data/run.2018.png";
    QTest::newRow("no suffix") << "/data/run"
                               << "/data/run.png";
    // A dot in a folder name is no suffix. Searching the whole path for the last dot would turn
    // this into "/data.png".
    QTest::newRow("dot in the folder") << "/data.d/run"
                                       << "/data.d/run.png";
    QTest::newRow("Japanese name") << "/tmp/観測 データ.csv"
                                   << "/tmp/観測 データ.png";
    // A relative data file gives an absolute image path, taken from the current folder, so the
    // expected value is built when the rows are made.
    QTest::newRow("relative") << "sub/run.csv" << QDir::current().filePath("sub/run.png");
    QTest::newRow("bare name") << "run.csv" << QDir::current().filePath("run.png");
}

void UiPartsTest::suggestedImage() {
    QFETCH(QString, dataFile);
    QFETCH(QString, expected);
    QCOMPARE(suggestedImagePath(dataFile), expected);
}

void UiPartsTest::saveDialog_data() {
    QTest::addColumn<QString>("typed");  // empty: the proposed name is kept
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("chosen");  // in the proposed folder; empty: cancelled

    QTest::newRow("proposed name") << "" << true << "run.png";
    QTest::newRow("typed without suffix") << "view" << true << "view.png";
    QTest::newRow("typed with suffix") << "view.png" << true << "view.png";
    QTest::newRow("cancelled") << "" << false << "";
    // The dialog does not ask before replacing: the save asks, once it knows the target.
    QTest::newRow("an existing file") << "old.png" << true << "old.png";
}

void UiPartsTest::saveDialog() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, chosen);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The file must really exist, or the row "an existing file" would give the dialog nothing to
    // ask about. Being empty is enough.
    QFile old(folder.filePath(QStringLiteral("old.png")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    const QString filter = QString::fromUtf8(kPngFilter);
    // A question box the dialog would show is recorded and answered No, and the dialog that
    // then stays is closed.
    bool asked = false;
    QTimer questions;
    connect(&questions, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A QMessageBox is a QDialog too, so it is tested first. The condition on asked matters as
        // well: without it this timer would cancel the save dialog under test at one of its ticks.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked = true;
            box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && asked) {
            dialog->reject();
        }
    });
    questions.start(10);
    QString shownFolder;
    QString shownFile;
    QString shownFilter;
    QFileDialog::AcceptMode shownMode = QFileDialog::AcceptOpen;
    // Answers the dialog once it runs, as the user would.
    QTimer answer;
    // With a delay of 0 this fires once the event loop runs, which is after chooseSaveFile has
    // returned with its dialog open.
    answer.setSingleShot(true);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        // What the dialog proposes is read before the typed name replaces the selection and before
        // the answer closes it.
        shownFolder = dialog->directory().absolutePath();
        shownFile = dialog->selectedFiles().value(0);
        shownFilter = dialog->selectedNameFilter();
        shownMode = dialog->acceptMode();
        if (!typed.isEmpty()) {
            dialog->selectFile(typed);
        }
        // Through QDialog, whose accept() is public; the dialog's own one still runs.
        QDialog* asDialog = dialog;
        if (accepted) {
            asDialog->accept();
        } else {
            asDialog->reject();
        }
    });
    answer.start(0);

    // The suffix given here is what turns a typed "view" into "view.png"; a name that has it
    // already is left as it is.
    DialogSaveChooser chooser(QString::fromLatin1(kPngSuffix));
    // The optional keeps two cases apart: no answer yet, and an answer with an empty path, which
    // is how a cancelled dialog reports itself.
    std::optional<QString> answered;
    chooser.chooseSaveFile(nullptr, {filter}, folder.filePath(QStringLiteral("run.png")),
                           [&](const SaveChoice& choice) { answered = choice.path; });
    // The call returns with the dialog open; the answer follows.
    QVERIFY(!answered);
    QTRY_VERIFY(answered);
    const QString result = *answered;
    QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(shownFile, folder.filePath(QStringLiteral("run.png")));
    QCOMPARE(shownFilter, filter);
    QCOMPARE(shownMode, QFileDialog::AcceptSave);
    QCOMPARE(result, chosen.isEmpty() ? QString() : folder.filePath(chosen));
    QVERIFY(!asked);
}

void UiPartsTest::replaceQuestion_data() {
    QTest::addColumn<QString>("target");  // in a scratch folder holding old.png and notes.txt
    QTest::addColumn<QString>("named");   // the file the question asks to replace
    QTest::addColumn<bool>("yes");        // the answer

    QTest::newRow("a file, no") << "old.png"
                                << "old.png" << false;
    QTest::newRow("a file, yes") << "old.png"
                                 << "old.png" << true;
    QTest::newRow("a link names its end") << "link.png"
                                          << "other/old.png" << true;
}

void UiPartsTest::replaceQuestion() {
    QFETCH(QString, target);
    QFETCH(QString, named);
    QFETCH(bool, yes);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("other")));
    for (const QString& name : {QStringLiteral("old.png"), QStringLiteral("other/old.png")}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The link holds a relative target, which the system resolves from the link's own folder. The
    // question must therefore name "other/old.png" inside the scratch folder, not the file of the
    // same name beside the link.
    QVERIFY(
        QFile::link(QStringLiteral("other/old.png"), folder.filePath(QStringLiteral("link.png"))));
    const QString path = folder.filePath(target);
    const QString question = quelmora::replaceQuestion(path);
    const QString shown = folder.filePath(named);
    if (target == named) {
        QCOMPARE(question,
                 QStringLiteral("ファイル「%1」は既にあります。置き換えますか？").arg(shown));
    } else {
        // Passing both paths to one arg() call fills the places in a single pass, so a percent
        // sign and digit in the first path could not be taken for a place. Both uses of %2 get the
        // target.
        QCOMPARE(question,
                 QStringLiteral("「%1」はファイル「%2」へのリンクです。「%2」を置き換えますか？")
                     .arg(path, shown));
    }

    QString boxText;
    bool noIsDefault = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        // The timer repeats until the box is up, so it is stopped before the click and cannot
        // answer a second time.
        answer.stop();
        boxText = box->text();
        // No has to be the default, so that pressing Enter without reading keeps the existing
        // file.
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    answer.start(10);
    DialogSaveChooser chooser(QString::fromLatin1(kPngSuffix));
    std::optional<bool> replied;
    chooser.confirmReplace(nullptr, question, [&](bool replace) { replied = replace; });
    QVERIFY(!replied);
    QTRY_VERIFY(replied);
    QCOMPARE(*replied, yes);
    QCOMPARE(boxText, question);
    QVERIFY(noIsDefault);
}

// A reason stays on one line where it fits; a longer one wraps into lines of about equal
// length, so that no line holds only its last characters ("ん。").
void UiPartsTest::messagesWrapEvenly() {
    QLabel label(
        QStringLiteral("ファイル「run.csv」の 3 行目：「2023/01/02」は数値ではありません。"));
    const int width = QFontMetrics(label.font()).horizontalAdvance(label.text());
    // One pixel more than the text needs, so it fits on one line and wrapping must stay off.
    fitMessageText(label, width + 1);
    QVERIFY(!label.wordWrap());

    label.setText(label.text().repeated(5));
    const int longWidth = QFontMetrics(label.font()).horizontalAdvance(label.text());
    // A text 3000 pixels long gets 1010 here. Three lines would hold it only if the breaks fell
    // almost exactly at the edge, so four are expected, and the check below asks for a width of at
    // least 750.
    const int widest = longWidth / 3 + 10;  // four lines at most
    fitMessageText(label, widest);
    QVERIFY(label.wordWrap());
    QVERIFY(label.minimumWidth() <= widest);
    // Four lines of nearly the same width, not three full ones and a stub.
    QVERIFY2(label.minimumWidth() >= longWidth / 4,
             qPrintable(QString::number(label.minimumWidth())));
}

// The refusal box shows the reason as given, under the program's name, and tells that it was
// seen once OK closes it, not before.
void UiPartsTest::refusalBox() {
    const QString reason =
        QStringLiteral("ファイル「run.csv」の 3 行目：「2023/01/02」は数値ではありません。");
    MessageBoxReporter reporter;
    int seen = 0;
    reporter.reportFailure(nullptr, reason, [&] { ++seen; });
    QCOMPARE(seen, 0);
    QMessageBox* box = nullptr;
    // The box may come up after the call has returned, so the search is repeated in the event
    // loop, and the pointer is kept for the checks that follow.
    QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
    QCOMPARE(box->text(), reason);
    QCOMPARE(box->windowTitle(), QStringLiteral("Quelmora"));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(seen, 0);
    box->button(QMessageBox::Ok)->click();
    // The callback may run after the click returns, so the count is waited for.
    QTRY_COMPARE(seen, 1);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

void UiPartsTest::dialogGoneWithItsOwner_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("open") << "open";
    QTest::newRow("save") << "save";
    QTest::newRow("replace") << "replace";
    QTest::newRow("refusal") << "refusal";
}

// A dialog still open when its owner goes goes with it and answers nothing: no answer reaches
// an owner that is no more.
void UiPartsTest::dialogGoneWithItsOwner() {
    QFETCH(QString, dialog);
    // Held by pointer so that the test can destroy the owner while the dialog is open.
    auto owner = std::make_unique<QWidget>();
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    int answers = 0;
    // The choosers, the reporter and the counter outlive the owner, so a late answer would be
    // counted here rather than lost.
    DialogFileChooser open;
    DialogSaveChooser save(QString::fromLatin1(kPngSuffix));
    MessageBoxReporter reporter;
    const QString folder = QDir::tempPath();
    if (dialog == QStringLiteral("open")) {
        open.chooseFile(owner.get(), {QStringLiteral("全て (*)")}, folder,
                        [&](const QString& /*path*/) { ++answers; });
    } else if (dialog == QStringLiteral("save")) {
        save.chooseSaveFile(owner.get(), {QString::fromUtf8(kPngFilter)},
                            QDir(folder).filePath(QStringLiteral("run.png")),
                            [&](const SaveChoice& /*choice*/) { ++answers; });
    } else if (dialog == QStringLiteral("replace")) {
        save.confirmReplace(owner.get(), QStringLiteral("置き換えますか？"),
                            [&](bool /*replace*/) { ++answers; });
    } else {
        reporter.reportFailure(owner.get(), QStringLiteral("読めません。"), [&] { ++answers; });
    }
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    // The dialog must be a child of the owner: Qt deletes children with their parent, and that is
    // what takes the dialog away below.
    QCOMPARE(QApplication::activeModalWidget()->parentWidget(), owner.get());
    owner.reset();
    // Waiting runs the event loop, which also gives a queued answer the chance to arrive before
    // the count is checked.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(answers, 0);
}

// Defines main() with a QApplication, which the widgets need. The generated code is included after
// it because the class is declared in this source file and not in a header.
QTEST_MAIN(UiPartsTest)
#include "ui_parts_test.moc"
