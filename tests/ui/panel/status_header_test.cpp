// The status header's words and symbols for each state, first match winning: a running scan
// before the level, the open paths counted in the partial level.

#include "ui/panel/StatusHeader.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SubtitleCase
{
    ProtectionLevel level;
    int activeScans;
    int openPaths;
    const char* subtitle;
};

const SubtitleCase subtitleCases[] = {
    {ProtectionLevel::paused, 1, 0, "Checking a new image..."},
    {ProtectionLevel::full, 2, 0, "Checking a new image..."},
    {ProtectionLevel::paused, 0, 2, "Screenshots aren't checked"},
    {ProtectionLevel::full, 0, 0, "All capture paths guarded"},
    {ProtectionLevel::partial, 0, 1, "1 capture path open"},
    {ProtectionLevel::partial, 0, 2, "2 capture paths open"},
    {ProtectionLevel::partial, 0, 3, "3 capture paths open"},
};

TEST(StatusHeader, SubtitleByScansThenLevelThenOpenPaths)
{
    for (const SubtitleCase& c : subtitleCases) {
        SCOPED_TRACE(c.subtitle);
        EXPECT_EQ(StatusHeader::subtitle(c.level, c.activeScans, c.openPaths), QString::fromUtf8(c.subtitle));
    }
}

TEST(StatusHeader, EachLevelHasItsSymbolInItsColour)
{
    const QPalette palette;
    EXPECT_EQ(StatusHeader::symbolName(ProtectionLevel::full), u"checkmark.shield.fill"_s);
    EXPECT_EQ(StatusHeader::symbolName(ProtectionLevel::partial), u"exclamationmark.shield.fill"_s);
    EXPECT_EQ(StatusHeader::symbolName(ProtectionLevel::paused), u"pause.circle.fill"_s);
    // Green, orange and the secondary text colour: three different colours.
    const QColor full = StatusHeader::symbolColor(ProtectionLevel::full, palette);
    const QColor partial = StatusHeader::symbolColor(ProtectionLevel::partial, palette);
    const QColor paused = StatusHeader::symbolColor(ProtectionLevel::paused, palette);
    EXPECT_GT(full.greenF(), full.redF());
    EXPECT_GT(partial.redF(), partial.blueF());
    EXPECT_NE(paused, full);
    EXPECT_NE(paused, partial);
}

} // namespace
