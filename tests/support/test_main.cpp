// The main of every test executable: a QGuiApplication (offscreen unless a test's launcher gives
// it an X server), so tests may use timers, signals, the clipboard and images.

#include "support/Skips.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return TestSkips::exitStatus(RUN_ALL_TESTS());
}
