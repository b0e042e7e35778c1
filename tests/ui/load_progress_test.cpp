// A long load on the real window: its progress shows, the window goes on, and Cancel leaves
// table, plot, labels and caption as they were.

#include <atomic>
#include <chrono>
#include <thread>

#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/file_loader.h"
#include "ui/file_path.h"
#include "window_test_support.h"

using namespace quelmora;
using quelmora::test::pressMouse;
using quelmora::test::Session;
using quelmora::test::shownSession;

namespace {

/// Reads the real file, but first reports half of it read and then holds the load until the
/// window asks it to stop (or ten seconds pass), so that the load lasts as long as the test needs.
class HoldingLoader final : public FileLoader {
public:
    std::atomic<bool> held{false};

    ReadResult load(const std::filesystem::path& path, const Exclusion& exclusion,
                    LoadObserver& observer, const std::string& shownName) override {
        observer.progressed(50, 100, 1234567);
        held = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!observer.stopRequested() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return m_real.load(path, exclusion, observer, shownName);
    }

private:
    RegularFileLoader m_real;
};

/// Writes @p rows points to @p path.
bool writeRows(const QString& path, int rows) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QByteArray text = "Big,x,y,z\n";
    for (int i = 1; i <= rows; ++i) {
        text += "p" + QByteArray::number(i) + ',' + QByteArray::number(i % 97 + 1) + ',' +
                QByteArray::number(i % 89 + 1) + ',' + QByteArray::number(i % 83 + 1) + '\n';
    }
    return file.write(text) == text.size();
}

}  // namespace

class LoadProgressTest : public QObject {
    Q_OBJECT

private slots:
    void cancelChangesNothing();
};

void LoadProgressTest::cancelChangesNothing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString big = folder.filePath(QStringLiteral("big.csv"));
    QVERIFY(writeRows(big, 200000));
    auto session = shownSession(quelmora::test::fixture(QStringLiteral("points.csv")));
    QVERIFY(session);
    const auto slot = std::size_t{2};
    pressMouse(session->plot(),
               QPointF(session->form.table().ScreenX[slot], session->form.table().ScreenY[slot]),
               Qt::RightButton);
    const QString caption = session->form.windowTitle();
    const QImage plot = session->form.plotImage();
    const PointTable table = session->form.table();
    HoldingLoader loader;
    session->form.setFileLoader(loader);

    // Once the dialog shows the progress, the user cancels.
    QString shownText;
    int shownValue = -1;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* dialog = session->form.findChild<QProgressDialog*>();
        if (dialog == nullptr || !dialog->isVisible() || dialog->value() <= 0) {
            return;
        }
        answer.stop();
        shownText = dialog->labelText();
        shownValue = dialog->findChild<QProgressBar*>()->value() * 100 /
                     dialog->findChild<QProgressBar*>()->maximum();
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    });
    answer.start(10);

    QCOMPARE(session->draw(big), Form1::LoadOutcome::Cancelled);
    QVERIFY(loader.held);
    QCOMPARE(shownText, QStringLiteral("「big.csv」を読み込んでいます：1,234,567 行"));
    QCOMPARE(shownValue, 50);
    QVERIFY(session->reporter.reasons.isEmpty());
    QCOMPARE(session->form.windowTitle(), caption);
    QCOMPARE(session->form.plotImage(), plot);
    QVERIFY(session->form.table() == table);
    QVERIFY(session->form.findChild<QProgressDialog*>() == nullptr);

    // The window goes on: the next load of the same file is drawn.
    RegularFileLoader plain;
    session->form.setFileLoader(plain);
    QCOMPARE(session->draw(big), Form1::LoadOutcome::Drawn);
    QCOMPARE(session->form.table().Count, 200000);
}

QTEST_MAIN(LoadProgressTest)
#include "load_progress_test.moc"
