#pragma once

// The real program run as a child of a hostile test. A child that a failing test leaves
// behind (blocked on a pipe, or on a file system the test has mounted) is killed: when the
// test gives up waiting for it, and when the test process itself ends, however it ends.

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <csignal>

#include <QProcess>

namespace quelmora::test {

/// How long a child may run before the test gives up on it and kills it.
inline constexpr int kChildTimeoutMs = 20000;

/// Makes the children @p program starts die with the thread that starts them.
inline void dieWithTheTest(QProcess& program) {
    program.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

/// Waits for the child of @p program to end by itself; kills it (and reports the failure)
/// when it does not within kChildTimeoutMs or when it dies of a signal. True when it ended.
[[nodiscard]] inline bool waitForChild(QProcess& program) {
    if (!program.waitForFinished(kChildTimeoutMs)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the program did not end by itself and was killed";
        return false;
    }
    if (program.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "the program died of a signal: "
                      << program.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

}  // namespace quelmora::test
