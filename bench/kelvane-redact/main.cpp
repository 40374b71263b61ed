// Redacts each image with the detectors that are on by default and the default style, and prints
// one JSON line per image:
//   {"file": NAME, "width": W, "height": H, "ms": T, "cpuMs": C,
//    "findings": [{"ruleID", "title", "category", "rect": [x, y, w, h]}]}
// With --out DIR it also writes each covered image (or the image itself when nothing was found) as
// DIR/NAME.png. The recognizer's engines are started before the first image, as in the running
// application, so "ms" is the time of a redaction alone, and "cpuMs" the processor time it took on
// all threads together (nothing else runs in the process meanwhile), which a busy machine moves
// much less than the wall time.

#include "detection/ImageCodec.h"
#include "detection/Redactor.h"
#include "detection/covers/RedactionStyle.h"
#include "detection/recognition/TesseractRecognizer.h"
#include "detection/rules/SecretRule.h"
#include "detection/rules/SecretScanner.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// Processor time of the whole process so far, all threads, in milliseconds.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Redacts screenshots and prints their findings as JSON lines.");
    parser.addHelpOption();
    parser.addOption({"out", "Write each covered image to DIR/NAME.png.", "DIR"});
    parser.addPositionalArgument("IMAGE", "Images to redact.", "IMAGE...");
    parser.process(app);
    const QStringList paths = parser.positionalArguments();
    if (paths.isEmpty())
        parser.showHelp(2);
    const QString outDir = parser.value("out");
    if (!outDir.isEmpty() && !QDir().mkpath(outDir)) {
        std::fprintf(stderr, "kelvane-redact: cannot create %s\n", qPrintable(outDir));
        return 2;
    }

    QList<SecretRule> rules;
    for (const SecretRule& rule : SecretRule::builtIn())
        if (rule.enabledByDefault)
            rules.append(rule);
    const SecretScanner scanner(rules, {});
    // As the application's recognizer is made: with the built-in detectors' token prefixes to repair.
    TesseractRecognizer::Options options;
    options.tokenShapes = Redactor::tokenShapes(SecretRule::builtIn());
    TesseractRecognizer recognizer(std::move(options));
    recognizer.prepare();

    int status = 0;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).completeBaseName();
        QString error;
        const std::optional<QImage> image = ImageCodec::decodeFile(path, &error);
        std::optional<RedactionResult> result;
        const double cpuBefore = processCpuMs();
        if (image)
            result = Redactor::redact(*image, scanner, RedactionStyle::defaultStyle(), recognizer, &error);
        if (!result) {
            std::fprintf(stderr, "kelvane-redact: %s: %s\n", qPrintable(path), qPrintable(error));
            status = 1;
            continue;
        }
        const double cpuMs = processCpuMs() - cpuBefore;
        QJsonArray findings;
        for (const Finding& finding : result->findings) {
            const QRectF& r = finding.rect;
            findings.append(QJsonObject{{"ruleID", finding.ruleID},
                                        {"title", finding.title},
                                        {"category", rawValue(finding.category)},
                                        {"rect", QJsonArray{r.x(), r.y(), r.width(), r.height()}}});
        }
        const QJsonObject line{{"file", QFileInfo(path).fileName()},
                               {"width", image->width()},
                               {"height", image->height()},
                               {"ms", double(result->durationMs)},
                               {"cpuMs", std::round(cpuMs * 10) / 10},
                               {"findings", findings}};
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
        if (!outDir.isEmpty()) {
            QFile file(QDir(outDir).filePath(name + ".png"));
            const QByteArray png = ImageCodec::encodePng(result->redactedImage.value_or(*image));
            if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) {
                std::fprintf(stderr, "kelvane-redact: cannot write %s\n", qPrintable(file.fileName()));
                status = 1;
            }
        }
    }
    return status;
}
