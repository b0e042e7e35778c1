// Data files that change while they load, through the real load and the real program's
// --render: a file cut, rewritten or grown after its first piece is read is refused with one
// line saying so, and nothing that was shown changes. The change is made at the same place in
// every run: by the load's observer after the first piece, and in the program by a preloaded
// read() that changes the file once the program has read from it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "child_program.h"
#include "data/data_reader.h"
#include "data/point_table.h"
#include "file_change.h"

namespace quelmora {
namespace {

constexpr int kRows = 120000;
constexpr std::int64_t kHeaderBytes = 8;  // "t,x,y,z\n"
constexpr std::int64_t kRowBytes = 17;    // "r0000001,1.5,2,3\n"

// Rows of one width, some pieces of them, so that a change after the first piece lands in
// text not yet read.
std::string rowsText() {
    std::string text = "t,x,y,z\n";
    for (int row = 1; row <= kRows; ++row) {
        std::string number = std::to_string(row);
        text += "r" + std::string(7 - number.size(), '0') + number + ",1.5,2,3\n";
    }
    return text;
}

std::string rowEnd(int row) {
    return std::to_string(kHeaderBytes + kRowBytes * row);
}

struct ChangingFile {
    const char* name;
    std::string how;  ///< as changeFile takes it
    bool changed;     ///< refused as changed; else drawn with every row
};

const ChangingFile kChangingFiles[] = {
    {"CutMidRow", "truncate:" + std::to_string(kHeaderBytes + kRowBytes * 70000 + 5), true},
    {"CutAtARowEnd", "truncate:" + rowEnd(70000), true},
    {"CutBeforeWhatWasRead", "truncate:" + rowEnd(1000), true},
    {"RewrittenInPlace", "write:" + rowEnd(90000) + ":s0000001,9.5,8,7\n", true},
    {"Grown", "append:late,1,2,3\n", true},
    {"Untouched", "none", false},
};

void PrintTo(const ChangingFile& file, std::ostream* os) {
    *os << file.name;
}

// Changes the file once, after the first piece is read.
class ChangingObserver final : public LoadObserver {
public:
    ChangingObserver(std::filesystem::path path, std::string how)
        : m_path(std::move(path)), m_how(std::move(how)) {}

    void progressed(std::uint64_t bytesDone, std::uint64_t bytesTotal, std::int64_t) override {
        if (!m_changed && bytesDone > 0 && bytesDone < bytesTotal) {
            changeFile(m_path.c_str(), m_how);
            m_changed = true;
        }
    }
    bool stopRequested() override { return false; }

    bool m_changed = false;

private:
    std::filesystem::path m_path;
    std::string m_how;
};

class ChangingFileTest : public testing::TestWithParam<ChangingFile> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_path = std::filesystem::canonical(m_folder.path().toStdString()) / "rows.csv";
        const std::string text = rowsText();
        std::ofstream(m_path, std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        // Written long ago, so that a rewrite of the same size shows in the modification time
        // however coarse the clock.
        std::filesystem::last_write_time(
            m_path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }

    [[nodiscard]] std::string changedReason() const {
        return "ファイル「" + m_path.string() + "」は読み込みの途中で変更されました。";
    }

    QTemporaryDir m_folder;
    std::filesystem::path m_path;
};

TEST_P(ChangingFileTest, LoadRefusesAFileThatChangedWhileRead) {
    const ChangingFile& file = GetParam();
    PointTable table;
    table.appendRow(2, "shown", 1.0, 2.0, 3.0);
    ASSERT_TRUE(table.addLabel(1));
    const PointTable before = table;

    ChangingObserver changing(m_path, file.how);
    const auto loaded = loadPointFile(table, m_path, {}, FileKinds::RegularOnly, &changing);
    ASSERT_TRUE(changing.m_changed) << "the load ended before its second piece";
    if (!file.changed) {
        ASSERT_TRUE(loaded) << loaded.error().message();
        EXPECT_EQ(table.Count, kRows);
        return;
    }
    ASSERT_FALSE(loaded) << "loaded with Count " << table.Count;
    EXPECT_EQ(loaded.error().message(), changedReason());
    EXPECT_EQ(loaded.error().kind, ReadErrorKind::Failed);
    EXPECT_TRUE(table == before);
}

TEST_P(ChangingFileTest, RenderRefusesAFileThatChangedWhileRead) {
    const ChangingFile& file = GetParam();
    const QString png = m_folder.filePath(QStringLiteral("plot.png"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUELMORA_CHANGE_ON_READ));
    // A sanitized program does not mind a library loaded before its runtime.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    environment.insert(QStringLiteral("QUELMORA_CHANGE_FILE"),
                       QString::fromStdString(m_path.string()));
    environment.insert(QStringLiteral("QUELMORA_CHANGE_HOW"), QString::fromStdString(file.how));
    QProcess program;
    test::dieWithTheTest(program);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUELMORA_PROGRAM),
                  {QStringLiteral("--render"), png, QString::fromStdString(m_path.string())});
    ASSERT_TRUE(test::waitForChild(program));
    const QByteArray errors = program.readAllStandardError();
    if (!file.changed) {
        EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
        EXPECT_EQ(QImage(png).size(), QSize(640, 400));
        return;
    }
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_FALSE(QFile::exists(png));
    EXPECT_EQ(errors.toStdString(), changedReason() + "\n");
}

INSTANTIATE_TEST_SUITE_P(Changing, ChangingFileTest, testing::ValuesIn(kChangingFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quelmora
