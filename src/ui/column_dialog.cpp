/*
 * Proposes which columns of a file become label, x, y and z, and lets the user change them in four
 * drop-downs. The constructor fills the boxes from the offered columns and selects the proposal;
 * choice() reads the selection back. Columns travel between these steps as one-based numbers in
 * text form, held as item data, so the displayed names never decide which column is meant.
 */
#include "ui/column_dialog.h"

#include <string>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "render/shown_text.h"

namespace quelmora {

namespace {

std::string numberOf(std::size_t place) {
    return std::to_string(place + 1);
}

}  // namespace

// With four columns of which only the third is numeric, the label is 1 and the numeric list starts
// as the third column. The second pass skips the label, adds the second and fourth, and so gives
// x=3, y=2, z=4.
ColumnChoice proposedColumns(const OfferedColumns& offered) {
    ColumnChoice choice;
    std::vector<std::size_t> numeric;
    for (std::size_t place = 0; place < offered.names.size(); ++place) {
        // A column beyond the end of the numeric flags counts as not numeric.
        const bool number = place < offered.numeric.size() && offered.numeric[place];
        if (number) {
            numeric.push_back(place);
        } else if (choice.label.empty()) {
            choice.label = numberOf(place);
        }
    }
    // Fewer than three numeric columns: the columns after the label, in order.
    for (std::size_t place = 0; numeric.size() < 3 && place < offered.names.size(); ++place) {
        if (numberOf(place) != choice.label &&
            std::find(numeric.begin(), numeric.end(), place) == numeric.end()) {
            numeric.push_back(place);
        }
    }
    // When too few columns exist, the remaining axes repeat column 1, even if it is the label: a
    // text column followed by a numeric one gives x=2, y=1, z=1.
    for (std::size_t axis = 0; axis < choice.axes.size(); ++axis) {
        choice.axes[axis] = numberOf(axis < numeric.size() ? numeric[axis] : 0);
    }
    return choice;
}

ColumnDialog::ColumnDialog(const OfferedColumns& offered, const QString& fileName, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("columnDialog"));
    setWindowTitle(QCoreApplication::translate("ColumnDialog", "列の選択"));
    auto* layout = new QVBoxLayout(this);
    auto* text =
        new QLabel(QCoreApplication::translate(
                       "ColumnDialog",
                       "ファイル「%1」の各行は 4 項目ではありません。点にする列を選んでください。")
                       .arg(fileName),
                   this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* form = new QFormLayout;
    const ColumnChoice proposed = proposedColumns(offered);
    // The roles name the boxes as the original interface does; their captions are translated.
    const std::array<const char*, 4> roles{QT_TRANSLATE_NOOP("ColumnDialog", "ラベル"), "x", "y",
                                           "z"};
    const std::array<const std::string*, 4> chosen{&proposed.label, &proposed.axes[0],
                                                   &proposed.axes[1], &proposed.axes[2]};
    for (std::size_t role = 0; role < roles.size(); ++role) {
        auto* box = new QComboBox(this);
        // Named after the untranslated role, so the object name is the same in every interface
        // language.
        box->setObjectName(QStringLiteral("column") + QString::fromUtf8(roles[role]));
        if (role == 0) {
            box->addItem(QCoreApplication::translate("ColumnDialog", "（なし：行番号）"),
                         QString());
        }
        for (std::size_t place = 0; place < offered.names.size(); ++place) {
            // The name is substituted last, so a placeholder such as %1 inside a column name stays
            // as text.
            box->addItem(
                QStringLiteral("%1: %2").arg(place + 1).arg(shownText(offered.names[place])),
                QString::fromStdString(numberOf(place)));
        }
        // findData gives -1 when no entry matches; the first entry is then selected.
        box->setCurrentIndex(std::max(0, box->findData(QString::fromStdString(*chosen[role]))));
        form->addRow(QCoreApplication::translate("ColumnDialog", roles[role]), box);
        m_boxes[role] = box;
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Follows the box order set in the constructor: label first, then the axes, hence the offset of
// one. A box without entries yields an empty string.
ColumnChoice ColumnDialog::choice() const {
    ColumnChoice choice;
    choice.label = m_boxes[0]->currentData().toString().toStdString();
    for (std::size_t axis = 0; axis < choice.axes.size(); ++axis) {
        choice.axes[axis] = m_boxes[axis + 1]->currentData().toString().toStdString();
    }
    return choice;
}

}  // namespace quelmora
