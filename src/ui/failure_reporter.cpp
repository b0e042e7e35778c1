#include "ui/failure_reporter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include "ui/window_caption.h"

namespace quelmora {

namespace {

/// The widest a message line may be, as a share of the screen's available width.
constexpr double kWidestShare = 0.6;
/// The widest a message line may be when no screen is known, pixels.
constexpr int kWidestLine = 760;

}  // namespace

void fitMessageText(QLabel& label, int widest) {
    const QFontMetrics metrics(label.font());
    const int width = metrics.horizontalAdvance(label.text());
    if (width <= widest) {
        label.setWordWrap(false);
        return;
    }
    // A Japanese message wraps anywhere: wrapped lines of equal length leave no short last one.
    const int lines = static_cast<int>(std::ceil(static_cast<double>(width) / widest));
    const int balanced =
        static_cast<int>(std::ceil(static_cast<double>(width) / lines)) + (2 * metrics.maxWidth());
    label.setWordWrap(true);
    label.setMinimumWidth(std::min(balanced, widest));
}

void MessageBoxReporter::reportFailure(QWidget* owner, const QString& reason, Seen seen) {
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromUtf8(kStartCaption), reason,
                                QMessageBox::Ok, owner);
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const QScreen* screen =
            owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
        const int widest =
            screen != nullptr ? static_cast<int>(screen->availableGeometry().width() * kWidestShare)
                              : kWidestLine;
        fitMessageText(*label, std::max(widest, kWidestLine / 2));
    }
    QObject::connect(box, &QDialog::finished, box, [box, seen = std::move(seen)] {
        box->deleteLater();
        if (seen) {
            seen();
        }
    });
    box->setWindowModality(Qt::ApplicationModal);
    box->open();
}

}  // namespace quelmora
