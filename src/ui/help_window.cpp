#include "ui/help_window.h"

#include <array>
#include <cstddef>

#include <QCoreApplication>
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

constexpr char kHelpTitle[] = QT_TRANSLATE_NOOP("HelpWindow", "操作の一覧");
constexpr char kMouseHeading[] = QT_TRANSLATE_NOOP("HelpWindow", "マウス（プロット上）");
constexpr char kKeyHeading[] = QT_TRANSLATE_NOOP("HelpWindow", "キー");
constexpr char kCommandHeading[] = QT_TRANSLATE_NOOP("HelpWindow", "コマンド一覧（右下のリスト）");

constexpr std::array kMouseRows{
    HelpRow{QT_TRANSLATE_NOOP("HelpWindow", "左ドラッグ"),
            QT_TRANSLATE_NOOP("HelpWindow", "向きを変える（左右：Sh1、上下：Sh2）")},
    HelpRow{QT_TRANSLATE_NOOP("HelpWindow", "Shift＋ドラッグ"),
            QT_TRANSLATE_NOOP("HelpWindow", "原点を動かす")},
    HelpRow{QT_TRANSLATE_NOOP("HelpWindow", "Ctrl＋ドラッグ"),
            QT_TRANSLATE_NOOP("HelpWindow", "拡大・縮小（左右）")},
    HelpRow{QT_TRANSLATE_NOOP("HelpWindow", "Shift＋Ctrl＋ドラッグ"),
            QT_TRANSLATE_NOOP("HelpWindow", "Z比を変える（左右）")},
    HelpRow{QT_TRANSLATE_NOOP("HelpWindow", "ホイール"),
            QT_TRANSLATE_NOOP("HelpWindow", "ポインタの位置を中心に拡大・縮小")},
    HelpRow{QT_TRANSLATE_NOOP("HelpWindow", "点の上で止める"),
            QT_TRANSLATE_NOOP("HelpWindow", "ラベル、データの行と x, y, z の値を表示")},
    HelpRow{QT_TRANSLATE_NOOP("HelpWindow", "右クリック"),
            QT_TRANSLATE_NOOP("HelpWindow", "いちばん近い点にラベルを付ける")},
    HelpRow{QT_TRANSLATE_NOOP("HelpWindow", "中クリック"),
            QT_TRANSLATE_NOOP("HelpWindow", "ラベルの付いた点のラベルを消す")},
    HelpRow{QT_TRANSLATE_NOOP("HelpWindow", "ファイルをドロップ"),
            QT_TRANSLATE_NOOP("HelpWindow", "そのファイルを読んで描く")},
};

constexpr std::array kKeyRows{
    HelpRow{QT_TRANSLATE_NOOP("HelpWindow", "← →"), QT_TRANSLATE_NOOP("HelpWindow", "Sh1 を回す")},
    HelpRow{QT_TRANSLATE_NOOP("HelpWindow", "↑ ↓"), QT_TRANSLATE_NOOP("HelpWindow", "Sh2 を回す")},
    HelpRow{QT_TRANSLATE_NOOP("HelpWindow", "Shift＋矢印"),
            QT_TRANSLATE_NOOP("HelpWindow", "原点を 10 ピクセル動かす")},
    HelpRow{"+ / -", QT_TRANSLATE_NOOP("HelpWindow", "拡大・縮小")},
    HelpRow{"Home", QT_TRANSLATE_NOOP("HelpWindow", "始めの向き・大きさ・位置・Z比に戻す")},
    HelpRow{"A", QT_TRANSLATE_NOOP("HelpWindow", "軸ごとの尺度と全軸共通の尺度を切り替える")},
    HelpRow{"L", QT_TRANSLATE_NOOP("HelpWindow", "見た目を切り替える（標準／クリア）")},
    HelpRow{"T", QT_TRANSLATE_NOOP("HelpWindow", "ラベルを書かれたままの形と日付の形で切り替える")},
    HelpRow{"[ / ]", QT_TRANSLATE_NOOP("HelpWindow", "点を 1 ピクセル小さく／大きくする")},
    HelpRow{"W", QT_TRANSLATE_NOOP("HelpWindow", "ファイルの監視のオン・オフ（変わると読み直す）")},
    HelpRow{"F11", QT_TRANSLATE_NOOP("HelpWindow", "全画面表示のオン・オフ")},
    HelpRow{"Ctrl+O", QT_TRANSLATE_NOOP("HelpWindow", "ファイルを開いてすぐ描く")},
    HelpRow{"F5", QT_TRANSLATE_NOOP("HelpWindow", "今のファイルを読み直す（再描画）")},
    HelpRow{"Ctrl+S", QT_TRANSLATE_NOOP("HelpWindow", "プロットを PNG 画像で保存")},
    HelpRow{"Ctrl+C", QT_TRANSLATE_NOOP("HelpWindow", "プロットを画像としてコピー")},
    HelpRow{"Ctrl+Shift+C",
            QT_TRANSLATE_NOOP("HelpWindow", "今の表示を出すコマンドラインをコピー")},
    HelpRow{"F1", QT_TRANSLATE_NOOP("HelpWindow", "この一覧を表示")},
    HelpRow{"Ctrl+Q", QT_TRANSLATE_NOOP("HelpWindow", "終了")},
};

/// What each entry of the command list does, in the list's order.
constexpr std::array<const char*, kCommandEntries.size()> kCommandEffects{
    QT_TRANSLATE_NOOP("HelpWindow", "別のファイルを選ぶ（次の再描画で描く）"),
    QT_TRANSLATE_NOOP("HelpWindow", "終了"),
    "",
    QT_TRANSLATE_NOOP("HelpWindow", "点線の枠の表示・非表示"),
    QT_TRANSLATE_NOOP("HelpWindow", "今のファイルを読み直す"),
    QT_TRANSLATE_NOOP("HelpWindow", "ラベルをすべて消す"),
    QT_TRANSLATE_NOOP("HelpWindow", "斜めから見る"),
    QT_TRANSLATE_NOOP("HelpWindow", "上から見る"),
    QT_TRANSLATE_NOOP("HelpWindow", "正面から見る"),
    QT_TRANSLATE_NOOP("HelpWindow", "Sh1 を 0 にする"),
    QT_TRANSLATE_NOOP("HelpWindow", "Sh1 を 90 にする"),
    QT_TRANSLATE_NOOP("HelpWindow", "Sh1 を -90 にする"),
    QT_TRANSLATE_NOOP("HelpWindow", "Sh2 を 0 にする"),
    QT_TRANSLATE_NOOP("HelpWindow", "Sh2 を 90 にする"),
    QT_TRANSLATE_NOOP("HelpWindow", "Sh2 を -90 にする"),
    QT_TRANSLATE_NOOP("HelpWindow", "大きく表示し原点を左下に"),
    QT_TRANSLATE_NOOP("HelpWindow", "標準の大きさで原点を中央に"),
    QT_TRANSLATE_NOOP("HelpWindow", "原点を左下に"),
    QT_TRANSLATE_NOOP("HelpWindow", "原点を中央に"),
    QT_TRANSLATE_NOOP("HelpWindow", "Z比を 0.7 に"),
    QT_TRANSLATE_NOOP("HelpWindow", "Z比を 1.0 に"),
};

/// Returns the help window's text @p text in the interface's language.
[[nodiscard]] QString helpWord(const char* text) {
    return QCoreApplication::translate("HelpWindow", text);
}

/// A line of a help table in the interface's language.
struct ShownRow {
    QString action;
    QString effect;
};

[[nodiscard]] QList<ShownRow> shownRows(const auto& rows) {
    QList<ShownRow> shown;
    for (const HelpRow& row : rows) {
        shown.append({helpWord(row.action), helpWord(row.effect)});
    }
    return shown;
}

void appendTable(QString& html, const char* heading, const QList<ShownRow>& rows) {
    html += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">")
                .arg(helpWord(heading).toHtmlEscaped());
    for (const ShownRow& row : rows) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(row.action.toHtmlEscaped(), row.effect.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
}

}  // namespace

QString helpText() {
    QString html;
    appendTable(html, kMouseHeading, shownRows(kMouseRows));
    appendTable(html, kKeyHeading, shownRows(kKeyRows));
    QList<ShownRow> commands;
    for (std::size_t i = 0; i < kCommandEntries.size(); ++i) {
        if (kCommandEntries.at(i).kind != CommandKind::Separator) {
            commands.append({commandText(static_cast<int>(i)), helpWord(kCommandEffects.at(i))});
        }
    }
    appendTable(html, kCommandHeading, commands);
    return html;
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(helpWord(kHelpTitle));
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
