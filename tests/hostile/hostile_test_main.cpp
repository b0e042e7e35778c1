#include <gtest/gtest.h>

#include <QCoreApplication>

#include "original_language.h"

// The program is run through QProcess, which wants an application object.
int main(int argc, char** argv) {
    quelmora::test::startProgramsInTheOriginalLanguage();
    const QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
