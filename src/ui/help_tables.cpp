/*
 * Builds the help's title and its three tables of actions and effects, in the interface's
 * language. The texts are constants marked for translation in the context "HelpWindow" and are
 * looked up when helpTitle() or helpTables() runs, so the translator must be installed before the
 * call. The mouse and key tables come whole from arrays here, while the command table pairs the
 * names from commandText() with an array of effects that runs parallel to kCommandEntries.
 */
#include "ui/help_tables.h"

#include <array>
#include <cstddef>

#include <QCoreApplication>

#include "ui/command_selector.h"

namespace quelmora {

namespace {

/// One line of a help table as written: what the user does, and what follows.
struct WrittenRow {
    // The source text is also the translation key. A key name such as "F1" is left unmarked, and
    // comes back from the lookup unchanged when no catalogue holds it.
    const char* action;
    const char* effect;
};

// QT_TRANSLATE_NOOP only marks the literal for the extraction tool; the lookup happens in
// helpWord(), which must name the same context or the translation is not found.
constexpr char kHelpTitle[] = QT_TRANSLATE_NOOP("HelpWindow", "操作の一覧");
constexpr char kMouseHeading[] = QT_TRANSLATE_NOOP("HelpWindow", "マウス（プロット上）");
constexpr char kKeyHeading[] = QT_TRANSLATE_NOOP("HelpWindow", "キー");
constexpr char kCommandHeading[] = QT_TRANSLATE_NOOP("HelpWindow", "コマンド一覧（右下のリスト）");

// The length is deduced from the rows, so a row can be added or taken out without touching
// shownTable(). The order here is the order shown.
constexpr std::array kMouseRows{
    WrittenRow{QT_TRANSLATE_NOOP("HelpWindow", "左ドラッグ"),
               QT_TRANSLATE_NOOP("HelpWindow", "向きを変える（左右：Sh1、上下：Sh2）")},
    WrittenRow{QT_TRANSLATE_NOOP("HelpWindow", "Shift＋ドラッグ"),
               QT_TRANSLATE_NOOP("HelpWindow", "原点を動かす")},
    WrittenRow{QT_TRANSLATE_NOOP("HelpWindow", "Ctrl＋ドラッグ"),
               QT_TRANSLATE_NOOP("HelpWindow", "拡大・縮小（左右）")},
    WrittenRow{QT_TRANSLATE_NOOP("HelpWindow", "Shift＋Ctrl＋ドラッグ"),
               QT_TRANSLATE_NOOP("HelpWindow", "Z比を変える（左右）")},
    WrittenRow{QT_TRANSLATE_NOOP("HelpWindow", "ホイール"),
               QT_TRANSLATE_NOOP("HelpWindow", "ポインタの位置を中心に拡大・縮小")},
    WrittenRow{QT_TRANSLATE_NOOP("HelpWindow", "点の上で止める"),
               QT_TRANSLATE_NOOP("HelpWindow", "ラベル、データの行と x, y, z の値を表示")},
    WrittenRow{QT_TRANSLATE_NOOP("HelpWindow", "右クリック"),
               QT_TRANSLATE_NOOP("HelpWindow", "いちばん近い点にラベルを付ける")},
    WrittenRow{QT_TRANSLATE_NOOP("HelpWindow", "中クリック"),
               QT_TRANSLATE_NOOP("HelpWindow", "ラベルの付いた点のラベルを消す")},
    WrittenRow{QT_TRANSLATE_NOOP("HelpWindow", "ファイルをドロップ"),
               QT_TRANSLATE_NOOP("HelpWindow", "そのファイルを読んで描く")},
};

constexpr std::array kKeyRows{
    WrittenRow{QT_TRANSLATE_NOOP("HelpWindow", "← →"),
               QT_TRANSLATE_NOOP("HelpWindow", "Sh1 を回す")},
    WrittenRow{QT_TRANSLATE_NOOP("HelpWindow", "↑ ↓"),
               QT_TRANSLATE_NOOP("HelpWindow", "Sh2 を回す")},
    WrittenRow{QT_TRANSLATE_NOOP("HelpWindow", "Shift＋矢印"),
               QT_TRANSLATE_NOOP("HelpWindow", "原点を 10 ピクセル動かす")},
    WrittenRow{"+ / -", QT_TRANSLATE_NOOP("HelpWindow", "拡大・縮小")},
    WrittenRow{"Home", QT_TRANSLATE_NOOP("HelpWindow", "始めの向き・大きさ・位置・Z比に戻す")},
    WrittenRow{"A", QT_TRANSLATE_NOOP("HelpWindow", "軸ごとの尺度と全軸共通の尺度を切り替える")},
    WrittenRow{"L", QT_TRANSLATE_NOOP("HelpWindow", "見た目を切り替える（標準／クリア）")},
    WrittenRow{"T",
               QT_TRANSLATE_NOOP("HelpWindow", "ラベルを書かれたままの形と日付の形で切り替える")},
    WrittenRow{"[ / ]", QT_TRANSLATE_NOOP("HelpWindow", "点を 1 ピクセル小さく／大きくする")},
    WrittenRow{"W",
               QT_TRANSLATE_NOOP("HelpWindow", "ファイルの監視のオン・オフ（変わると読み直す）")},
    WrittenRow{"F11", QT_TRANSLATE_NOOP("HelpWindow", "全画面表示のオン・オフ")},
    WrittenRow{"Ctrl+O", QT_TRANSLATE_NOOP("HelpWindow", "ファイルを開いてすぐ描く")},
    WrittenRow{"F5", QT_TRANSLATE_NOOP("HelpWindow", "今のファイルを読み直す（再描画）")},
    WrittenRow{"Ctrl+S", QT_TRANSLATE_NOOP("HelpWindow", "プロットを PNG 画像で保存")},
    WrittenRow{"Ctrl+C", QT_TRANSLATE_NOOP("HelpWindow", "プロットを画像としてコピー")},
    WrittenRow{"Ctrl+Shift+C",
               QT_TRANSLATE_NOOP("HelpWindow", "今の表示を出すコマンドラインをコピー")},
    WrittenRow{"F1", QT_TRANSLATE_NOOP("HelpWindow", "この一覧を表示")},
    WrittenRow{"Ctrl+Q", QT_TRANSLATE_NOOP("HelpWindow", "終了")},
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

/// Returns the help's text @p text in the interface's language.
[[nodiscard]] QString helpWord(const char* text) {
    // Gives back the source text when no installed translator knows it, so the help then appears
    // in Japanese.
    return QCoreApplication::translate("HelpWindow", text);
}

// The rows parameter is generic because the mouse and key arrays differ in length and therefore in
// type.
[[nodiscard]] HelpTable shownTable(const char* heading, const auto& rows) {
    HelpTable table{helpWord(heading), {}};
    for (const WrittenRow& row : rows) {
        table.rows.append({helpWord(row.action), helpWord(row.effect)});
    }
    return table;
}

}  // namespace

QString helpTitle() {
    return helpWord(kHelpTitle);
}

QList<HelpTable> helpTables() {
    HelpTable commands{helpWord(kCommandHeading), {}};
    // The index ties an entry's kind, its name from commandText() and its effect together. An
    // entry inserted into kCommandEntries needs its effect at the same place, or every later
    // command is shown with its neighbour's effect.
    for (std::size_t i = 0; i < kCommandEntries.size(); ++i) {
        // The separator's slot in kCommandEffects is a placeholder that keeps the later indexes
        // aligned, so it gives no row.
        if (kCommandEntries.at(i).kind != CommandKind::Separator) {
            commands.rows.append(
                {commandText(static_cast<int>(i)), helpWord(kCommandEffects.at(i))});
        }
    }
    // helpText() prints the tables in this order.
    return {shownTable(kMouseHeading, kMouseRows), shownTable(kKeyHeading, kKeyRows), commands};
}

}  // namespace quelmora
