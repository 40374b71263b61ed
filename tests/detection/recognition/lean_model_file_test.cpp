// Language files without their word lists: the parts kept are byte for byte the same, the word
// lists are gone, and files that are not in the container format are refused.

#include "detection/recognition/LeanModelFile.h"
#include "support/Skips.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr int partCount = 24;
// The word, punctuation and number lists of both engines.
const QList<int> dictionaryParts{6, 7, 8, 9, 10, 12, 14, 15, 18, 19, 20};

template <typename T> void append(QByteArray& data, T value, bool swap)
{
    if (swap)
        value = qbswap(value);
    data.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A container with the given parts (absent where empty), in this machine's byte order or the other.
QByteArray container(const QList<QByteArray>& parts, bool swap = false)
{
    QByteArray data;
    append<qint32>(data, qint32(parts.size()), swap);
    qint64 offset = qint64(sizeof(qint32) + parts.size() * sizeof(qint64));
    for (const QByteArray& part : parts) {
        append<qint64>(data, part.isEmpty() ? -1 : offset, swap);
        offset += part.size();
    }
    for (const QByteArray& part : parts)
        data += part;
    return data;
}

// The parts of a container, by reading its table.
QList<QByteArray> parts(const QByteArray& data, bool swap = false)
{
    auto read = [&](qsizetype at, auto value) {
        std::memcpy(&value, data.constData() + at, sizeof value);
        return swap ? qbswap(value) : value;
    };
    const qint32 count = read(0, qint32());
    QList<qint64> offsets;
    for (qint32 i = 0; i < count; ++i)
        offsets << read(qsizetype(sizeof(qint32) + i * sizeof(qint64)), qint64());
    QList<QByteArray> out;
    for (qint32 i = 0; i < count; ++i) {
        if (offsets.at(i) < 0) {
            out << QByteArray();
            continue;
        }
        qint64 end = data.size();
        for (qint32 j = i + 1; j < count; ++j)
            if (offsets.at(j) >= 0) {
                end = offsets.at(j);
                break;
            }
        out << data.mid(offsets.at(i), end - offsets.at(i));
    }
    return out;
}

QList<QByteArray> everyPart()
{
    QList<QByteArray> all;
    for (int i = 0; i < partCount; ++i)
        all << QByteArray("part ") + QByteArray::number(i) + QByteArray(i * 3, char('a' + i));
    return all;
}

} // namespace

TEST(LeanModelFile, DropsTheWordListsAndKeepsEveryOtherPartAsItWas)
{
    for (const bool swap : {false, true}) {
        QList<QByteArray> given = everyPart();
        // Absent parts stay absent, also right before a kept part and right before a dropped one.
        given[5].clear();
        given[16].clear();
        const std::optional<QByteArray> lean = LeanModelFile::withoutDictionaries(container(given, swap));
        ASSERT_TRUE(lean) << "swapped " << swap;
        const QList<QByteArray> kept = parts(*lean, swap);
        ASSERT_EQ(kept.size(), partCount);
        for (int i = 0; i < partCount; ++i) {
            if (dictionaryParts.contains(i))
                EXPECT_TRUE(kept.at(i).isEmpty()) << "part " << i;
            else
                EXPECT_EQ(kept.at(i), given.at(i)) << "part " << i << " swapped " << swap;
        }
    }
}

TEST(LeanModelFile, RefusesWhatIsNotAContainer)
{
    QByteArray pastTheEnd = container(everyPart());
    pastTheEnd.truncate(pastTheEnd.size() / 2);
    QByteArray intoTheTable = container(everyPart());
    const qint64 inside = 2;
    std::memcpy(intoTheTable.data() + sizeof(qint32) + 3 * sizeof(qint64), &inside, sizeof inside);

    const struct
    {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"shorter than its count", QByteArray("\x01\x00", 2)},
        {"a table longer than the file", container(everyPart()).left(40)},
        {"a part beyond the end", pastTheEnd},
        {"a part inside the table", intoTheTable},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(LeanModelFile::withoutDictionaries(c.data)) << c.name;
}

TEST(LeanModelFile, TheLatinModelShrinksToItsNetwork)
{
    const QString path = QStringLiteral("/usr/share/tesseract-ocr/5/tessdata/Latin.traineddata");
    if (!QFile::exists(path))
        KELVANE_SKIP_UNLESS_INSTALLED("the Latin-script model is not installed");
    std::vector<char> data;
    ASSERT_TRUE(LeanModelFile::read(path.toLocal8Bit().constData(), &data));
    EXPECT_LT(data.size(), size_t(2 * 1024 * 1024));
    EXPECT_GT(data.size(), size_t(100 * 1024));
    EXPECT_FALSE(LeanModelFile::read("/nonexistent/none.traineddata", &data));
}
