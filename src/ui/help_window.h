#pragma once

#include <QString>
#include <QWidget>

namespace quelmora {

/// The help the window shows with F1: the mouse actions on the plot, the keys and the entries
/// of the command list, each with what it does, as one rich text of three tables.
[[nodiscard]] QString helpText();

/// A window of its own, not modal, that shows helpText(); the window that owns it stays usable
/// while it is open, and closing the owner closes it.
class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner);
};

}  // namespace quelmora
