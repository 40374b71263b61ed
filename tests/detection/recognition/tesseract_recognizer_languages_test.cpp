// The real recognizer on text in other languages, drawn at test time: custom rules written in
// German, Spanish and Japanese fire on a screenshot, spaces between words of proportional type
// survive a second reading, ASCII secrets beside accented text are read exactly, and the models
// for other scripts start only when something needs them, without holding up an image already
// being read.

#include "detection/Redactor.h"
#include "detection/covers/RedactionStyle.h"
#include "detection/recognition/RecognitionLanguages.h"
#include "detection/recognition/TesseractRecognizer.h"
#include "detection/rules/CustomRule.h"
#include "detection/rules/SecretRule.h"
#include "detection/rules/SecretScanner.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

namespace {

// Lines of text in one font on a light page; the ink of each marked part is kept by name.
struct Page
{
    QImage image;
    QMap<QString, QRectF> marked;
};

struct Part
{
    QString text;
    QString name = {};
};

Page page(const QList<QList<Part>>& lines, const QString& family, int pixelSize = 16, int width = 900,
          QColor background = QColor("#fafafa"), QColor ink = QColor("#202124"))
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font);
    const double pitch = std::ceil(metrics.height() * 1.5);
    Page out{QImage(width, int(pitch * lines.size() + 40), QImage::Format_RGB32), {}};
    out.image.fill(background);
    QPainter painter(&out.image);
    painter.setFont(font);
    painter.setPen(ink);
    double y = 20 + metrics.ascent();
    for (const QList<Part>& line : lines) {
        double x = 24;
        for (const Part& part : line) {
            painter.drawText(QPointF(x, y), part.text);
            if (!part.name.isEmpty()) {
                QPainterPath path;
                path.addText(QPointF(x, y), font, part.text);
                out.marked.insert(part.name, path.boundingRect());
            }
            x += metrics.horizontalAdvance(part.text);
        }
        y += pitch;
    }
    return out;
}

CustomRule rule(CustomRuleKind kind, const QString& value)
{
    CustomRule custom;
    custom.id = QUuid::createUuid();
    custom.kind = kind;
    custom.value = value;
    return custom;
}

QString allText(const std::optional<QList<OCRLine>>& lines)
{
    QStringList texts;
    for (const OCRLine& line : lines.value_or(QList<OCRLine>{}))
        texts << line.text;
    return texts.join('\n');
}

TesseractRecognizer::Options optionsFor(const QStringList& ruleTexts)
{
    TesseractRecognizer::Options options;
    options.workers = 4;
    options.tokenShapes = Redactor::tokenShapes(SecretRule::builtIn());
    options.languages = RecognitionLanguages::needed(ruleTexts, {"en"});
    return options;
}

} // namespace

TEST(TesseractRecognizerLanguages, CustomRulesInGermanSpanishAndJapaneseFireOnAScreenshot)
{
    struct Case
    {
        const char* name;
        QString family;
        CustomRule rule;
        QList<QList<Part>> lines;
        // The part the rule's finding must cover.
        QString covered;
    };
    const Case cases[] = {
        {"German exact text",
         "DejaVu Sans",
         rule(CustomRuleKind::exactText, "Kundennummer Müller"),
         {{{"Rechnung 2024-117"}},
          {{"Ansprechpartner: "}, {"Kundennummer Müller", "secret"}},
          {{"Größe der Lieferung: 3 Paletten"}}},
         "secret"},
        {"Spanish label",
         "Liberation Sans",
         rule(CustomRuleKind::label, "código del proyecto"),
         {{{"Resumen de la facturación"}},
          {{"código del proyecto: "}, {"ÑANDÚ-4821", "secret"}},
          {{"Responsable: José Peña"}}},
         "secret"},
        {"Japanese exact text",
         "Noto Sans CJK JP",
         rule(CustomRuleKind::exactText, "顧客番号"),
         {{{"請求書の確認"}}, {{"お客様の"}, {"顧客番号", "secret"}, {"をご確認ください"}}, {{"担当: 山田"}}},
         "secret"},
    };
    for (const Case& c : cases) {
        const Page shot = page(c.lines, c.family, 18);
        const std::optional<SecretRule> detector = c.rule.secretRule();
        ASSERT_TRUE(detector) << c.name;
        TesseractRecognizer recognizer(optionsFor({c.rule.text()}));
        QString error;
        const std::optional<RedactionResult> result = Redactor::redact(
            shot.image, SecretScanner({*detector}, {}), RedactionStyle::defaultStyle(), recognizer, &error);
        ASSERT_TRUE(result) << c.name << ": " << error.toStdString();
        ASSERT_EQ(result->findings.size(), 1) << c.name << ", read:\n"
                                              << allText(recognizer.recognize(shot.image)).toStdString();
        EXPECT_EQ(result->findings.first().ruleID, c.rule.detectorID()) << c.name;
        const QRectF ink = shot.marked.value(c.covered);
        EXPECT_TRUE(result->findings.first().rect.adjusted(-3, -3, 3, 3).contains(ink))
            << c.name << ": finding " << result->findings.first().rect.x() << ","
            << result->findings.first().rect.y() << " " << result->findings.first().rect.width() << "x"
            << result->findings.first().rect.height() << ", ink " << ink.x() << "," << ink.y() << " "
            << ink.width() << "x" << ink.height();
    }
}

TEST(TesseractRecognizerLanguages, SpacesBetweenWordsOfProportionalTypeSurviveTheSecondReading)
{
    const QStringList phrases{"Kundennummer Müller und Größe", "código del proyecto año",
                              "Ça coûte très cher à Noël", "mật khẩu của tôi là"};
    for (const QString family : {"DejaVu Sans", "Liberation Sans", "Liberation Serif"}) {
        QList<QList<Part>> lines;
        for (const QString& phrase : phrases)
            lines << QList<Part>{{phrase}};
        const Page shot = page(lines, family, 17);
        TesseractRecognizer recognizer(optionsFor({}));
        const QString read = allText(recognizer.recognize(shot.image));
        for (const QString& phrase : phrases)
            EXPECT_TRUE(read.contains(phrase))
                << family.toStdString() << " lacks \"" << phrase.toStdString() << "\"; read:\n"
                << read.toStdString();
    }
}

TEST(TesseractRecognizerLanguages, AsciiSecretsBesideAccentedWordsKeepTheFirstReading)
{
    const QString github = QStringLiteral("ghp_") + "a1B2c3D4e5F6g7H8i9J0kLmNoPqRsTuVwXyZ";
    const QString aws = QStringLiteral("AKIA") + "QYLPMN5HHHFPZAM2";
    const QString stripe = QStringLiteral("sk_live_") + "51HqLyjWDarjtT1zdp7dcW2xQ4eC39";
    // Each token shares its line with accented words, so the line is read a second time.
    const Page shot = page({{{"Schlüssel für die Übergabe: " + github}},
                            {{"clé d'accès à l'API: " + aws}},
                            {{"contraseña del año " + stripe}}},
                           "DejaVu Sans Mono", 17, 1100, QColor("#1e1e1e"), QColor("#d4d4d4"));
    TesseractRecognizer recognizer(optionsFor({}));
    const QString read = allText(recognizer.recognize(shot.image));

    // The same screen read by a recognizer that has only the English model: its lines stay as
    // first read (and it says once that it cannot read them again).
    const QString tessdata = QStringLiteral("/usr/share/tesseract-ocr/5/tessdata");
    QTemporaryDir englishOnly;
    ASSERT_TRUE(QFile::link(tessdata + "/eng.traineddata", englishOnly.filePath("eng.traineddata")));
    TesseractRecognizer::Options options = optionsFor({});
    options.dataPath = englishOnly.path();
    TesseractRecognizer first(options);
    const QString firstRead = allText(first.recognize(shot.image));
    EXPECT_FALSE(firstRead.contains("Schlüssel")) << firstRead.toStdString();

    static const QRegularExpression token(QStringLiteral("(ghp_|AKIA|sk_live_)\\S+"));
    auto tokens = [](const QString& text) {
        QStringList found;
        for (auto it = token.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        return found;
    };
    EXPECT_EQ(tokens(read).size(), 3) << read.toStdString();
    EXPECT_EQ(tokens(read), tokens(firstRead)) << read.toStdString() << "\n---\n" << firstRead.toStdString();
    for (const QString word : {"Schlüssel", "Übergabe", "clé", "accès", "contraseña", "año"})
        EXPECT_TRUE(read.contains(word)) << word.toStdString() << " not in:\n" << read.toStdString();
}

TEST(TesseractRecognizerLanguages, OtherModelsStartOnlyWhenNeeded)
{
    const Page ascii =
        page({{{"DATABASE_URL=postgres://shop@db.internal:5432/shop"}}, {{"PORT=3000"}}}, "DejaVu Sans Mono");
    const Page japanese = page({{{"顧客番号 4711"}}, {{"パスワード"}}}, "Noto Sans CJK JP", 20);
    TesseractRecognizer recognizer(optionsFor({}));

    // ASCII text costs no second model, and Japanese text with nothing asking for it starts no
    // Japanese model.
    ASSERT_TRUE(recognizer.recognize(ascii.image));
    EXPECT_GT(recognizer.engineCount(RecognitionLanguages::primaryModel()), 0);
    EXPECT_EQ(recognizer.engineCount(RecognitionLanguages::accentModels()), 0);
    const QString unread = allText(recognizer.recognize(japanese.image));
    EXPECT_EQ(recognizer.engineCount("jpn"), 0);
    EXPECT_EQ(recognizer.engineCount("jpn+chi_sim"), 0);
    EXPECT_FALSE(RecognitionLanguages::hasCJK(unread)) << unread.toStdString();

    // Once a rule needs it, the next image is read in Japanese.
    recognizer.setLanguages(RecognitionLanguages::needed({"パスワード"}, {}));
    const QString read = allText(recognizer.recognize(japanese.image));
    EXPECT_GT(recognizer.engineCount("jpn"), 0);
    EXPECT_TRUE(read.contains("顧客番号")) << read.toStdString();
    EXPECT_TRUE(read.contains("パスワード")) << read.toStdString();
}

TEST(TesseractRecognizerLanguages, ASwitchDuringARecognitionNeitherWaitsForItNorChangesIt)
{
    // A tall page of Japanese lines takes a while to read.
    QList<QList<Part>> lines;
    for (int i = 0; i < 40; ++i)
        lines << QList<Part>{{QStringLiteral("顧客番号 %1 の請求書").arg(1000 + i)}};
    const Page shot = page(lines, "Noto Sans CJK JP", 18);
    TesseractRecognizer recognizer(optionsFor({}));

    QFuture<std::optional<QList<OCRLine>>> first =
        QtConcurrent::run([&] { return recognizer.recognize(shot.image); });
    // The recognition has begun once it has started an engine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recognizer.engineCount() > 0; }, 10000));
    recognizer.setLanguages(RecognitionLanguages::needed({"顧客番号"}, {"ja"}));
    // The switch only records the languages: the image being read is still being read.
    EXPECT_FALSE(first.isFinished());
    EXPECT_TRUE(recognizer.languages().japanese);

    first.waitForFinished();
    ASSERT_TRUE(first.result());
    EXPECT_FALSE(RecognitionLanguages::hasCJK(allText(first.result())));
    EXPECT_EQ(recognizer.engineCount("jpn"), 0);

    const QString second = allText(recognizer.recognize(shot.image));
    EXPECT_TRUE(second.contains("顧客番号")) << second.toStdString();
}

// Every line of a tall page needs a second reading, in one of two models, while only two engines of
// each exist: most bands find them busy and leave their second readings for later. Each of those is
// still read, and read once: every line comes out with what only its second reading gives, and no
// line twice.
TEST(TesseractRecognizerLanguages, SecondReadingsLeftForLaterAreEachAppliedOnce)
{
    QList<QList<Part>> lines;
    for (int i = 0; i < 24; ++i)
        lines << QList<Part>{{QStringLiteral("Größe %1 für Müller").arg(300 + i)}}
              << QList<Part>{{QStringLiteral("顧客番号 %1").arg(700 + i)}};
    const Page shot = page(lines, "Noto Sans CJK JP", 18);
    TesseractRecognizer recognizer(optionsFor({"顧客番号"}));
    const std::optional<QList<OCRLine>> read = recognizer.recognize(shot.image);
    ASSERT_TRUE(read);
    const QString text = allText(read);
    // Whether a space parts the Japanese from the digits is the gap's to decide, not the test's.
    QStringList readLines;
    for (const OCRLine& line : *read)
        readLines << QString(line.text).remove(' ');
    for (int i = 0; i < 24; ++i) {
        for (const QString& line :
             {QStringLiteral("Größe%1fürMüller").arg(300 + i), QStringLiteral("顧客番号%1").arg(700 + i)})
            EXPECT_EQ(readLines.count(line), 1) << line.toStdString() << " in:\n" << text.toStdString();
    }
    EXPECT_EQ(read->size(), lines.size()) << text.toStdString();
}
