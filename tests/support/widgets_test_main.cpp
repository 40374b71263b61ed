// The main of the windows' test executables: a QApplication in the Fusion style the application
// uses (offscreen unless a test's launcher gives it an X server), so that grabs look as users see
// them whatever the machine's default style.

#include "support/Skips.h"

#include <QApplication>
#include <QStyleFactory>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ::testing::InitGoogleTest(&argc, argv);
    return TestSkips::exitStatus(RUN_ALL_TESTS());
}
