// Prints the lines the recognizer reads in each image, one JSON object per image, for looking into
// what the benchmark missed:  ocr-lines [--boxes] IMAGE...

#include "detection/ImageCodec.h"
#include "detection/Redactor.h"
#include "detection/recognition/TextRecognizer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::shared_ptr<TextRecognizer> recognizer = TextRecognizer::standard();
    int status = 0;
    QStringList paths = app.arguments().mid(1);
    // --boxes adds each character's box as [x, width] (null for an inserted space).
    const bool withBoxes = paths.removeAll(QStringLiteral("--boxes")) > 0;
    for (const QString& path : paths) {
        QString error;
        const std::optional<QImage> image = ImageCodec::decodeFile(path, &error);
        QJsonObject out{{"file", QFileInfo(path).fileName()}};
        if (!image) {
            out["error"] = error;
            status = 1;
        } else {
            QElapsedTimer timer;
            timer.start();
            const std::optional<QList<OCRLine>> lines = recognizer->recognize(*image, &error);
            out["ms"] = double(timer.elapsed());
            QJsonArray array;
            for (const OCRLine& line : lines.value_or(QList<OCRLine>{})) {
                QJsonObject object{
                    {"text", line.text},
                    {"rect", QJsonArray{line.box.x(), line.box.y(), line.box.width(), line.box.height()}}};
                if (withBoxes) {
                    QJsonArray boxes;
                    for (const QRectF& box : line.characterBoxes)
                        boxes.append(box.isNull() ? QJsonValue()
                                                  : QJsonValue(QJsonArray{box.x(), box.width()}));
                    object["boxes"] = boxes;
                }
                array.append(object);
            }
            out["lines"] = array;
            if (!lines)
                out["error"] = error;
        }
        std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    }
    return status;
}
