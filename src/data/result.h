#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace quelmora {

/// What a step that can fail gives: its value, or why there is none. Tested as a bool, true when
/// it holds the value: `if (!loaded) report(loaded.error());`. With @p Value void it holds only
/// whether the step worked. Reading the side it does not hold is a fault of the caller.
template <typename Value, typename Error>
class [[nodiscard]] Result {
    using Stored = std::conditional_t<std::is_void_v<Value>, std::monostate, Value>;

public:
    /// A step that worked and gives nothing.
    Result() requires std::is_void_v<Value>
    = default;
    /// A step that worked, giving @p value.
    Result(Stored value)  // NOLINT(google-explicit-constructor): a value is its result
        requires(!std::is_void_v<Value>)
        : m_content(std::in_place_index<0>, std::move(value)) {}
    /// A step that failed for @p error.
    Result(Error error)  // NOLINT(google-explicit-constructor): a reason is its result
        : m_content(std::in_place_index<1>, std::move(error)) {}

    /// True when the step worked.
    [[nodiscard]] explicit operator bool() const noexcept { return m_content.index() == 0; }

    [[nodiscard]] Stored& value() & requires(!std::is_void_v<Value>) {
        return std::get<0>(m_content);
    }
    [[nodiscard]] const Stored& value() const& requires(!std::is_void_v<Value>) {
        return std::get<0>(m_content);
    }
    [[nodiscard]] Stored&& value() && requires(!std::is_void_v<Value>) {
        return std::get<0>(std::move(m_content));
    }
    [[nodiscard]] Stored& operator*() & requires(!std::is_void_v<Value>) { return value(); }
    [[nodiscard]] const Stored& operator*() const& requires(!std::is_void_v<Value>) {
        return value();
    }
    [[nodiscard]] Stored&& operator*() && requires(!std::is_void_v<Value>) {
        return std::move(*this).value();
    }
    [[nodiscard]] Stored* operator->() requires(!std::is_void_v<Value>) { return &value(); }
    [[nodiscard]] const Stored* operator->() const requires(!std::is_void_v<Value>) {
        return &value();
    }

    /// Why the step failed; only when it did.
    [[nodiscard]] Error& error() & { return std::get<1>(m_content); }
    [[nodiscard]] const Error& error() const& { return std::get<1>(m_content); }
    [[nodiscard]] Error&& error() && { return std::get<1>(std::move(m_content)); }

private:
    std::variant<Stored, Error> m_content;
};

}  // namespace quelmora
