#include "ui/help_window.h"

#include <array>
#include <cstddef>

#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/command_selector.h"

namespace quelmora {

namespace {

/// One line of a help table: what the user does, and what follows.
struct HelpRow {
    const char* action;
    const char* effect;
};

constexpr char kHelpTitle[] = "操作の一覧";
constexpr char kMouseHeading[] = "マウス（プロット上）";
constexpr char kKeyHeading[] = "キー";
constexpr char kCommandHeading[] = "コマンド一覧（右下のリスト）";

constexpr std::array kMouseRows{
    HelpRow{"左ドラッグ", "向きを変える（左右：Sh1、上下：Sh2）"},
    HelpRow{"Shift＋ドラッグ", "原点を動かす"},
    HelpRow{"Ctrl＋ドラッグ", "拡大・縮小（左右）"},
    HelpRow{"Shift＋Ctrl＋ドラッグ", "Z比を変える（左右）"},
    HelpRow{"ホイール", "ポインタの位置を中心に拡大・縮小"},
    HelpRow{"点の上で止める", "ラベル、データの行と x, y, z の値を表示"},
    HelpRow{"右クリック", "いちばん近い点にラベルを付ける"},
    HelpRow{"中クリック", "ラベルの付いた点のラベルを消す"},
    HelpRow{"ファイルをドロップ", "そのファイルを読んで描く"},
};

constexpr std::array kKeyRows{
    HelpRow{"← →", "Sh1 を回す"},
    HelpRow{"↑ ↓", "Sh2 を回す"},
    HelpRow{"Shift＋矢印", "原点を 10 ピクセル動かす"},
    HelpRow{"+ / -", "拡大・縮小"},
    HelpRow{"Home", "始めの向き・大きさ・位置・Z比に戻す"},
    HelpRow{"A", "軸ごとの尺度と全軸共通の尺度を切り替える"},
    HelpRow{"L", "見た目を切り替える（標準／クリア）"},
    HelpRow{"T", "ラベルを書かれたままの形と日付の形で切り替える"},
    HelpRow{"[ / ]", "点を 1 ピクセル小さく／大きくする"},
    HelpRow{"W", "ファイルの監視のオン・オフ（変わると読み直す）"},
    HelpRow{"F11", "全画面表示のオン・オフ"},
    HelpRow{"Ctrl+O", "ファイルを開いてすぐ描く"},
    HelpRow{"F5", "今のファイルを読み直す（再描画）"},
    HelpRow{"Ctrl+S", "プロットを PNG 画像で保存"},
    HelpRow{"Ctrl+C", "プロットを画像としてコピー"},
    HelpRow{"Ctrl+Shift+C", "今の表示を出すコマンドラインをコピー"},
    HelpRow{"F1", "この一覧を表示"},
    HelpRow{"Ctrl+Q", "終了"},
};

/// What each entry of the command list does, in the list's order.
constexpr std::array<const char*, kCommandEntries.size()> kCommandEffects{
    "別のファイルを選ぶ（次の再描画で描く）",
    "終了",
    "",
    "点線の枠の表示・非表示",
    "今のファイルを読み直す",
    "ラベルをすべて消す",
    "斜めから見る",
    "上から見る",
    "正面から見る",
    "Sh1 を 0 にする",
    "Sh1 を 90 にする",
    "Sh1 を -90 にする",
    "Sh2 を 0 にする",
    "Sh2 を 90 にする",
    "Sh2 を -90 にする",
    "大きく表示し原点を左下に",
    "標準の大きさで原点を中央に",
    "原点を左下に",
    "原点を中央に",
    "Z比を 0.7 に",
    "Z比を 1.0 に",
};

[[nodiscard]] QString escaped(const char* text) {
    return QString::fromUtf8(text).toHtmlEscaped();
}

void appendTable(QString& html, const char* heading, const QList<HelpRow>& rows) {
    html += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">")
                .arg(escaped(heading));
    for (const HelpRow& row : rows) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(escaped(row.action), escaped(row.effect));
    }
    html += QStringLiteral("</table>");
}

}  // namespace

QString helpText() {
    QString html;
    appendTable(html, kMouseHeading, QList<HelpRow>(kMouseRows.begin(), kMouseRows.end()));
    appendTable(html, kKeyHeading, QList<HelpRow>(kKeyRows.begin(), kKeyRows.end()));
    QList<HelpRow> commands;
    for (std::size_t i = 0; i < kCommandEntries.size(); ++i) {
        if (kCommandEntries.at(i).kind != CommandKind::Separator) {
            commands.append(HelpRow{kCommandEntries.at(i).text, kCommandEffects.at(i)});
        }
    }
    appendTable(html, kCommandHeading, commands);
    return html;
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QString::fromUtf8(kHelpTitle));
    setWindowModality(Qt::NonModal);
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("helpText"));
    text->setHtml(helpText());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    constexpr int kWidth = 460;
    constexpr int kHeight = 560;
    resize(kWidth, kHeight);
}

}  // namespace quelmora
