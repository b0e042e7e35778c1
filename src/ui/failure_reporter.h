#pragma once

#include <QString>

class QWidget;

namespace quelmora {

/// Tells the user why a data file could not be loaded or the plot could not be saved.
/// Replaceable so that tests do not block on a message box.
class FailureReporter {
public:
    virtual ~FailureReporter() = default;

    /// Shows @p reason, one line naming the file, modal to @p owner; returns when the user has
    /// seen it.
    virtual void reportFailure(QWidget* owner, const QString& reason) = 0;

protected:
    FailureReporter() = default;
    FailureReporter(const FailureReporter&) = default;
    FailureReporter& operator=(const FailureReporter&) = default;
};

/// The reporter of a normal run: a warning message box.
class MessageBoxReporter final : public FailureReporter {
public:
    void reportFailure(QWidget* owner, const QString& reason) override;
};

}  // namespace quelmora
