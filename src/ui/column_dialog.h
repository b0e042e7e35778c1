#pragma once

#include <array>

#include <QDialog>

#include "data/column_choice.h"
#include "data/data_reader.h"

class QComboBox;

namespace quelmora {

/// Returns the columns first proposed for @p offered: the first column that holds no number as
/// the label (none when every column does: the labels are then the row numbers), and the first
/// three columns that hold numbers as x, y and z (the next columns in order when fewer do). Each
/// column is named by its number.
[[nodiscard]] ColumnChoice proposedColumns(const OfferedColumns& offered);

/// Asks which columns of a file of other columns than four make the points: four drop-downs of
/// the header's names, for the label (or none), x, y and z, proposed as proposedColumns says.
class ColumnDialog final : public QDialog {
    Q_OBJECT

public:
    ColumnDialog(const OfferedColumns& offered, const QString& fileName, QWidget* parent);

    /// The columns the drop-downs show, each named by its number.
    [[nodiscard]] ColumnChoice choice() const;

private:
    std::array<QComboBox*, 4> m_boxes{};  ///< label, x, y, z
};

}  // namespace quelmora
