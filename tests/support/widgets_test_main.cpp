// The main of the windows' test executables: a QApplication in the style the application uses
// (offscreen unless a test's launcher gives it an X server), so that grabs look as users see them
// whatever the machine's default style.

#include "support/Skips.h"
#include "ui/theme/Theme.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Theme::installStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return TestSkips::exitStatus(RUN_ALL_TESTS());
}
