#include "harness/EngineHarness.h"

#include "detection/ImageCodec.h"
#include "detection/Redactor.h"
#include "engine/ClipboardGuard.h"
#include "stores/Journal.h"
#include "stores/Stats.h"
#include "support/CoverCheck.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>
#include <libheif/heif.h>

namespace EngineTest {

namespace {

const QList<QByteArray> environmentNames{"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                         "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_DIRS",
                                         "XDG_DATA_DIRS"};

void makeFolder(const QString& path)
{
    QDir().mkpath(path);
}

} // namespace

EngineHarness::EngineHarness()
{
    for (const QByteArray& name : environmentNames) {
        std::optional<QByteArray> value;
        if (qEnvironmentVariableIsSet(name.constData()))
            value = qgetenv(name.constData());
        m_savedEnvironment.append({name, value});
    }
    const QString base = m_root.path();
    for (const QString& folder :
         QStringList{home(), base + "/config", base + "/data", base + "/cache", base + "/runtime",
                     base + "/etc", screenshotFolder(), downloadsFolder()})
        makeFolder(folder);
    QFile::setPermissions(base + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(home()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(base + "/data"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(base + "/cache"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base + "/runtime"));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(base + "/etc"));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(base + "/etc"));

    screenshotService->setScreenshotFolder(QUrl::fromLocalFile(screenshotFolder()));
}

EngineHarness::~EngineHarness()
{
    // Let redactions still waiting at the gate run out before their engine and recognizer go.
    recognizer->openGate();
    m_engine.reset();
    Redactor::pool().waitForDone();
    for (const auto& [name, value] : m_savedEnvironment) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

QString EngineHarness::home() const
{
    return m_root.path() + "/home";
}

QString EngineHarness::screenshotFolder() const
{
    return home() + "/Pictures/Screenshots";
}

QString EngineHarness::downloadsFolder() const
{
    return home() + "/Downloads";
}

QString EngineHarness::settingsPath() const
{
    return m_root.path() + "/config/Kelvane/Kelvane.conf";
}

QString EngineHarness::journalDirectory() const
{
    return m_root.path() + "/data/Kelvane/Journal";
}

ShieldEngine::Dependencies EngineHarness::dependencies(bool fakeFileEvents)
{
    ShieldEngine::Dependencies dependencies;
    dependencies.settingsPath = settingsPath();
    dependencies.journalDirectory = journalDirectory();
    dependencies.journalExportDirectory = m_root.path() + "/runtime/Kelvane";
    dependencies.downloadsFolder = downloadsFolder();
    dependencies.recognizer = recognizer;
    dependencies.clipboard = clipboard;
    dependencies.notificationServer = notifications;
    dependencies.screenshotService = screenshotService;
    dependencies.loginItem = loginItem;
    dependencies.updateFeed = updateFeed;
    dependencies.fileManager = fileManager;
    if (fakeFileEvents) {
        dependencies.fileEventSource = [this] {
            auto source = std::make_unique<FakeFileEventSource>();
            m_fileEvents = source.get();
            return source;
        };
    }
    return dependencies;
}

ShieldEngine& EngineHarness::makeEngine(ShieldEngine::Dependencies dependencies, bool start)
{
    m_engine.reset();
    m_fileEvents = nullptr;
    m_dependencies = dependencies;
    m_started = start;
    m_engine = std::make_unique<ShieldEngine>(std::move(dependencies));
    if (start)
        m_engine->start();
    // The Journal reads its index in the background; the tests mostly look at a Journal that has.
    if (waitsForJournal) {
        EXPECT_TRUE(waitFor([this] { return m_engine->journal().isLoaded(); }, 10000));
    }
    return *m_engine;
}

void EngineHarness::editJournalOffline(const std::function<void(Journal&)>& edit)
{
    // Whatever the engine still has running hands back to nobody.
    finishRenders();
    m_engine.reset();
    m_fileEvents = nullptr;
    Redactor::pool().waitForDone();
    {
        Journal journal(journalDirectory(), m_root.path() + "/runtime/Kelvane");
        journal.waitUntilLoaded();
        edit(journal);
        journal.save();
    }
    makeEngine(*m_dependencies, m_started);
}

void EngineHarness::blockJournalFolder()
{
    const QString journal = engine().journal().directory();
    ASSERT_TRUE(QDir(journal).removeRecursively());
    writeFile(journal, "in the way");
}

QString EngineHarness::shot(const QString& name) const
{
    return screenshotFolder() + "/" + name;
}

JournalEntry EngineHarness::catchFile(const QString& name, const QByteArray& bytes)
{
    const int before = engine().catchCount();
    writeFile(shot(name), bytes);
    EXPECT_TRUE(waitFor([&] { return engine().catchCount() == before + 1 && engine().activeScans() == 0; }));
    return engine().journal().entries().value(0);
}

JournalEntry EngineHarness::catchClipboard(int width)
{
    const int before = engine().catchCount();
    clipboard->copy({{ClipboardGuard::pngType, encode(screenshot(width), "PNG")}});
    EXPECT_TRUE(waitFor([&] { return engine().catchCount() == before + 1 && engine().activeScans() == 0; }));
    return engine().journal().entries().value(0);
}

ImportResult EngineHarness::importImages(const QStringList& paths)
{
    std::optional<ImportResult> answer;
    engine().importImages(paths).then(&engine(), [&](const ImportResult& result) { answer = result; });
    EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
    return answer.value_or(ImportResult());
}

std::optional<TestShotResult> EngineHarness::runTestShot(const QImage& image)
{
    bool done = false;
    std::optional<TestShotResult> answer;
    engine().runTestShot(image).then(&engine(), [&](const std::optional<TestShotResult>& result) {
        answer = result;
        done = true;
    });
    EXPECT_TRUE(waitFor([&] { return done; }));
    return answer;
}

JournalEntry EngineHarness::testShot()
{
    const std::optional<TestShotResult> answer = runTestShot(screenshot());
    return answer && answer->entry ? *answer->entry : JournalEntry();
}

std::optional<JournalEntry> EngineHarness::rescan(const JournalEntry& entry)
{
    bool done = false;
    std::optional<JournalEntry> updated;
    engine().rescan(entry).then(&engine(), [&](const std::optional<JournalEntry>& result) {
        updated = result;
        done = true;
    });
    EXPECT_TRUE(waitFor([&] { return done; }));
    return updated;
}

JournalEntry EngineHarness::stored(const JournalEntry& entry)
{
    return engine().journal().entry(entry.id).value_or(JournalEntry());
}

qint64 EngineHarness::revision(const JournalEntry& entry)
{
    return stored(entry).revisionValue();
}

bool EngineHarness::waitForRevision(const JournalEntry& entry, qint64 value)
{
    return waitFor([&] { return revision(entry) == value && engine().renderTaskCount() == 0; });
}

void EngineHarness::finishRenders()
{
    if (!m_engine)
        return;
    // A pool with no thread at work has no job queued either; what the jobs hand back then runs on
    // the next turns. What a test reads next ("the clipboard is untouched") means nothing while a job
    // still runs, so a wait that runs out fails the test.
    EXPECT_TRUE(waitFor([&] {
        return Redactor::pool().activeThreadCount() == 0 && engine().renderTaskCount() == 0;
    })) << "render jobs were still running when the wait for them ran out";
    settle(20);
}

QByteArray EngineHarness::journalFile(const QUuid& id, const QString& name)
{
    return readFile(engine().journal().entryFilePath(name, id)).value_or(QByteArray());
}

QByteArray EngineHarness::cleanImage(const JournalEntry& entry)
{
    return readFile(engine().journal().cleanImagePath(entry.id)).value_or(QByteArray());
}

QByteArray EngineHarness::originalImage(const JournalEntry& entry)
{
    return readFile(engine().journal().originalImagePath(entry.id)).value_or(QByteArray());
}

QColor EngineHarness::coverColor(const JournalEntry& entry, const Finding& finding)
{
    const QImage clean = ImageCodec::decode(cleanImage(entry)).value_or(QImage());
    return clean.pixelColor(finding.rect.center().toPoint());
}

::testing::AssertionResult EngineHarness::isCovered(const JournalEntry& entry, const Finding& finding)
{
    return CoverCheck::isCovered(ImageCodec::decode(originalImage(entry)).value_or(QImage()),
                                 ImageCodec::decode(cleanImage(entry)).value_or(QImage()), finding.rect);
}

DayStats EngineHarness::today()
{
    return engine().stats().days().value(engine().stats().dayKey(engine().clock().now()));
}

QByteArray EngineHarness::clipboardData(const QString& type) const
{
    for (const auto& [itemType, bytes] : clipboard->items()) {
        if (itemType == type)
            return bytes;
    }
    return {};
}

QList<OCRLine> secretLines()
{
    const QString github = QStringLiteral("ghp_") + QStringLiteral("R8x2Kq9LmZ4vT7wN1pS6dF3hJ5gB0cYaE2uX");
    const QString stripe = QStringLiteral("sk_live_") + QStringLiteral("4eC39HqLyjWDarjtT1zdp7dc");
    return {
        OCRLine(QStringLiteral("GITHUB_TOKEN=") + github, QRectF(20, 30, 600, 28)),
        OCRLine(QStringLiteral("STRIPE_KEY=") + stripe, QRectF(20, 90, 520, 28)),
    };
}

QList<OCRLine> harmlessLines()
{
    return {
        OCRLine(QStringLiteral("Build finished in 4.2 seconds"), QRectF(20, 30, 400, 28)),
        OCRLine(QStringLiteral("All tests passed"), QRectF(20, 90, 260, 28)),
    };
}

QImage screenshot(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 32, 40));
    QPainter painter(&image);
    painter.fillRect(QRect(20, 30, width / 2, 28), QColor(200, 200, 210));
    painter.fillRect(QRect(20, 90, width / 3, 28), QColor(120, 200, 140));
    return image;
}

QByteArray encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

std::optional<QByteArray> encodeHeic(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code != heif_error_Ok) {
        heif_context_free(context);
        return std::nullopt;
    }
    heif_encoder_set_lossy_quality(encoder, 90);
    heif_image* heifImage = nullptr;
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                      &heifImage);
    heif_image_add_plane(heifImage, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(heifImage, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgb.height(); ++y)
        memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    const bool encoded =
        heif_context_encode_image(context, heifImage, encoder, nullptr, nullptr).code == heif_error_Ok;
    heif_encoder_release(encoder);
    heif_image_release(heifImage);

    QByteArray bytes;
    if (encoded) {
        heif_writer writer{};
        writer.writer_api_version = 1;
        writer.write = [](heif_context*, const void* data, size_t size, void* userdata) {
            static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), qsizetype(size));
            return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
        };
        heif_context_write(context, &writer, &bytes);
    }
    heif_context_free(context);
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

bool isPng(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

QByteArray imageFormat(const QByteArray& bytes)
{
    if (bytes.mid(4, 8) == "ftypheic" || bytes.mid(4, 8) == "ftypmif1")
        return "heic";
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    return QByteArrayList{"png", "jpeg", "tiff"}.contains(format) ? format : QByteArray();
}

QByteArray formatOfName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "jpg")
        return "jpeg";
    if (suffix == "tif")
        return "tiff";
    return suffix.toLatin1();
}

bool samePicture(const QByteArray& a, const QByteArray& b, int tolerance)
{
    const std::optional<QImage> first = ImageCodec::decode(a);
    const std::optional<QImage> second = ImageCodec::decode(b);
    if (!first || !second || first->size() != second->size())
        return false;
    const QImage x = first->convertToFormat(QImage::Format_RGB32);
    const QImage y = second->convertToFormat(QImage::Format_RGB32);
    qint64 difference = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            difference += qAbs(qRed(p[column]) - qRed(q[column])) +
                          qAbs(qGreen(p[column]) - qGreen(q[column])) +
                          qAbs(qBlue(p[column]) - qBlue(q[column]));
    }
    return difference <= qint64(tolerance) * 3 * x.width() * x.height();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void settle(int ms)
{
    (void)QTest::qWaitFor([] { return false; }, ms);
}

} // namespace EngineTest
