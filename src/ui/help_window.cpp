/*
 * Turns helpTables() into one HTML text and shows it in a text view that fills a window of its
 * own; the text is made once, in the constructor, so it keeps the language in force then.
 */
#include "ui/help_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/help_tables.h"

namespace quelmora {

QString helpText() {
    QString html;
    for (const HelpTable& table : helpTables()) {
        html += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">")
                    .arg(table.heading.toHtmlEscaped());
        // Both cells are escaped so that characters such as < or & in a text are shown and not
        // read as markup.
        for (const HelpRow& row : table.rows) {
            html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                        .arg(row.action.toHtmlEscaped(), row.effect.toHtmlEscaped());
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(helpTitle());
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
