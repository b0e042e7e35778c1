#include <gtest/gtest.h>

#include <QApplication>

#include "original_language.h"

// The program is run through QProcess and the window is driven as the user would, both of which
// want an application object; the offscreen platform lets the tests run without a display, also
// while CTest lists them.
int main(int argc, char** argv) {
    quelmora::test::startProgramsInTheOriginalLanguage();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
