#include <gtest/gtest.h>

#include <QGuiApplication>

#include "original_language.h"

// Text drawing needs a QGuiApplication; the offscreen platform lets the tests run without a
// display, also while CTest lists them.
int main(int argc, char** argv) {
    quelmora::test::startProgramsInTheOriginalLanguage();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
