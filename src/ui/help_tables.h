#pragma once

#include <QList>
#include <QString>

namespace quelmora {

/// One line of a help table: what the user does, and what follows.
struct HelpRow {
    QString action;
    QString effect;
};

/// A table of the help: its heading and its lines.
struct HelpTable {
    QString heading;
    QList<HelpRow> rows;
};

/// Returns the title of the help, in the interface's language.
[[nodiscard]] QString helpTitle();

/// Returns the tables of the help in the interface's language: the mouse actions on the plot,
/// the keys, and the entries of the command list (the separator left out), each with what it
/// does. The help window shows them.
[[nodiscard]] QList<HelpTable> helpTables();

}  // namespace quelmora
