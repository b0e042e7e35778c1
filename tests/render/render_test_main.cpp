#include <gtest/gtest.h>

#include <QGuiApplication>

// Text drawing needs fonts, so the tests run inside a QGuiApplication, on the offscreen platform
// unless another one is asked for (test discovery runs this binary without the test environment).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
