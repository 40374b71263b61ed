// The whole pipeline with the real recognizer on screens drawn the way programs draw them: a key
// block in a terminal beside a notes window, sign-in forms with a visible password, and key ids in
// hex read through the glyphs small type confuses. Secrets are made at run time from parts, never
// one literal.

#include "detection/Redactor.h"
#include "detection/covers/RedactionStyle.h"
#include "detection/recognition/TextRecognizer.h"
#include "detection/rules/SecretRule.h"
#include "detection/rules/SecretScanner.h"
#include "support/CoverCheck.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace {

SecretScanner defaultScanner()
{
    QList<SecretRule> rules;
    for (const SecretRule& rule : SecretRule::builtIn())
        if (rule.enabledByDefault)
            rules << rule;
    return SecretScanner(rules, {});
}

// Draws text and remembers where the ink of the parts that matter lies.
class Screen
{
public:
    Screen(QSize size, QColor background) : image(size, QImage::Format_RGB32) { image.fill(background); }

    // Draws `text` with its baseline at `at`; returns the x where it ends.
    double text(const QString& text, QPointF at, const QFont& font, QColor ink, const QString& name = {})
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(at, text);
        if (!name.isEmpty()) {
            QPainterPath path;
            path.addText(at, font, text);
            inks[name] << path.boundingRect();
        }
        return at.x() + QFontMetricsF(font).horizontalAdvance(text);
    }
    void frame(const QRectF& rect, QColor border, QColor fill)
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(border, 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(rect, 4, 4);
    }

    QImage image;
    QMap<QString, QList<QRectF>> inks;
};

QFont font(const char* family, double pixelSize)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(int(std::round(pixelSize)));
    return f;
}

RedactionResult redact(const QImage& image)
{
    QString error;
    const auto result = Redactor::redact(image, defaultScanner(), RedactionStyle::defaultStyle(),
                                         *TextRecognizer::standard(), &error);
    EXPECT_TRUE(result) << error.toStdString();
    return result.value_or(RedactionResult{});
}

QString recognised(const QImage& image)
{
    QStringList out;
    for (const OCRLine& line : TextRecognizer::standard()->recognize(image).value_or(QList<OCRLine>{}))
        out << QStringLiteral("%1  [%2, %3, %4, %5]")
                   .arg(line.text)
                   .arg(line.box.x(), 0, 'f', 0)
                   .arg(line.box.y(), 0, 'f', 0)
                   .arg(line.box.width(), 0, 'f', 0)
                   .arg(line.box.height(), 0, 'f', 0);
    return out.join('\n');
}

// Whether `ink`, drawn in `drawn`, lies under the covers of the findings of rule `ruleID` (of any
// rule when none is named, with the renderer's least padding of 2 pixels), and the redacted image
// shows none of it.
::testing::AssertionResult covered(const QRectF& ink, const QImage& drawn, const RedactionResult& result,
                                   const QString& ruleID = {})
{
    QList<QRectF> covers;
    for (const Finding& finding : result.findings)
        if (ruleID.isEmpty() || finding.ruleID == ruleID)
            covers << finding.rect.adjusted(-2, -2, 2, 2);
    // Row by row, the covers' union must span the ink.
    for (double y = ink.top() + 0.5; y < ink.bottom(); y += 1) {
        double reach = ink.left() + 0.5;
        bool moved = true;
        while (moved && reach < ink.right() - 0.5) {
            moved = false;
            for (const QRectF& cover : covers) {
                if (cover.top() <= y && y <= cover.bottom() && cover.left() <= reach &&
                    cover.right() > reach) {
                    reach = cover.right();
                    moved = true;
                }
            }
        }
        if (reach < ink.right() - 0.5)
            return ::testing::AssertionFailure() << "no finding's cover reaches across row " << y;
    }
    if (!result.redactedImage)
        return ::testing::AssertionFailure() << "no redacted image";
    return CoverCheck::isCovered(drawn, *result.redactedImage, ink);
}

std::string rectText(const QRectF& r)
{
    return QStringLiteral("[%1, %2, %3, %4]")
        .arg(r.x(), 0, 'f', 0)
        .arg(r.y(), 0, 'f', 0)
        .arg(r.width(), 0, 'f', 0)
        .arg(r.height(), 0, 'f', 0)
        .toStdString();
}

std::string findingsText(const QList<Finding>& findings)
{
    std::string out;
    for (const Finding& finding : findings)
        out += finding.ruleID.toStdString() + " " + rectText(finding.rect) + "; ";
    return out;
}

QString randomish(const QString& alphabet, int length, int seed)
{
    QString out;
    quint32 state = quint32(seed) * 2654435761u + 12345u;
    for (int i = 0; i < length; ++i) {
        state = state * 1664525u + 1013904223u;
        out += alphabet.at(int((state >> 16) % quint32(alphabet.size())));
    }
    return out;
}

} // namespace

TEST(RedactorScreens, AKeyBlockBesideANotesWindowLeavesTheNotesUncovered)
{
    // Scales as a laptop's fractional scaling draws them; the notes' lines sit at another pitch than
    // the terminal's, so reading order puts them between the key's rows.
    for (const double scale : {1.0, 1.5}) {
        Screen screen(QSize(int(1400 * scale), int(420 * scale)), QColor("#f6f5f4"));
        screen.frame(QRectF(10 * scale, 10 * scale, 640 * scale, 400 * scale), QColor("#333"),
                     QColor("#1e1e1e"));
        const QFont mono = font("DejaVu Sans Mono", 13 * scale);
        const QFont sans = font("Liberation Sans", 15 * scale);
        const double pitch = std::ceil(QFontMetricsF(mono).height() * 1.15);
        const QColor ink("#d4d4d4");
        const QString alphabet =
            QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789+/");
        double y = 40 * scale;
        screen.text("$ cat deploy_key", QPointF(24 * scale, y), mono, ink);
        y += pitch;
        screen.text("-----BEGIN RSA PRIVATE KEY-----", QPointF(24 * scale, y), mono, ink, "key");
        for (int i = 0; i < 8; ++i) {
            y += pitch;
            screen.text(randomish(alphabet, 64, i), QPointF(24 * scale, y), mono, ink, "key");
        }
        y += pitch;
        screen.text("-----END RSA PRIVATE KEY-----", QPointF(24 * scale, y), mono, ink, "key");

        const QStringList notes = {
            "Release checklist",     "rotate the staging certificates", "meeting with the platform team",
            "publish the changelog", "ask about the quarterly budget",  "update the on-call rota"};
        double noteY = 70 * scale;
        for (const QString& note : notes) {
            screen.text(note, QPointF(720 * scale, noteY), sans, QColor("#2e3436"), "notes");
            noteY += std::ceil(QFontMetricsF(sans).height() * 1.6);
        }

        const RedactionResult result = redact(screen.image);
        const std::string context =
            "scale " + std::to_string(scale) + "\n" + recognised(screen.image).toStdString();
        for (const QRectF& line : screen.inks.value("key"))
            EXPECT_TRUE(covered(line, screen.image, result, "tok.privatekey")) << context;
        for (const Finding& finding : result.findings)
            for (const QRectF& note : screen.inks.value("notes"))
                EXPECT_FALSE(finding.rect.intersects(note)) << finding.ruleID.toStdString() << " " << context;
    }
}

TEST(RedactorScreens, AVisiblePasswordInASignInFormIsCovered)
{
    struct Case
    {
        const char* family;
        double scale;
        bool beside;
        bool dark;
    };
    const Case cases[] = {
        {"Liberation Sans", 1.25, true, false},
        {"Noto Sans", 2, true, true},
        {"Cantarell", 1.5, false, false},
        {"DejaVu Sans", 1, false, true},
    };
    int seed = 0;
    for (const Case& c : cases) {
        const double s = c.scale;
        const QColor background = c.dark ? QColor("#242424") : QColor("#ffffff");
        const QColor ink = c.dark ? QColor("#eeeeee") : QColor("#202020");
        const QColor field = c.dark ? QColor("#303030") : QColor("#fafafa");
        Screen screen(QSize(int(560 * s), int(260 * s)), background);
        const QFont text = font(c.family, 14 * s);
        const QFont title = font(c.family, 20 * s);
        // One seed after another, in this order: operands of + are not sequenced.
        QString password = randomish("abcdefghjkmnpqrstuvwxyz", 3, ++seed);
        password += randomish("ABCDEFGHJKLMNPQRSTUVWXYZ", 2, ++seed);
        password += randomish("23456789", 2, ++seed);
        screen.text("Sign in", QPointF(24 * s, 40 * s), title, ink);
        const double ascent = QFontMetricsF(text).ascent();
        if (c.beside) {
            for (const auto& [label, value, top] :
                 {std::tuple{"Email", QString("jane.doe"), 70.0}, std::tuple{"Password", password, 120.0}}) {
                screen.text(label, QPointF(24 * s, top * s + 8 * s + ascent), text, ink);
                screen.frame(QRectF(130 * s, top * s, 280 * s, 34 * s), QColor("#8a8a8a"), field);
                screen.text(value, QPointF(140 * s, top * s + 8 * s + ascent), text, ink,
                            value == password ? "password" : QString());
            }
        } else {
            screen.text("Password", QPointF(24 * s, 80 * s), text, ink);
            screen.frame(QRectF(24 * s, 90 * s, 300 * s, 34 * s), QColor("#8a8a8a"), field);
            screen.text(password, QPointF(34 * s, 98 * s + ascent), text, ink, "password");
            screen.text("Forgot your password?", QPointF(24 * s, 160 * s), text, QColor("#3584e4"));
        }
        const RedactionResult result = redact(screen.image);
        // The labelled-password detector, or the config detector that reads the same label first.
        EXPECT_TRUE(covered(screen.inks.value("password").first(), screen.image, result))
            << c.family << " " << s << " " << findingsText(result.findings) << " ink "
            << rectText(screen.inks.value("password").first()) << "\n"
            << recognised(screen.image).toStdString();
    }
}

TEST(RedactorScreens, HexKeyIdsInAJsonViewAreCoveredThroughLookAlikeGlyphs)
{
    // A JSON response as a browser's viewer shows it, light and dark, in the monospaced type of
    // browsers at the scales of laptops. The ids are rich in the digits that small type confuses
    // with letters (1 and l or i, 0 and O, 5 and S).
    struct Case
    {
        const char* family;
        double pixelSize;
        bool dark;
    };
    const Case cases[] = {
        {"Noto Mono", 16, false},
        {"DejaVu Sans Mono", 16, true},
        {"Liberation Mono", 13, false},
        {"Noto Mono", 19.5, true},
    };
    const QString digits = QStringLiteral("0123456789abcdef0150");
    int seed = 100;
    for (const Case& c : cases) {
        const QColor background = c.dark ? QColor("#202124") : QColor("#ffffff");
        const QColor plain = c.dark ? QColor("#e8eaed") : QColor("#1f1f1f");
        const QColor key = c.dark ? QColor("#8ab4f8") : QColor("#881391");
        const QColor string = c.dark ? QColor("#f28b82") : QColor("#c41a16");
        const QFont mono = font(c.family, c.pixelSize);
        const double pitch = std::ceil(QFontMetricsF(mono).height() * 1.25);
        Screen screen(QSize(int(c.pixelSize * 50), int(pitch * 6)), background);
        const QString sid = QStringLiteral("S") + "K" + randomish(digits, 32, ++seed);
        const QString keyId = randomish(digits, 40, ++seed);
        double y = pitch;
        screen.text("{", QPointF(10, y), mono, plain);
        for (const auto& [name, value] :
             {std::pair{QString("twilio_key_sid"), sid}, std::pair{QString("private_key_id"), keyId}}) {
            y += pitch;
            double x = screen.text("  \"" + name + "\"", QPointF(10, y), mono, key);
            x = screen.text(": \"", QPointF(x, y), mono, plain);
            x = screen.text(value, QPointF(x, y), mono, string, name);
            screen.text("\",", QPointF(x, y), mono, plain);
        }
        screen.text("}", QPointF(10, y + pitch), mono, plain);

        const RedactionResult result = redact(screen.image);
        const std::string context = std::string(c.family) + " " + std::to_string(c.pixelSize) + " " +
                                    findingsText(result.findings) + "\n" +
                                    recognised(screen.image).toStdString();
        EXPECT_TRUE(covered(screen.inks.value("twilio_key_sid").first(), screen.image, result, "msg.twilio"))
            << context;
        EXPECT_TRUE(covered(screen.inks.value("private_key_id").first(), screen.image, result,
                            "cloud.gcp.serviceaccount"))
            << context;
    }
}

TEST(RedactorScreens, AKeyInAJsonStringWrappedByATerminalEndsWithTheString)
{
    // `cat` of a service account's key file in an 80-column terminal: the private key is one JSON
    // string the terminal wraps over rows, with its END boundary cut in two by the wrap. The fields
    // and the commands below the key stay readable.
    const int columns = 80;
    const QFont mono = font("DejaVu Sans Mono", 14);
    const QFontMetricsF metrics(mono);
    const double pitch = std::ceil(metrics.height() * 1.15);
    const QString alphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789+/");
    const QString head = QStringLiteral("  \"private_key\": \"") + "-----BEGIN " + "PRIVATE KEY-----\\n";
    QString value = head;
    for (int i = 0; i < 4; ++i)
        value += randomish(alphabet, 64, 300 + i) + "\\n";
    // The last row of the key is as long as puts the wrap inside "PRIVATE".
    const QString end = QStringLiteral("-----END ") + "PRIV";
    const qsizetype used = (value.size() + 2 + end.size()) % columns;
    qsizetype pad = (columns - used) % columns;
    if (pad < 20)
        pad += columns;
    value += randomish(alphabet, int(pad), 310) + "\\n" + end;
    value += "ATE KEY-----\\n\",";
    QStringList keyRows;
    for (qsizetype at = 0; at < value.size(); at += columns)
        keyRows << value.mid(at, columns);
    ASSERT_TRUE(keyRows.at(keyRows.size() - 2).endsWith(end));

    const QStringList before = {"$ cat deployer-key.json", "{", "  \"type\": \"service_account\","};
    const QStringList after = {"  \"client_email\": \"deployer@acme-prod.iam.gserviceaccount.com\",",
                               "  \"client_id\": \"142406341082027174139\",",
                               "}",
                               "$ cat ~/.aws/config",
                               "[default]",
                               "region = eu-west-1",
                               "output = json"};
    Screen screen(QSize(int(metrics.horizontalAdvance(QString(columns, u'M')) + 40),
                        int(pitch * (before.size() + keyRows.size() + after.size() + 2))),
                  QColor("#1d1f21"));
    const QColor ink("#c5c8c6");
    double y = 0;
    for (const QString& row : before)
        screen.text(row, QPointF(20, y += pitch), mono, ink);
    for (const QString& row : keyRows)
        screen.text(row, QPointF(20, y += pitch), mono, ink, "key");
    for (const QString& row : after)
        screen.text(row, QPointF(20, y += pitch), mono, ink, "after");

    const RedactionResult result = redact(screen.image);
    const std::string context = findingsText(result.findings) + "\n" + recognised(screen.image).toStdString();
    for (const QRectF& row : screen.inks.value("key"))
        EXPECT_TRUE(covered(row, screen.image, result, "tok.privatekey")) << rectText(row) << context;
    for (const Finding& finding : result.findings)
        for (const QRectF& row : screen.inks.value("after"))
            EXPECT_FALSE(finding.rect.intersects(row)) << finding.ruleID.toStdString() << " " << context;
}

TEST(RedactorScreens, AKeyInsideALongWordInProportionalTypeIsCoveredWhereItsGlyphsAre)
{
    // A connection string as a settings page shows it: one word with no spaces, the key between a
    // name of narrow letters and a suffix of wide ones, so the key's share of the word's width is
    // no measure of where its glyphs lie. The key's glyphs are ones the recognizer does not
    // confuse: this is about where the cover lands, not about reading.
    struct Case
    {
        const char* family;
        double scale;
        bool dark;
    };
    const Case cases[] = {
        {"Liberation Sans", 1, false},
        {"Noto Sans", 1, false},
        {"Liberation Sans", 1.25, true},
    };
    const QString plain = QStringLiteral("ABCDEFGHJKLMNPRTUVWXYZabdeghkmnpqrstuyz23456789+");
    int seed = 300;
    for (const Case& c : cases) {
        const double s = c.scale;
        const QColor background = c.dark ? QColor("#1e1e1e") : QColor("#ffffff");
        const QColor ink = c.dark ? QColor("#e0e0e0") : QColor("#1f1f1f");
        const QFont text = font(c.family, 13 * s);
        const QString key = randomish(plain, 86, ++seed) + "==";
        const QString before =
            QStringLiteral("DefaultEndpointsProtocol=https;AccountName=illfilledlistfit;AccountKey=");
        const QString after = QStringLiteral(";EndpointSuffix=WWWMMMWWW.core.windows.net");
        const double width = QFontMetricsF(text).horizontalAdvance(before + key + after);
        Screen screen(QSize(int(width + 60 * s), int(80 * s)), background);
        screen.text("Connection string", QPointF(20 * s, 24 * s), text, ink);
        double x = screen.text(before, QPointF(20 * s, 56 * s), text, ink);
        x = screen.text(key, QPointF(x, 56 * s), text, ink, "key");
        screen.text(after, QPointF(x, 56 * s), text, ink);

        const RedactionResult result = redact(screen.image);
        EXPECT_TRUE(covered(screen.inks.value("key").first(), screen.image, result, "cloud.azure"))
            << c.family << " " << s << " " << findingsText(result.findings) << " ink "
            << rectText(screen.inks.value("key").first()) << "\n"
            << recognised(screen.image).toStdString();
    }
}
