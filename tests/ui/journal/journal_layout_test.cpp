// The Journal window's two stored settings: the layout by its raw value, unreadable values falling
// back to the grid, and whether the inspector shows.

#include "stores/SettingsFile.h"
#include "ui/journal/JournalLayout.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(JournalLayoutTest, StoredByRawValueAndReadBackWithDefaults)
{
    QTemporaryDir folder;
    auto settings = SettingsFile::open(folder.filePath(QStringLiteral("Kelvane.conf")));
    EXPECT_EQ(JournalSettings::layout(*settings), JournalLayout::grid);
    EXPECT_TRUE(JournalSettings::showsInspector(*settings));

    JournalSettings::setLayout(*settings, JournalLayout::list);
    JournalSettings::setShowsInspector(*settings, false);
    settings->sync();
    auto reread = SettingsFile::open(folder.filePath(QStringLiteral("Kelvane.conf")));
    EXPECT_EQ(reread->value(QStringLiteral("journal.layout")).toString(), QStringLiteral("list"));
    EXPECT_EQ(JournalSettings::layout(*reread), JournalLayout::list);
    EXPECT_FALSE(JournalSettings::showsInspector(*reread));

    for (const char* unreadable : {"table", "", "Grid", "LIST"}) {
        reread->setValue(QStringLiteral("journal.layout"), QString::fromLatin1(unreadable));
        EXPECT_EQ(JournalSettings::layout(*reread), JournalLayout::grid) << unreadable;
    }
}
