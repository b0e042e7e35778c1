/*
 * Builds the texts shown to the user from templates and the values that fill them. Constructing a
 * message only stores its parts; text() does the filling, rendering nested messages first and
 * recursively, then passing the finished strings to fillPlaceholders. The values go in by
 * position, so their order must match %1, %2 and so on.
 */
#include "data/message.h"

#include <utility>

namespace quelmora {

MessageArgument::MessageArgument(std::string value) : text(std::move(value)) {}

MessageArgument::MessageArgument(Message message) {
    nested.push_back(std::move(message));
}

Message::Message(std::string plain) : source(std::move(plain)) {}

Message::Message(const char* plain) : source(plain) {}

Message::Message(MessageSource marked, std::vector<MessageArgument> values)
    : context(marked.context),
      source(marked.source),
      arguments(std::move(values)),
      counted(marked.counted) {}

Message::Message(MessageSource marked, long long countValue, std::vector<MessageArgument> values)
    : context(marked.context),
      source(marked.source),
      arguments(std::move(values)),
      count(countValue),
      counted(true) {}

std::string Message::text() const {
    // Without a context the source is returned untouched, so a plain text such as "50%1" keeps its
    // percent sign and digit.
    if (context.empty()) {
        return source;
    }
    std::vector<std::string> values;
    values.reserve(arguments.size());
    for (const MessageArgument& argument : arguments) {
        values.push_back(argument.isMessage() ? argument.nested.front().text() : argument.text);
    }
    return fillPlaceholders(source, values, count);
}

std::string fillPlaceholders(std::string_view format, const std::vector<std::string>& values,
                             long long count) {
    std::string text;
    text.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            const char next = format[i + 1];
            if (next == 'n') {
                text += std::to_string(count);
                ++i;
                continue;
            }
            // One digit is read, so "%10" is value 1 followed by "0". With the single value "a%2",
            // "%1 %3" gives "a%2 %3": the unmatched placeholder falls through and is copied.
            if (next >= '1' && next <= '9') {
                const auto index = static_cast<std::size_t>(next - '1');
                if (index < values.size()) {
                    text += values[index];
                    ++i;
                    continue;
                }
            }
        }
        text += format[i];
    }
    return text;
}

}  // namespace quelmora
