#include "detection/recognition/LeanModelFile.h"

#include "detection/recognition/RecognitionLog.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

namespace {

// The container: the number of parts (a 32-bit integer), then each part's offset from the start of
// the file (64-bit, -1 for a part that is absent), then the parts in order. A part runs to the next
// present part's offset or to the end of the file. Numbers are in the byte order of the machine that
// wrote the file; a count too large to be real means the other order.
constexpr qint32 maximumParts = 1000;

// The parts by their place in the table: the legacy engine's punctuation, word, number and frequency
// lists, its obsolete lists, its bigram and unambiguous-word lists, and the LSTM's punctuation, word
// and number lists.
constexpr std::array<int, 11> dictionaryParts{6, 7, 8, 9, 10, 12, 14, 15, 18, 19, 20};

template <typename T> T readNumber(const char* at, bool swap)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return swap ? qbswap(value) : value;
}

template <typename T> void writeNumber(char* at, T value, bool swap)
{
    if (swap)
        value = qbswap(value);
    std::memcpy(at, &value, sizeof value);
}

} // namespace

std::optional<QByteArray> LeanModelFile::withoutDictionaries(QIODevice& file)
{
    // Only the table and the parts kept are read: the word list of the Latin-script file alone is
    // 88 MB.
    const qint64 size = file.size();
    auto readAt = [&](qint64 at, qint64 length) -> std::optional<QByteArray> {
        if (at < 0 || length < 0 || at + length > size || !file.seek(at))
            return std::nullopt;
        QByteArray bytes = file.read(length);
        if (bytes.size() != length)
            return std::nullopt;
        return bytes;
    };
    const std::optional<QByteArray> first = readAt(0, qint64(sizeof(qint32)));
    if (!first)
        return std::nullopt;
    qint32 count = readNumber<qint32>(first->constData(), false);
    const bool swap = count < 0 || count > maximumParts;
    if (swap)
        count = readNumber<qint32>(first->constData(), true);
    if (count < 0 || count > maximumParts)
        return std::nullopt;
    const qint64 header = qint64(sizeof(qint32)) + qint64(count) * qint64(sizeof(qint64));
    const std::optional<QByteArray> table = readAt(0, header);
    if (!table)
        return std::nullopt;

    std::vector<qint64> offsets(static_cast<size_t>(count));
    for (qint32 i = 0; i < count; ++i) {
        offsets[size_t(i)] =
            readNumber<qint64>(table->constData() + sizeof(qint32) + size_t(i) * sizeof(qint64), swap);
        if (offsets[size_t(i)] != -1 && (offsets[size_t(i)] < header || offsets[size_t(i)] > size))
            return std::nullopt;
    }
    auto partEnd = [&](qint32 i) {
        for (qint32 j = i + 1; j < count; ++j)
            if (offsets[size_t(j)] >= 0)
                return offsets[size_t(j)];
        return size;
    };

    QByteArray lean(header, '\0');
    writeNumber<qint32>(lean.data(), count, swap);
    for (qint32 i = 0; i < count; ++i) {
        qint64 offset = -1;
        const qint64 start = offsets[size_t(i)];
        const bool dictionary =
            std::find(dictionaryParts.begin(), dictionaryParts.end(), i) != dictionaryParts.end();
        if (start >= 0 && !dictionary) {
            const std::optional<QByteArray> part = readAt(start, partEnd(i) - start);
            if (!part)
                return std::nullopt;
            offset = lean.size();
            lean.append(*part);
        }
        writeNumber<qint64>(lean.data() + sizeof(qint32) + size_t(i) * sizeof(qint64), offset, swap);
    }
    return lean;
}

std::optional<QByteArray> LeanModelFile::withoutDictionaries(const QByteArray& contents)
{
    QBuffer buffer;
    buffer.setData(contents);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    return withoutDictionaries(buffer);
}

bool LeanModelFile::read(const char* fileName, std::vector<char>* data)
{
    // Every engine of the process starts from the same few files; each is read and trimmed once.
    static std::mutex mutex;
    static QHash<QString, QByteArray> cache;

    const QString name = QString::fromLocal8Bit(fileName);
    std::lock_guard lock(mutex);
    auto cached = cache.constFind(name);
    if (cached == cache.constEnd()) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        std::optional<QByteArray> kept;
        if (name.endsWith(QLatin1String(".traineddata"))) {
            kept = withoutDictionaries(file);
            if (!kept)
                qCWarning(lcRecognition) << "A language file is not in the expected form and is read whole";
        }
        if (!kept) {
            if (!file.seek(0))
                return false;
            kept = file.readAll();
            if (file.error() != QFileDevice::NoError)
                return false;
        }
        cached = cache.insert(name, *kept);
    }
    data->assign(cached->constBegin(), cached->constEnd());
    return true;
}
