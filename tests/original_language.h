#pragma once

#include <QtGlobal>

namespace quelmora::test {

/// Makes the programs a test starts speak the original interface's language, Japanese, whatever
/// locale the machine running the tests has: the C locale, and no LANGUAGE list before it. A
/// test that checks another language says so in the environment of the program it starts
/// (LANGUAGE=en).
inline void startProgramsInTheOriginalLanguage() {
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
}

}  // namespace quelmora::test
