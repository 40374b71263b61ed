// A folder as the panel and Settings both show it: cleaned, with the home folder as "~" only where
// the path lies in it.

#include "ui/shared/AbbreviatedPath.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(AbbreviatedPath, CleansThePathAndAbbreviatesTheHomeFolderOnlyAsAWholeFolder)
{
    const struct
    {
        QString path;
        QString shown;
    } cases[] = {
        {u"/home/ada/Pictures/Screenshots"_s, u"~/Pictures/Screenshots"_s},
        {u"/home/ada/Desktop"_s, u"~/Desktop"_s},
        {u"/home/ada"_s, u"~"_s},
        {u"/home/ada/"_s, u"~"_s},
        // Cleaned first, so a folder stored with a trailing or doubled slash reads as any other.
        {u"/home/ada/Desktop/"_s, u"~/Desktop"_s},
        {u"/home//ada/./Pictures/../Desktop"_s, u"~/Desktop"_s},
        {u"/srv//shots/"_s, u"/srv/shots"_s},
        // Another user whose name begins like ours keeps the full path.
        {u"/home/adam/Downloads"_s, u"/home/adam/Downloads"_s},
        {u"/srv/home/ada/shots"_s, u"/srv/home/ada/shots"_s},
        {u"/tmp"_s, u"/tmp"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(abbreviatedPath(c.path, u"/home/ada"_s), c.shown);
        EXPECT_EQ(abbreviatedPath(c.path, u"/home/ada/"_s), c.shown);
    }
    // A home of "/" would turn every path into "~...".
    EXPECT_EQ(abbreviatedPath(u"/tmp"_s, u"/"_s), u"/tmp"_s);
}

} // namespace
