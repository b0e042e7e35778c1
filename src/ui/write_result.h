#pragma once

#include <optional>
#include <utility>

namespace quelmora {

/// The outcome of a write: success, or the @p Failure that says why it failed. It reads the
/// right way round: `if (!written) report(written.error());`.
template <typename Failure>
class [[nodiscard]] WriteResult {
public:
    /// A write that succeeded.
    WriteResult() = default;
    /// A write that failed for @p failure.
    WriteResult(Failure failure)  // NOLINT(google-explicit-constructor): a failure is returned
        : m_failure(std::move(failure)) {}

    /// True when the write succeeded.
    [[nodiscard]] explicit operator bool() const { return !m_failure.has_value(); }
    /// Why the write failed. Only for a failed write.
    [[nodiscard]] const Failure& error() const& { return *m_failure; }
    [[nodiscard]] Failure&& error() && { return std::move(*m_failure); }

private:
    std::optional<Failure> m_failure;
};

}  // namespace quelmora
