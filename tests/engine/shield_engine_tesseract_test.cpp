// The whole road with the real on-device recognizer: a rendered screenshot dropped into the watched
// folder comes back clean, with the key found by reading the pixels.

#include "harness/EngineHarness.h"
#include "stores/Journal.h"
#include "support/CoverCheck.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

using namespace EngineTest;

namespace {

QFont terminalFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(30);
    return font;
}

QPoint baseline(int line)
{
    return QPoint(30, 60 + 48 * line);
}

QImage renderTerminal(const QStringList& lines)
{
    QImage image(1000, 60 + 48 * int(lines.size()), QImage::Format_RGB32);
    image.fill(QColor(250, 250, 248));
    QPainter painter(&image);
    painter.setFont(terminalFont());
    painter.setPen(QColor(20, 20, 24));
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(baseline(i), lines.at(i));
    return image;
}

// Where renderTerminal drew `text`, which follows `before` on the line: the text's advance, from
// the font's ascent to its descent.
QRectF drawnBox(int line, const QString& before, const QString& text)
{
    const QFontMetricsF metrics(terminalFont());
    const QPointF origin = baseline(line);
    return QRectF(origin.x() + metrics.horizontalAdvance(before), origin.y() - metrics.ascent(),
                  metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
}

qsizetype differingPixels(const QImage& a, const QImage& b, const QRect& area)
{
    qsizetype count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

TEST(TesseractRoadTest, RenderedScreenshotIsCaughtAndReplaced)
{
    EngineHarness harness;
    ShieldEngine::Dependencies dependencies = harness.dependencies();
    dependencies.recognizer = TextRecognizer::standard();
    ShieldEngine& engine = harness.makeEngine(std::move(dependencies));

    const QString key = QStringLiteral("AKIA") + QStringLiteral("QX7M2P4LYR3TKV6W");
    const QString name = QStringLiteral("AWS_ACCESS_KEY_ID=");
    const QImage image =
        renderTerminal({QStringLiteral("$ cat .env"), name + key, QStringLiteral("DEBUG=false")});
    const QByteArray original = encode(image, "PNG");
    const QString path = harness.screenshotFolder() + "/Screenshot from today.png";
    writeFile(path, original);

    ASSERT_TRUE(waitFor([&] { return engine.catchCount() == 1 && engine.activeScans() == 0; }, 20000));
    const JournalEntry entry = engine.journal().entries().first();
    ASSERT_FALSE(entry.findings.isEmpty());
    EXPECT_EQ(entry.findings.first().ruleID, "cloud.aws.id");

    const std::optional<QByteArray> written = readFile(path);
    ASSERT_TRUE(written);
    EXPECT_TRUE(isPng(*written));
    EXPECT_NE(*written, original);
    // The whole key is covered where it was drawn; the line above it is left as it was.
    const QImage clean = QImage::fromData(*written).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(CoverCheck::isCovered(image, clean, drawnBox(1, name, key)));
    EXPECT_EQ(differingPixels(clean, image, QRect(0, 0, image.width(), 40)), 0);
}

} // namespace
