/*
 * Turns a Message into text: its template is looked up with the installed translators, then filled
 * with its arguments, and an argument that is itself a message goes through the same function
 * first.
 */
#include "ui/reason_text.h"

#include <string>
#include <vector>

#include <QCoreApplication>

namespace quelmora {

QString reasonText(const Message& message) {
    if (message.context.empty()) {
        return QString::fromStdString(message.source);
    }
    // Qt takes -1 as no count; any other number fills %n and selects the plural form.
    const int count = message.counted ? static_cast<int>(message.count) : -1;
    const QString format = QCoreApplication::translate(message.context.c_str(),
                                                       message.source.c_str(), nullptr, count);
    std::vector<std::string> values;
    values.reserve(message.arguments.size());
    for (const MessageArgument& argument : message.arguments) {
        values.push_back(argument.isMessage() ? reasonText(argument.nested.front()).toStdString()
                                              : argument.text);
    }
    // The translation has its %n filled already; the numbered placeholders are left.
    return QString::fromStdString(fillPlaceholders(format.toStdString(), values));
}

}  // namespace quelmora
