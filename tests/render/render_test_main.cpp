#include <gtest/gtest.h>

#include <QGuiApplication>

#include "original_language.h"

// Text drawing needs fonts, so the tests run inside a QGuiApplication, on the offscreen platform
// unless another one is asked for (test discovery runs this binary without the test environment).
// The fonts chosen follow the locale, so the tests draw under the one the pictures were made in.
int main(int argc, char** argv) {
    quelmora::test::startProgramsInTheOriginalLanguage();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
