#pragma once

#include <functional>

#include <QString>

class QLabel;
class QWidget;

namespace quelmora {

/// Tells the user why a data file could not be loaded or the plot could not be saved.
/// Replaceable so that tests can see the reasons in the user's place.
class FailureReporter {
public:
    /// Called on the owner's thread once the user has seen the reason.
    using Seen = std::function<void()>;

    virtual ~FailureReporter() = default;

    /// Shows @p reason, one line naming the file, modal to @p owner, and returns at once; @p seen
    /// (when set) is called once the user has closed the message. A message that goes with its
    /// owner unclosed calls nothing.
    virtual void reportFailure(QWidget* owner, const QString& reason, Seen seen) = 0;

protected:
    FailureReporter() = default;
    FailureReporter(const FailureReporter&) = default;
    FailureReporter& operator=(const FailureReporter&) = default;
};

/// Lays out the message of @p label on one line when it is at most @p widest pixels wide, and
/// otherwise wrapped into lines of about equal length, none wider than @p widest.
void fitMessageText(QLabel& label, int widest);

/// The reporter of a normal run: a warning message box, its message on one line where the
/// screen allows.
class MessageBoxReporter final : public FailureReporter {
public:
    void reportFailure(QWidget* owner, const QString& reason, Seen seen) override;
};

}  // namespace quelmora
