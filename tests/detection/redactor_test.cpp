#include "detection/Redactor.h"
#include "fakes/FakeTextRecognizer.h"
#include "fakes/LogCapture.h"
#include "support/CoverCheck.h"

#include <QFont>
#include <QPainter>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <limits>

namespace {

SecretRule rule(const char* id, const char* title, RuleCategory category, const QString& pattern,
                RuleScope scope = RuleScope::match())
{
    return SecretRule(QString::fromLatin1(id), QString::fromLatin1(title), category, QString(),
                      {DetectorPattern::fromRegex(pattern)}, RuleValidator::none(), scope, true);
}

// Tokens of a made-up service, a value after "key=", and a test key block.
SecretScanner scanner()
{
    return SecretScanner(
        {rule("test.token", "Test token", RuleCategory::tokens, "tok_[a-z0-9]{8,}"),
         rule("test.key", "Key value", RuleCategory::generic, "key=(?<secret>[A-Za-z0-9_]{6,})"),
         rule("test.block", "Test key block", RuleCategory::tokens, "BEGIN TEST KEY",
              RuleScope::block({"END TEST KEY"}))},
        {});
}

QImage canvas(int width = 400, int height = 200)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool exactlyEqual(const QRectF& a, const QRectF& b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

bool isFinite(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}

const QString token = QStringLiteral("tok_") + "a1b2c3d4e5";

} // namespace

TEST(Redactor, ImageWithoutTextFindsNothing)
{
    FakeTextRecognizer recognizer;
    const auto result =
        Redactor::redact(canvas(321, 123), scanner(), RedactionStyle::defaultStyle(), recognizer);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->findings.isEmpty());
    EXPECT_FALSE(result->redactedImage);
    EXPECT_EQ(result->pixelSize, QSizeF(321, 123));
    EXPECT_GE(result->durationMs, 0);
    EXPECT_EQ(recognizer.callCount(), 1);
}

TEST(Redactor, RecognitionFailureFailsTheRedaction)
{
    FakeTextRecognizer recognizer({OCRLine(token, QRectF(10, 10, 100, 20))});
    recognizer.setFailing(true);
    const LogCapture log;
    QString error;
    EXPECT_FALSE(Redactor::redact(canvas(), scanner(), RedactionStyle::defaultStyle(), recognizer, &error));
    EXPECT_EQ(error, FakeTextRecognizer::failureMessage);
    // Told once, with its reason, also to a caller that does not ask why.
    EXPECT_FALSE(Redactor::redact(canvas(), scanner(), RedactionStyle::defaultStyle(), recognizer));
    const QStringList messages = log.texts(QStringLiteral("kelvane.detection"));
    ASSERT_EQ(messages.size(), 2) << log.all().toStdString();
    EXPECT_TRUE(messages[0].contains(FakeTextRecognizer::failureMessage));
}

TEST(Redactor, PartsTheRecognizerCouldNotReadAreToldWithTheFindings)
{
    FakeTextRecognizer recognizer({OCRLine(token, QRectF(10, 10, 100, 20))});
    const QList<QRectF> unread{QRectF(0, 120, 300, 30), QRectF(300, 120, 100, 30)};
    recognizer.setUnreadRegions(unread);
    const auto result = Redactor::redact(canvas(), scanner(), RedactionStyle::defaultStyle(), recognizer);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->unreadRegions, unread);
    EXPECT_EQ(result->findings.size(), 1);

    recognizer.setUnreadRegions({});
    const auto whole = Redactor::redact(canvas(), scanner(), RedactionStyle::defaultStyle(), recognizer);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->unreadRegions.isEmpty());
}

TEST(Redactor, FindingsFollowReadingOrderAndCoverTheirRanges)
{
    // Given bottom line first; the finding of the top line must come first. The token in the top line
    // stands after a space: its rectangle is its share of the line, not the whole line.
    const QString top = "export API=" + token + " done";
    FakeTextRecognizer recognizer(
        {OCRLine("second " + token, QRectF(10, 100, 170, 20)), OCRLine(top, QRectF(10, 20, 260, 20))});
    const auto result = Redactor::redact(canvas(), scanner(), RedactionStyle::defaultStyle(), recognizer);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->findings.size(), 2);
    EXPECT_EQ(result->findings[0].rect.y(), 20);
    EXPECT_EQ(result->findings[1].rect.y(), 100);
    for (const Finding& finding : result->findings) {
        EXPECT_EQ(finding.ruleID, "test.token");
        EXPECT_EQ(finding.title, "Test token");
        EXPECT_EQ(finding.category, RuleCategory::tokens);
    }
    const OCRLine line(top, QRectF(10, 20, 260, 20));
    const qsizetype at = top.indexOf(token);
    EXPECT_TRUE(exactlyEqual(result->findings[0].rect, line.rect({at, token.size()}, QSizeF(400, 200))));
    EXPECT_GT(result->findings[0].rect.left(), 10 + 260.0 * at / top.size() - 10);
    EXPECT_LT(result->findings[0].rect.width(), 260 * 0.8);
}

TEST(Redactor, ValueInsideAWordCoversOnlyItsShare)
{
    // "key=" and the value form one word; the finding is the value's proportional share of it.
    const QString text = "key=" + QString("abcdef1234") + " rest";
    const QRectF box(0, 50, 190, 20); // 19 code units, 10 px each
    FakeTextRecognizer recognizer({OCRLine(text, box)});
    const auto result = Redactor::redact(canvas(), scanner(), RedactionStyle::defaultStyle(), recognizer);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->findings.size(), 1);
    EXPECT_EQ(result->findings[0].ruleID, "test.key");
    // Value at units 4..14 of the word 0..14: x = 40 − 5, width 100 + 10.
    EXPECT_TRUE(exactlyEqual(result->findings[0].rect, QRectF(35, 50, 110, 20)))
        << result->findings[0].rect.x();
}

TEST(Redactor, OverlappingHitsMergeIntoOneFinding)
{
    // "key=tok_..." is found by both rules; the token rule comes first and keeps the finding, widened
    // to cover both matches.
    const QString text = "key=" + token;
    FakeTextRecognizer recognizer({OCRLine(text, QRectF(0, 0, 140, 20))});
    const auto result = Redactor::redact(canvas(), scanner(), RedactionStyle::defaultStyle(), recognizer);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->findings.size(), 1);
    EXPECT_EQ(result->findings[0].ruleID, "test.token");
    const OCRLine line(text, QRectF(0, 0, 140, 20));
    EXPECT_TRUE(exactlyEqual(result->findings[0].rect, line.rect({4, token.size()}, QSizeF(400, 200))));
}

TEST(Redactor, BlockFindingsCoverWholeLines)
{
    const QList<OCRLine> lines{
        OCRLine("-----BEGIN TEST KEY-----", QRectF(10, 10, 240, 18)),
        OCRLine("MIIEvQIBADANBgkqhkiG9w0BAQEFAASC", QRectF(10, 32, 320, 18)),
        OCRLine("-----END TEST KEY-----", QRectF(10, 54, 220, 18)),
        OCRLine("after " + token, QRectF(10, 90, 160, 18)),
    };
    FakeTextRecognizer recognizer(lines);
    const auto result = Redactor::redact(canvas(), scanner(), RedactionStyle::defaultStyle(), recognizer);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->findings.size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(result->findings[i].ruleID, "test.block");
        EXPECT_TRUE(exactlyEqual(result->findings[i].rect, lines[i].box)) << i;
    }
    EXPECT_EQ(result->findings[3].ruleID, "test.token");
}

TEST(Redactor, CoveredImageHidesEveryFinding)
{
    QImage image = canvas();
    image.fill(QColor(250, 250, 250));
    const QList<QRectF> lines{QRectF(40, 40, 100, 20), QRectF(40, 120, 100, 20)};
    {
        // The tokens drawn where the recognizer says they are, so that there is ink to cover.
        QPainter painter(&image);
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(14);
        painter.setFont(font);
        painter.setPen(QColor(40, 40, 40));
        for (const QRectF& line : lines)
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, token);
    }
    FakeTextRecognizer recognizer({OCRLine(token, lines.at(0)), OCRLine(token, lines.at(1))});
    const auto result = Redactor::redact(image, scanner(), RedactionStyle::defaultStyle(), recognizer);
    ASSERT_TRUE(result && result->redactedImage);
    EXPECT_EQ(result->redactedImage->size(), image.size());
    ASSERT_EQ(result->findings.size(), 2);
    for (const Finding& finding : result->findings) {
        EXPECT_EQ(QColor(result->redactedImage->pixel(finding.rect.center().toPoint())), QColor(18, 18, 20));
        EXPECT_TRUE(CoverCheck::isCovered(image, *result->redactedImage, finding.rect));
    }
    EXPECT_EQ(QColor(result->redactedImage->pixel(5, 5)), QColor(250, 250, 250));
    // The caller's image is untouched.
    EXPECT_EQ(QColor(image.pixel(90, 50)), QColor(250, 250, 250));
}

TEST(Redactor, SameLinesTwiceDifferOnlyInIds)
{
    FakeTextRecognizer recognizer({OCRLine("a " + token, QRectF(3.5, 7.25, 150, 19)),
                                   OCRLine("key=" + QString("zyxwvu987"), QRectF(3.5, 30, 130, 19))});
    const auto first = Redactor::redact(canvas(), scanner(), RedactionStyle::defaultStyle(), recognizer);
    const auto second = Redactor::redact(canvas(), scanner(), RedactionStyle::defaultStyle(), recognizer);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->findings.size(), 2);
    ASSERT_EQ(second->findings.size(), 2);
    for (int i = 0; i < 2; ++i) {
        Finding copy = second->findings[i];
        EXPECT_NE(copy.id, first->findings[i].id);
        copy.id = first->findings[i].id;
        EXPECT_EQ(copy, first->findings[i]);
    }
    EXPECT_EQ(*first->redactedImage, *second->redactedImage);
}

TEST(Redactor, NonFiniteBoxesNeverReachAFinding)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    FakeTextRecognizer recognizer({OCRLine(token, QRectF(nan, 10, 100, 20)),
                                   OCRLine("x " + token, QRectF(10, 40, inf, 20)),
                                   OCRLine("-----BEGIN TEST KEY-----", QRectF(10, nan, 100, 20))});
    const auto result = Redactor::redact(canvas(), scanner(), RedactionStyle::defaultStyle(), recognizer);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->findings.size(), 3);
    for (const Finding& finding : result->findings) {
        EXPECT_TRUE(isFinite(finding.rect));
        EXPECT_GE(finding.rect.width(), 0);
        EXPECT_TRUE(Finding::fromJson(finding.toJson())) << finding.ruleID.toStdString();
    }
}

TEST(Redactor, AsyncRedactionRunsOffTheCallingThread)
{
    class ThreadRecorder : public FakeTextRecognizer
    {
    public:
        using FakeTextRecognizer::FakeTextRecognizer;
        std::optional<QList<OCRLine>> recognize(const QImage& image, QString* error) override
        {
            if (QThread::currentThread() == mainThread)
                ranOnMainThread = true;
            return FakeTextRecognizer::recognize(image, error);
        }
        QThread* const mainThread = QThread::currentThread();
        std::atomic<bool> ranOnMainThread = false;
    };
    auto recognizer =
        std::make_shared<ThreadRecorder>(QList<OCRLine>{OCRLine(token, QRectF(10, 10, 100, 20))});
    QList<QFuture<std::optional<RedactionResult>>> futures;
    for (int i = 0; i < 4; ++i)
        futures.append(
            Redactor::redactAsync(canvas(), scanner(), RedactionStyle::defaultStyle(), recognizer));
    for (auto& future : futures) {
        // waitForFinished() would run a job that has not started yet on this thread.
        ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 10000));
        const auto result = future.result();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->findings.size(), 1);
        EXPECT_TRUE(result->redactedImage);
    }
    EXPECT_FALSE(recognizer->ranOnMainThread);
    EXPECT_EQ(recognizer->callCount(), 4);

    recognizer->setFailing(true);
    auto failed = Redactor::redactAsync(canvas(), scanner(), RedactionStyle::defaultStyle(), recognizer);
    failed.waitForFinished();
    EXPECT_FALSE(failed.result());
    EXPECT_FALSE(
        Redactor::redactAsync(canvas(), scanner(), RedactionStyle::defaultStyle(), nullptr).result());
}
