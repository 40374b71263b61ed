// The recognizer restores the misread prefix of every token the built-in detectors look for: the
// prefixes come from the detectors, the knowledge of misread glyphs from the recognizer.

#include "detection/Redactor.h"
#include "detection/recognition/TokenRepair.h"
#include "detection/rules/TokenPrefix.h"

#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Made at run time so that no fixture is a whole token in one literal; no look-alike of a repaired
// glyph, and digits only, which every detector's body accepts.
QString body(qsizetype length)
{
    const QString digits = QStringLiteral("2345679");
    QString out;
    for (qsizetype i = 0; i < length; ++i)
        out += digits.at(i % digits.size());
    return out;
}

QString repaired(QString text, const QList<TokenShape>& shapes)
{
    QList<QRectF> boxes;
    for (qsizetype i = 0; i < text.size(); ++i)
        boxes << QRectF(10.0 * double(i), 0, 10, 20);
    TokenRepair::repair(text, boxes, shapes);
    EXPECT_EQ(boxes.size(), text.size());
    return text;
}

// How screen type is typically misread: one look-alike for each glyph that has one.
const QList<std::pair<QChar, QChar>> typicalMisreadings = {
    {u'I', u'l'}, {u'l', u'1'}, {u'i', u'l'}, {u'1', u'l'}, {u'J', u'I'}, {u'0', u'O'},
    {u'O', u'0'}, {u'o', u'0'}, {u'8', u'B'}, {u'B', u'8'}, {u'z', u'Z'},
};

} // namespace

TEST(TokenShapes, EveryBuiltInPrefixIsRestoredFromATypicalMisreading)
{
    // What the detectors look for, and what the recognizer is handed.
    const QList<TokenPrefix> prefixes = TokenPrefix::of(SecretRule::builtIn());
    const QList<TokenShape> shapes = Redactor::tokenShapes(SecretRule::builtIn());
    ASSERT_FALSE(prefixes.isEmpty());
    for (const TokenPrefix& prefix : prefixes) {
        for (qsizetype at = 0; at < prefix.prefix.size(); ++at) {
            for (const auto& [wanted, seen] : typicalMisreadings) {
                if (prefix.prefix.at(at) != wanted)
                    continue;
                QString misread = prefix.prefix;
                misread[at] = seen;
                const std::string label = misread.toStdString() + " for " + prefix.prefix.toStdString();
                EXPECT_EQ(repaired("token: " + misread + body(prefix.minimumBody), shapes),
                          "token: " + prefix.prefix + body(prefix.minimumBody))
                    << label;
                // Without a whole body after it, the same text is ordinary text.
                EXPECT_EQ(repaired("token: " + misread + body(prefix.minimumBody - 1), shapes),
                          "token: " + misread + body(prefix.minimumBody - 1))
                    << label;
            }
        }
    }
}

TEST(TokenShapes, TheStandardRecognizerRestoresAPrefixReadFromTheScreen)
{
    // A key id printed with a one where its I belongs, as a screen font may show it.
    const QString seen = QStringLiteral("AK1A") + "QX7MZR4WTY2KPN3V";
    QImage image(900, 60, QImage::Format_RGB32);
    image.fill(QColor("#1e1e1e"));
    {
        QPainter painter(&image);
        QFont font("DejaVu Sans Mono");
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(QColor("#d4d4d4"));
        painter.drawText(QPointF(12, 36), "export AWS_ACCESS_KEY_ID=" + seen);
    }
    QString error;
    const auto lines = TextRecognizer::standard()->recognize(image, &error);
    ASSERT_TRUE(lines) << error.toStdString();
    QStringList texts;
    for (const OCRLine& line : *lines)
        texts << line.text;
    EXPECT_TRUE(texts.join(u'\n').contains(QStringLiteral("AKIA") + "QX7MZR4WTY2KPN3V"))
        << texts.join(u'\n').toStdString();
}
