#include "detection/Redactor.h"

#include "core/Clock.h"
#include "detection/DetectionLog.h"
#include "detection/LayoutScan.h"
#include "detection/covers/CoverRenderer.h"
#include "detection/recognition/TesseractRecognizer.h"
#include "detection/rules/TokenPrefix.h"

#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace {

bool isFinite(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

// A rectangle with finite numbers and a non-negative size: what a stored finding may hold. Falls back
// to `fallback` (itself made finite, or the empty rectangle at the origin) when `rect` is not finite.
QRectF storableRect(const QRectF& rect, const QRectF& fallback = {})
{
    if (isFinite(rect))
        return rect.normalized();
    if (isFinite(fallback))
        return fallback.normalized();
    return {};
}

} // namespace

namespace Redactor {

std::optional<QList<OCRLine>> recognizeText(const QImage& image, TextRecognizer& recognizer, QString* error,
                                            QString* unrecognisedPart)
{
    QString reason;
    auto lines = recognizer.recognize(image, &reason);
    if (!lines) {
        qCWarning(lcDetection) << "Text recognition failed:" << reason;
        if (error)
            *error = reason;
        return std::nullopt;
    }
    if (unrecognisedPart)
        *unrecognisedPart = reason;
    OCRLine::sortInReadingOrder(*lines);
    return lines;
}

std::optional<RedactionResult> redact(const QImage& image, const SecretScanner& scanner,
                                      const RedactionStyle& style, TextRecognizer& recognizer, QString* error)
{
    const Clock& clock = Clock::system();
    const qint64 start = clock.elapsedMs();
    const QSizeF pixelSize(image.width(), image.height());

    QString unrecognisedPart;
    const auto lines = recognizeText(image, recognizer, error, &unrecognisedPart);
    if (!lines)
        return std::nullopt;

    const QList<LineHit> hits = LayoutScan::scan(scanner, *lines);

    RedactionResult result;
    result.pixelSize = pixelSize;
    result.unrecognisedPart = unrecognisedPart;
    result.findings.reserve(hits.size());
    for (const LineHit& hit : hits) {
        // The scanner saw exactly these lines, but an index out of range must not crash a capture.
        if (hit.lineIndex < 0 || hit.lineIndex >= lines->size())
            continue;
        const OCRLine& line = lines->at(hit.lineIndex);
        const QRectF box = storableRect(line.box);
        const QRectF rect =
            hit.range ? storableRect(line.rect({hit.range->location, hit.range->length}, pixelSize), box)
                      : box;
        result.findings.append(Finding::make(hit.ruleID, hit.title, hit.category, rect));
    }

    if (!result.findings.isEmpty()) {
        QList<RedactionMark> marks;
        marks.reserve(result.findings.size());
        for (const Finding& finding : std::as_const(result.findings))
            marks.append(finding.mark());
        result.redactedImage = render(image, marks, style);
        if (!result.redactedImage)
            qCWarning(lcDetection)
                << "The covers could not be drawn; the result has findings but no covered image";
    }

    result.durationMs = std::max<qint64>(0, clock.elapsedMs() - start);
    return result;
}

QFuture<std::optional<RedactionResult>> redactAsync(QImage image, SecretScanner scanner, RedactionStyle style,
                                                    std::shared_ptr<TextRecognizer> recognizer)
{
    return QtConcurrent::run(&pool(),
                             [image = std::move(image), scanner = std::move(scanner), style,
                              recognizer = std::move(recognizer)]() -> std::optional<RedactionResult> {
                                 if (!recognizer)
                                     return std::nullopt;
                                 return redact(image, scanner, style, *recognizer);
                             });
}

std::optional<QImage> render(const QImage& image, const QList<RedactionMark>& marks,
                             const RedactionStyle& style)
{
    return CoverRenderer::render(image, marks, style);
}

QList<TokenShape> tokenShapes(const QList<SecretRule>& rules)
{
    QList<TokenShape> shapes;
    for (const TokenPrefix& prefix : TokenPrefix::of(rules))
        shapes << TokenShape{prefix.prefix, qsizetype(prefix.minimumBody)};
    return shapes;
}

QThreadPool& pool()
{
    static QThreadPool* const redactionPool = [] {
        auto* threads = new QThreadPool;
        threads->setObjectName(QStringLiteral("Redaction"));
        return threads;
    }();
    return *redactionPool;
}

} // namespace Redactor

// Made here rather than beside the recognizer: the recognizer must not know the detectors, and this
// is where the detectors' token prefixes are handed to it.
std::shared_ptr<TextRecognizer> TextRecognizer::standard()
{
    // Made once, on first use; a function-local static is initialised exactly once even when
    // several threads ask at the same time.
    static const std::shared_ptr<TextRecognizer> recognizer = [] {
        TesseractRecognizer::Options options;
        options.tokenShapes = Redactor::tokenShapes(SecretRule::builtIn());
        return std::make_shared<TesseractRecognizer>(std::move(options));
    }();
    return recognizer;
}
