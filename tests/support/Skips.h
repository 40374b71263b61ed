#pragma once

// Skipped tests as CTest sees them.
//
// A test program whose cases skipped and none failed ends with skippedExitCode, which CTest reports
// as skipped (SKIP_RETURN_CODE in cmake/KelvaneTest.cmake) instead of passed: a program whose cases
// all skipped has checked nothing, and one that skipped some has not checked all it says.
//
// A case that cannot run because something scripts/install-deps installs is missing (a package, a
// model, a tool) says so with KELVANE_SKIP_UNLESS_INSTALLED. Where the install step has run, as in
// CI (CI=true), the lack is a broken install and the case fails instead of skipping.

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace TestSkips {

constexpr int skippedExitCode = 77;

inline bool installStepRan()
{
    return qgetenv("CI").trimmed().toLower() == "true";
}

// What the test program returns, given what RUN_ALL_TESTS() returned.
inline int exitStatus(int runResult)
{
    if (runResult != 0)
        return runResult;
    return ::testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? skippedExitCode : 0;
}

} // namespace TestSkips

#define KELVANE_SKIP_UNLESS_INSTALLED(missing)                                                               \
    do {                                                                                                     \
        if (::TestSkips::installStepRan())                                                                   \
            GTEST_FAIL() << "missing though scripts/install-deps has run (CI=true): " << missing;            \
        GTEST_SKIP() << missing << " (scripts/install-deps installs it)";                                    \
    } while (false)
