// Test main: Qt's offscreen platform unless another is set, one QApplication per binary.
#include <gtest/gtest.h>

#include <QApplication>

#include "UserScript.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NoUser noUser;  // no test waits on a message box or window nobody scripted
    ui::Interaction::install(&noUser);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
