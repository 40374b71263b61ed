// The real recognizer on rendered screenshots: a dark terminal with a .env file full of keys, one in
// bold type compressed as a JPEG, a screen tall enough to be read in several bands, a strip too wide
// to be read at once, a light desktop beside a dark terminal, the edges (no pixels, no text, several
// images at once), and engines released after a quiet spell.

#include "detection/Redactor.h"
#include "detection/covers/RedactionStyle.h"
#include "detection/recognition/SerialParallelRegions.h"
#include "detection/recognition/TesseractRecognizer.h"
#include "detection/recognition/TextRecognizer.h"
#include "detection/rules/SecretRule.h"
#include "detection/rules/SecretScanner.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

extern "C" {
void GOMP_parallel_sections(void (*body)(void*), void* data, unsigned threads, unsigned count,
                            unsigned flags);
unsigned GOMP_sections_next();
void GOMP_sections_end_nowait();
}

namespace {

struct Screen
{
    QImage image;
    // The ink of each marked part of the text, by name.
    QMap<QString, QRectF> marked;
};

// Lines of monospaced text on a terminal; a line is a list of parts, a part named when it matters.
struct Part
{
    QString text;
    QString name = {};
};

Screen terminal(const QList<QList<Part>>& lines, QSize size, QColor background, QColor ink,
                int pixelSize = 15, QPoint origin = {12, 0}, bool bold = false)
{
    Screen screen{QImage(size, QImage::Format_RGB32), {}};
    screen.image.fill(background);
    QPainter painter(&screen.image);
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(ink);
    const QFontMetricsF metrics(font);
    double y = origin.y() + 10 + metrics.ascent();
    for (const QList<Part>& line : lines) {
        double x = origin.x();
        for (const Part& part : line) {
            painter.drawText(QPointF(x, y), part.text);
            if (!part.name.isEmpty()) {
                QPainterPath path;
                path.addText(QPointF(x, y), font, part.text);
                screen.marked.insert(part.name, path.boundingRect());
            }
            x += metrics.horizontalAdvance(part.text);
        }
        y += std::ceil(metrics.height() * 1.2);
    }
    return screen;
}

SecretScanner defaultScanner()
{
    QList<SecretRule> rules;
    for (const SecretRule& rule : SecretRule::builtIn())
        if (rule.enabledByDefault)
            rules << rule;
    return SecretScanner(rules, {});
}

QStringList texts(const QList<OCRLine>& lines)
{
    QStringList out;
    for (const OCRLine& line : lines)
        out << line.text;
    return out;
}

// Waits (at most 10 s) for the recognizer's engines to be gone.
bool enginesReleased(const TesseractRecognizer& recognizer)
{
    QDeadlineTimer deadline(10000);
    while (recognizer.engineCount() > 0 && !deadline.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return recognizer.engineCount() == 0;
}

} // namespace

TEST(TesseractRecognizer, DarkTerminalEnvFileGivesOneCoveredFindingPerKey)
{
    const QString stripe = QStringLiteral("sk_live_") + "51HqLyjWDarjtT1zdp7dcW2xQ4eC39";
    const QString anthropic =
        QStringLiteral("sk-ant-api03-") + "Xq7vN2kLp9RtZw4mYc8bHf3sJd6gTa1eUo5iKr0nVy" + "AA";
    const QString github = QStringLiteral("ghp_") + "a1B2c3D4e5F6g7H8i9J0kLmNoPqRsTuVwXyZ";
    const QString database =
        QStringLiteral("postgres://billing:") + "Tr0ub4dor3xK" + "@db.internal:5432/shop";
    const Screen screen = terminal({{{"dev@laptop:~/shop$ cat .env"}},
                                    {{"NODE_ENV=production"}},
                                    {{"STRIPE_SECRET_KEY="}, {stripe, "pay.stripe"}},
                                    {{"ANTHROPIC_API_KEY="}, {anthropic, "ai.anthropic"}},
                                    {{"GITHUB_TOKEN="}, {github, "scm.github"}},
                                    {{"DATABASE_URL="}, {database, "db.url"}},
                                    {{"PORT=3000"}},
                                    {{"dev@laptop:~/shop$ "}}},
                                   QSize(1280, 300), QColor("#1e1e1e"), QColor("#d4d4d4"));

    QString error;
    const std::optional<RedactionResult> result = Redactor::redact(
        screen.image, defaultScanner(), RedactionStyle::defaultStyle(), *TextRecognizer::standard(), &error);
    ASSERT_TRUE(result) << error.toStdString();
    ASSERT_TRUE(result->redactedImage);
    QStringList ids;
    for (const Finding& finding : result->findings)
        ids << finding.ruleID;
    EXPECT_EQ(ids, (QStringList{"pay.stripe", "ai.anthropic", "scm.github", "db.url"}))
        << ids.join(' ').toStdString() << "\n"
        << texts(TextRecognizer::standard()->recognize(screen.image).value_or(QList<OCRLine>{}))
               .join('\n')
               .toStdString();

    // Each secret lies under its own finding, and no light pixel of it is left in the covered image.
    const QImage covered = result->redactedImage->convertToFormat(QImage::Format_RGB32);
    for (const Finding& finding : result->findings) {
        const QRectF ink = screen.marked.value(finding.ruleID);
        ASSERT_FALSE(ink.isNull()) << finding.ruleID.toStdString();
        EXPECT_TRUE(finding.rect.adjusted(-2, -2, 2, 2).contains(ink)) << finding.ruleID.toStdString();
        int lit = 0;
        const QRect pixels = ink.toAlignedRect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                lit += qGray(covered.pixel(x, y)) > 100;
        EXPECT_EQ(lit, 0) << finding.ruleID.toStdString();
    }
}

TEST(TesseractRecognizer, DenseBoldTextOfACompressedTerminalIsReadWhole)
{
    // A JPEG of a dark terminal with bold light type: the compression noise of the background must
    // not hide it in tiles of dense text, where the glyphs would come out as blots.
    const QString awsId = QStringLiteral("AKIA") + "TFXGYB2KPWYP6TRF";
    const Screen screen =
        terminal({{{"dev@ci-runner-3:~/infra$ history | tail -n 12"}},
                  {{"458 export IBAN="}, {QStringLiteral("DE49 8170 ") + "0914 9405 1305 07", "pii.iban"}},
                  {{"469 export CARD_NUMBER="}, {QStringLiteral("5421-0095-") + "0568-1297", "pii.card"}},
                  {{"aws_access_key_id = "}, {awsId, "cloud.aws.id"}}},
                 QSize(900, 200), QColor("#300a24"), Qt::white, 22, {12, 0}, true);
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(screen.image.save(&buffer, "JPEG", 85));
    }
    QImage compressed;
    ASSERT_TRUE(compressed.loadFromData(jpeg, "JPEG"));

    QString error;
    const std::optional<RedactionResult> result = Redactor::redact(
        compressed, defaultScanner(), RedactionStyle::defaultStyle(), *TextRecognizer::standard(), &error);
    ASSERT_TRUE(result) << error.toStdString();
    QStringList ids;
    for (const Finding& finding : result->findings)
        ids << finding.ruleID;
    EXPECT_EQ(ids, (QStringList{"pii.iban", "pii.card", "cloud.aws.id"}))
        << ids.join(' ').toStdString() << "\n"
        << texts(TextRecognizer::standard()->recognize(compressed).value_or(QList<OCRLine>{}))
               .join('\n')
               .toStdString();
    for (const Finding& finding : result->findings)
        EXPECT_TRUE(finding.rect.adjusted(-2, -2, 2, 2).contains(screen.marked.value(finding.ruleID)))
            << finding.ruleID.toStdString();
}

TEST(TesseractRecognizer, TallScreenReadsEveryLineOnceInOrder)
{
    // Enough lines that the screen is read in several bands recognised side by side; each line
    // must come back once, in order, whichever band it fell in.
    QList<QList<Part>> lines;
    for (int i = 1; i <= 60; ++i)
        lines << QList<Part>{{QString("row %1 of the deploy log, status ok").arg(i, 2, 10, QChar('0'))}};
    const Screen screen = terminal(lines, QSize(900, 1300), Qt::black, QColor("#c0c0c0"), 14);
    QString error;
    const auto recognized = TextRecognizer::standard()->recognize(screen.image, &error);
    ASSERT_TRUE(recognized) << error.toStdString();
    QList<int> rows;
    static const QRegularExpression row(QStringLiteral("row (\\d\\d) of"));
    for (const QString& text : texts(*recognized)) {
        const QRegularExpressionMatch match = row.match(text);
        if (match.hasMatch())
            rows << match.captured(1).toInt();
    }
    EXPECT_GE(rows.size(), 57) << texts(*recognized).join('\n').toStdString();
    for (qsizetype i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows.at(i - 1), rows.at(i)) << "duplicated or out of order at " << rows.at(i);
}

TEST(TesseractRecognizer, VeryWideStripIsReadInPiecesWithEveryWordOnce)
{
    // 20000 pixels of a long log line, scaled up for its small type, are far wider than Tesseract
    // takes at once: the strip is read in overlapping pieces, and the secrets at its start, in its
    // middle and at its far end are all found, each once, while the numbered words of the line above
    // come back once each, in order, on one line.
    QString numbered;
    for (int i = 1; i <= 270; ++i)
        numbered += QString("id=%1 ").arg(i, 4, 10, QChar('0'));
    const QString filler = QString("GET /v1/items 200 ").repeated(60);
    const QString stripe = QStringLiteral("sk_live_") + "51HqLyjWDarjtT1zdp7dcW2xQ4eC39";
    const QString github = QStringLiteral("ghp_") + "a1B2c3D4e5F6g7H8i9J0kLmNoPqRsTuVwXyZ";
    const QString database =
        QStringLiteral("postgres://billing:") + "Tr0ub4dor3xK" + "@db.internal:5432/shop";
    const Screen screen = terminal({{{numbered}},
                                    {{"STRIPE_SECRET_KEY="},
                                     {stripe, "pay.stripe"},
                                     {" " + filler + "GITHUB_TOKEN="},
                                     {github, "scm.github"},
                                     {" " + filler + "DATABASE_URL="},
                                     {database, "db.url"}}},
                                   QSize(20000, 200), QColor("#1e1e1e"), QColor("#d4d4d4"), 14);
    ASSERT_GT(screen.marked.value("db.url").left(), 17000) << "the last secret must lie at the far end";

    QString error;
    const std::optional<RedactionResult> result = Redactor::redact(
        screen.image, defaultScanner(), RedactionStyle::defaultStyle(), *TextRecognizer::standard(), &error);
    ASSERT_TRUE(result) << error.toStdString();
    EXPECT_TRUE(result->unreadRegions.isEmpty());
    const auto lines = TextRecognizer::standard()->recognize(screen.image);
    ASSERT_TRUE(lines);
    QStringList ids;
    for (const Finding& finding : result->findings)
        ids << finding.ruleID;
    EXPECT_EQ(ids, (QStringList{"pay.stripe", "scm.github", "db.url"}))
        << ids.join(' ').toStdString() << "\n"
        << texts(*lines).join('\n').toStdString();
    for (const Finding& finding : result->findings)
        EXPECT_TRUE(finding.rect.adjusted(-2, -2, 2, 2).contains(screen.marked.value(finding.ruleID)))
            << finding.ruleID.toStdString();

    static const QRegularExpression id(QStringLiteral("id=(\\d{4})"));
    QList<int> numbers;
    int linesWithNumbers = 0;
    for (const QString& text : texts(*lines)) {
        bool any = false;
        for (const QRegularExpressionMatch& match : id.globalMatch(text)) {
            numbers << match.captured(1).toInt();
            any = true;
        }
        linesWithNumbers += any;
    }
    EXPECT_EQ(linesWithNumbers, 1);
    EXPECT_GE(numbers.size(), 260);
    for (qsizetype i = 1; i < numbers.size(); ++i)
        EXPECT_LT(numbers.at(i - 1), numbers.at(i)) << "read twice or out of order at " << numbers.at(i);
}

TEST(TesseractRecognizer, ReadsDarkAndLightPartsOfOneScreen)
{
    // A light desktop with dark text, and a dark terminal window with light text on it.
    QImage image(1200, 260, QImage::Format_RGB32);
    image.fill(QColor("#e8e4dc"));
    {
        QPainter painter(&image);
        QFont font("DejaVu Sans");
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(QColor("#2e3436"));
        painter.drawText(QPointF(20, 60), "Quarterly planning notes");
        painter.fillRect(QRect(560, 30, 620, 200), QColor("#171421"));
        font.setFamily("DejaVu Sans Mono");
        painter.setFont(font);
        painter.setPen(QColor("#d0cfcc"));
        painter.drawText(QPointF(580, 80), "deploy finished without errors");
    }
    const auto recognized = TextRecognizer::standard()->recognize(image);
    ASSERT_TRUE(recognized);
    const QString all = texts(*recognized).join('\n');
    EXPECT_TRUE(all.contains("Quarterly planning notes")) << all.toStdString();
    EXPECT_TRUE(all.contains("deploy finished without errors")) << all.toStdString();
}

TEST(TesseractRecognizer, EmptyAndBrokenImages)
{
    QString error;
    EXPECT_FALSE(TextRecognizer::standard()->recognize(QImage(), &error));
    EXPECT_FALSE(error.isEmpty());

    struct Case
    {
        const char* name;
        QSize size;
        QColor fill;
    };
    const Case cases[] = {{"blank", QSize(400, 200), Qt::white},
                          {"single pixel", QSize(1, 1), Qt::black},
                          {"one row", QSize(300, 1), Qt::gray},
                          {"dark blank", QSize(64, 900), Qt::black}};
    for (const Case& c : cases) {
        QImage image(c.size, QImage::Format_RGB32);
        image.fill(c.fill);
        const auto lines = TextRecognizer::standard()->recognize(image, &error);
        ASSERT_TRUE(lines) << c.name;
        EXPECT_TRUE(lines->isEmpty()) << c.name;
    }
}

// The engine's OpenMP regions run on the calling thread only while our definition of the region
// entry point comes before libgomp's in the load order; a change in how the libraries are linked
// would quietly bring back a team, and its futex calls, for every LSTM time step.
TEST(TesseractRecognizer, EngineParallelRegionsRunOnTheCallingThread)
{
    EXPECT_TRUE(SerialParallelRegions::inEffect());

    // Sections are handed out in order on this thread, a region opened inside a section has
    // sections of its own, and the outer region goes on where it was.
    struct Run
    {
        QList<unsigned> order;
        std::thread::id thread;
        bool otherThread = false;
    } run{{}, std::this_thread::get_id()};
    const auto body = [](void* data) {
        auto& run = *static_cast<Run*>(data);
        run.otherThread |= std::this_thread::get_id() != run.thread;
        while (const unsigned section = GOMP_sections_next()) {
            run.order << section;
            if (section == 2)
                GOMP_parallel_sections(
                    [](void* data) {
                        auto& run = *static_cast<Run*>(data);
                        while (const unsigned inner = GOMP_sections_next())
                            run.order << inner * 10;
                        GOMP_sections_end_nowait();
                    },
                    data, 2, 2, 0);
        }
        GOMP_sections_end_nowait();
    };
    GOMP_parallel_sections(body, &run, 4, 3, 0);
    EXPECT_EQ(run.order, (QList<unsigned>{1, 2, 10, 20, 3}));
    EXPECT_FALSE(run.otherThread);
}

TEST(TesseractRecognizer, SeveralImagesAtOnceReadAsOneAtATime)
{
    const Screen screen = terminal({{{"first line of the screen"}}, {{"export REGION=eu-west-1"}}},
                                   QSize(600, 90), QColor("#002b36"), QColor("#93a1a1"));
    const std::shared_ptr<TextRecognizer> recognizer = TextRecognizer::standard();
    const auto alone = recognizer->recognize(screen.image);
    ASSERT_TRUE(alone);
    QList<QFuture<std::optional<QList<OCRLine>>>> together;
    for (int i = 0; i < 4; ++i)
        together << QtConcurrent::run([&] { return recognizer->recognize(screen.image); });
    for (auto& future : together) {
        const auto lines = future.result();
        ASSERT_TRUE(lines);
        EXPECT_EQ(texts(*lines), texts(*alone));
    }
}

TEST(TesseractRecognizer, IdleEnginesAreDestroyedAndTheNextImageStartsThemAgain)
{
    const Screen screen = terminal({{{"backup finished at 04:12"}}, {{"export BUCKET=nightly-archive"}}},
                                   QSize(640, 90), QColor("#1e1e1e"), QColor("#d4d4d4"));
    TesseractRecognizer::Options options;
    options.workers = 2;
    options.releaseIdleAfter = std::chrono::milliseconds(200);
    TesseractRecognizer recognizer(options);

    const auto first = recognizer.recognize(screen.image);
    ASSERT_TRUE(first);
    ASSERT_FALSE(first->isEmpty());
    EXPECT_GT(recognizer.engineCount(), 0);
    ASSERT_TRUE(enginesReleased(recognizer));

    const auto second = recognizer.recognize(screen.image);
    ASSERT_TRUE(second);
    EXPECT_EQ(texts(*second), texts(*first));
    EXPECT_GT(recognizer.engineCount(), 0);
    EXPECT_TRUE(enginesReleased(recognizer));
}

TEST(TesseractRecognizer, WhileImagesWaitFewerEnginesAreKeptAndTheTextIsTheSame)
{
    // A tall screen of many lines is cut into more bands than there are workers, so every worker's
    // engine is used.
    QList<QList<Part>> rows;
    for (int i = 0; i < 40; ++i)
        rows << QList<Part>{{QStringLiteral("line %1 of the nightly build log").arg(i)}};
    const Screen screen = terminal(rows, QSize(640, 900), QColor("#1e1e1e"), QColor("#d4d4d4"));
    const QString primary = RecognitionLanguages::primaryModel();
    TesseractRecognizer::Options options;
    options.workers = 4;
    options.workersWhileImagesWait = 2;
    TesseractRecognizer recognizer(options);
    ASSERT_TRUE(recognizer.prepare());
    EXPECT_EQ(recognizer.engineCount(primary), 4);
    const auto alone = recognizer.recognize(screen.image);
    ASSERT_TRUE(alone);

    // The idle engines beyond the lower count go at once, on the releaser's thread.
    recognizer.setImagesWaiting(true);
    QDeadlineTimer deadline(10000);
    while (recognizer.engineCount(primary) > 2 && !deadline.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(recognizer.engineCount(primary), 2);
    const auto waiting = recognizer.recognize(screen.image);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(texts(*waiting), texts(*alone));
    EXPECT_LE(recognizer.engineCount(primary), 2);
    // Starting every engine starts only those allowed now.
    ASSERT_TRUE(recognizer.prepare());
    EXPECT_EQ(recognizer.engineCount(primary), 2);

    // Once nothing waits, the next images are read with every worker again. On a busy machine a
    // worker whose thread starts late can find every band of an image taken and never need an
    // engine, so a few images are read; the threads are then running.
    recognizer.setImagesWaiting(false);
    for (int i = 0; i < 5 && recognizer.engineCount(primary) <= 2; ++i) {
        const auto again = recognizer.recognize(screen.image);
        ASSERT_TRUE(again);
        EXPECT_EQ(texts(*again), texts(*alone));
    }
    EXPECT_GT(recognizer.engineCount(primary), 2);
}

TEST(TesseractRecognizer, RecognitionsStartingAroundAReleaseReadTheSame)
{
    // With a release after every millisecond of quiet, recognitions on several threads keep
    // starting while idle engines are being destroyed; none may lose an engine in use or wait for
    // one that is gone.
    const Screen screen =
        terminal({{{"deploy 42 rolled out"}}}, QSize(420, 50), Qt::black, QColor("#c0c0c0"));
    TesseractRecognizer::Options options;
    options.workers = 2;
    options.releaseIdleAfter = std::chrono::milliseconds(1);
    TesseractRecognizer recognizer(options);
    const auto alone = recognizer.recognize(screen.image);
    ASSERT_TRUE(alone);

    QList<QFuture<QList<QStringList>>> threads;
    for (int t = 0; t < 3; ++t)
        threads << QtConcurrent::run([&, t] {
            QList<QStringList> read;
            for (int i = 0; i < 3; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2 + 3 * t));
                read << texts(recognizer.recognize(screen.image).value_or(QList<OCRLine>{}));
            }
            return read;
        });
    for (auto& thread : threads)
        for (const QStringList& read : thread.result())
            EXPECT_EQ(read, texts(*alone));
    EXPECT_TRUE(enginesReleased(recognizer));
}
