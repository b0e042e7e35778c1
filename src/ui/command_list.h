#pragma once

#include <QComboBox>

namespace quelmora {

/// The drop-down command list: a list without typing whose command runs only when the user
/// picks an entry from the open list (a click, or Return on the highlighted entry), which
/// QComboBox reports as activated; picking the entry already shown runs it again. On the closed
/// list neither the wheel nor a key changes the shown entry, since that would run a command the
/// user never picked (six notches could reach "終了"): the keys that would step through the
/// entries open the list instead, and the wheel does nothing.
class CommandList final : public QComboBox {
    Q_OBJECT

public:
    explicit CommandList(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quelmora
