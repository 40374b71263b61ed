/*
 * Checks what a Journal entry puts into a drag and which payloads a drop target accepts. The
 * fixture scripts the recognizer before it builds the engine, so an image caught afterwards
 * becomes an entry with known text. The first test takes the payload built from such an entry
 * apart and reads the id back out of it; the second runs a table of payloads through the drop
 * check. Built payloads belong to the caller, and each one here is held by a unique_ptr.
 */
#include "harness/EngineHarness.h"
#include "stores/Journal.h"
#include "ui/journal/JournalEntryDrag.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace EngineTest;

class JournalEntryDragTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.recognizer->setLines(secretLines());
        harness.makeEngine();
    }

    EngineHarness harness;
};

TEST_F(JournalEntryDragTest, ACardCarriesItsExportCopyAndItsId)
{
    const JournalEntry entry = harness.catchFile("Deploy keys.png", encode(screenshot(), "PNG"));
    const Journal& journal = harness.engine().journal();

    std::unique_ptr<QMimeData> data(JournalEntryDrag::mimeData(entry, journal));
    ASSERT_EQ(data->urls().size(), 1);
    // The offered file is a copy with a name of its own: the marker goes before the extension, so
    // "Deploy keys.png" becomes "Deploy keys (redacted).png". Its bytes equal those of the clean
    // image.
    const QString copy = data->urls().first().toLocalFile();
    EXPECT_EQ(QFileInfo(copy).fileName(), "Deploy keys (redacted).png");
    EXPECT_TRUE(journal.isInternalFile(copy));
    EXPECT_TRUE(isPng(readFile(copy).value_or(QByteArray())));
    EXPECT_EQ(readFile(copy), readFile(journal.cleanImagePath(entry.id)));
    EXPECT_EQ(data->data(JournalEntryDrag::mimeType),
              entry.id.toString(QUuid::WithoutBraces).toUpper().toUtf8());
    EXPECT_EQ(JournalEntryDrag::entryId(data.get()), entry.id);

    // Without a clean image there is no copy to offer; the id still goes along.
    ASSERT_TRUE(QFile::remove(journal.cleanImagePath(entry.id)));
    std::unique_ptr<QMimeData> bare(JournalEntryDrag::mimeData(entry, journal));
    EXPECT_FALSE(bare->hasUrls());
    EXPECT_EQ(JournalEntryDrag::entryId(bare.get()), entry.id);
}

TEST_F(JournalEntryDragTest, TheDropCheckTakesFilesButNotOurOwnCards)
{
    const JournalEntry entry = harness.catchFile("Card.png", encode(screenshot(), "PNG"));
    const QString image = harness.shot("Card.png");

    struct Case
    {
        const char* name;
        // A factory instead of a finished object: the payload is built when its row is checked,
        // and the loop's unique_ptr deletes it afterwards.
        std::function<QMimeData*()> make;
        bool accepted;
    };
    // Acceptance takes URLs of local files and no entry type beside them. A path as plain text,
    // bare PNG bytes and a web URL name no local file; a card does offer one, but its entry type
    // rules it out.
    const Case cases[] = {
        {"image files from a file manager",
         [&] {
             auto* data = new QMimeData;
             data->setUrls({QUrl::fromLocalFile(image), QUrl::fromLocalFile(harness.home())});
             return data;
         },
         true},
        {"one of our cards dragged back, although it offers a file",
         [&] { return JournalEntryDrag::mimeData(entry, harness.engine().journal()); }, false},
        {"our entry type alone",
         [&] {
             auto* data = new QMimeData;
             data->setData(JournalEntryDrag::mimeType, entry.id.toString().toUtf8());
             return data;
         },
         false},
        {"plain text",
         [&] {
             auto* data = new QMimeData;
             data->setText(image);
             return data;
         },
         false},
        {"image data without a file",
         [&] {
             auto* data = new QMimeData;
             data->setData("image/png", encode(screenshot(), "PNG"));
             return data;
         },
         false},
        {"a web address",
         [&] {
             auto* data = new QMimeData;
             data->setUrls({QUrl("https://example.com/shot.png")});
             return data;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QMimeData> data(c.make());
        EXPECT_EQ(JournalEntryDrag::acceptsDrop(data.get()), c.accepted);
    }
    // During a drag there may be no payload at all, so both readers must cope with null: no drop
    // and no id.
    EXPECT_FALSE(JournalEntryDrag::acceptsDrop(nullptr));
    EXPECT_FALSE(JournalEntryDrag::entryId(nullptr).has_value());
}

} // namespace
