#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts the data set gives the user (the reasons a load fails) are messages: a template of the
// original interface's language with the placeholders %1..%9, marked for the translation tools,
// and the values that fill it. The data set stays free of the translation machinery: text()
// fills the template as it is written, and the interface translates the template and its
// nested messages before filling them (ui/reason_text.h).

/// Marks @p source as a message template of the translation context @p context, as
/// QT_TRANSLATE_NOOP does (the translation tools are told that it is one); gives the pair.
#define QUELMORA_MESSAGE(context, source) (::quelmora::MessageSource{context, source})
/// As QUELMORA_MESSAGE, for a template whose wording follows a count (%n), as
/// QT_TRANSLATE_N_NOOP does.
#define QUELMORA_MESSAGE_N(context, source) (::quelmora::MessageSource{context, source, true})

namespace quelmora {

/// A marked template and its translation context.
struct MessageSource {
    const char* context = "";
    const char* source = "";
    /// whether the template holds %n, filled with the message's count
    bool counted = false;
};

struct Message;

/// One value filling a placeholder of a message: a text as it is (a file name, a number, a
/// quoted item), or a message of its own, translated with the one it fills.
struct MessageArgument {
    MessageArgument(std::string text);  // NOLINT(google-explicit-constructor): a plain value
    MessageArgument(Message message);   // NOLINT(google-explicit-constructor): a nested one

    [[nodiscard]] bool isMessage() const { return !nested.empty(); }

    std::string text;
    std::vector<Message> nested;  ///< the nested message, when there is one
};

/// A text for the user: a template and what fills it. A message made from a plain text has
/// no context and is that text in every language.
struct Message {
    Message() = default;
    /// A text as it is, not translated.
    Message(std::string plain);  // NOLINT(google-explicit-constructor): a text is a message
    Message(const char* plain);  // NOLINT(google-explicit-constructor): a text is a message
    /// The template @p marked filled with @p values for %1, %2...
    Message(MessageSource marked, std::vector<MessageArgument> values = {});
    /// The counted template @p marked, whose %n is @p countValue, filled with @p values.
    Message(MessageSource marked, long long countValue, std::vector<MessageArgument> values = {});

    /// Returns the message in the original language: the template with its placeholders filled.
    [[nodiscard]] std::string text() const;

    /// The translation context; empty for a plain text.
    std::string context;
    /// The template, or the plain text.
    std::string source;
    std::vector<MessageArgument> arguments;
    /// The value of %n; only for a counted template.
    long long count = 0;
    bool counted = false;
};

/// Returns @p format with %1..%9 replaced by @p values (a placeholder beyond them stays as it
/// is) and %n by @p count, in one pass: a value that holds "%2" is not filled again.
[[nodiscard]] std::string fillPlaceholders(std::string_view format,
                                           const std::vector<std::string>& values,
                                           long long count = 0);

}  // namespace quelmora
