// The capture paths' words and states: the folder summary, and the rows' states while paused,
// switched off, and where the clipboard cannot be watched.

#include "ui/panel/CoverageList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the pure functions behind the capture rows with plain values, so no engine or widget is
// needed. The folder summary takes the first folder and the number of others: none leaves the path
// bare, one gives "folder", two give "folders". The row functions turn the paused and guarded
// flags, and for the clipboard also whether it can be watched, into a state and a detail text.
TEST(CoverageList, FolderSummaryCountsTheOtherFolders)
{
    EXPECT_EQ(CoverageList::folderSummary(u"~/Desktop"_s, 0), u"~/Desktop"_s);
    EXPECT_EQ(CoverageList::folderSummary(u"~/Desktop"_s, 1), u"~/Desktop + 1 more folder"_s);
    EXPECT_EQ(CoverageList::folderSummary(u"~/Desktop"_s, 2), u"~/Desktop + 2 more folders"_s);
}

struct ClipboardCase
{
    bool paused;
    bool guarded;
    bool canWatch;
    CoverageState state;
    const char* detail;
};

// The state is on only when unpaused, guarded and watchable. Losing just the last gives a warning,
// while paused or unguarded gives off either way. The detail depends on canWatch alone, so a
// paused row still says that the session can't watch.
const ClipboardCase clipboardCases[] = {
    {false, true, true, CoverageState::on, "Images you copy"},
    {false, false, true, CoverageState::off, "Images you copy"},
    {true, true, true, CoverageState::off, "Images you copy"},
    // Never "Protected" where copies cannot be seen.
    {false, true, false, CoverageState::warning, "This session can't watch the clipboard"},
    {false, false, false, CoverageState::off, "This session can't watch the clipboard"},
    {true, true, false, CoverageState::off, "This session can't watch the clipboard"},
};

TEST(CoverageList, TheClipboardRowSaysWhatIsTrue)
{
    for (const ClipboardCase& c : clipboardCases) {
        // Adds the three flags to a failure's message, since the cases have no names.
        SCOPED_TRACE(testing::Message()
                     << "paused " << c.paused << " guarded " << c.guarded << " can watch " << c.canWatch);
        const CoverageList::Row row = CoverageList::copiedScreenshots(c.paused, c.guarded, c.canWatch);
        EXPECT_EQ(row.state, c.state);
        EXPECT_EQ(row.detail, QString::fromUtf8(c.detail));
    }
}

TEST(CoverageList, TheScreenshotRowIsOffWhilePausedOrUnguarded)
{
    EXPECT_EQ(CoverageList::screenshotFiles(false, true, u"~"_s).state, CoverageState::on);
    EXPECT_EQ(CoverageList::screenshotFiles(false, false, u"~"_s).state, CoverageState::off);
    EXPECT_EQ(CoverageList::screenshotFiles(true, true, u"~"_s).state, CoverageState::off);
    // Pausing changes the state but not the detail: the folder text passed in comes back
    // unchanged.
    EXPECT_EQ(CoverageList::screenshotFiles(true, true, u"~ + 1 more folder"_s).detail,
              u"~ + 1 more folder"_s);
}

} // namespace
