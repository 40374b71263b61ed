// Lines with accents are told from lines without, on text drawn at test time in the fonts people
// read screens in, as the recognizer's picture of a band shows it (dark ink on white, about 20
// pixels of x-height).

#include "detection/recognition/AccentMarks.h"
#include "detection/recognition/InkImage.h"
#include "detection/recognition/SecondReading.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

struct Drawn
{
    QImage picture;
    // The box of the last line drawn, as the recognizer would give it.
    QRect line;
    // Where each character of the last line starts, and where it ends.
    QList<double> edges;
};

// `lines` drawn one under another with the given line spacing (in ems); the last is the one
// looked at, the others stand above it as they do on a screen.
Drawn draw(const QStringList& lines, const QString& family, int pixelSize, double spacing = 1.2)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    int width = 40;
    for (const QString& text : lines)
        width = std::max(width, metrics.horizontalAdvance(text) + 40);
    const int pitch = int(std::ceil(pixelSize * spacing));
    QImage image(width, pitch * int(lines.size()) + pixelSize * 2, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int baseline = pixelSize + metrics.ascent() / 2;
    for (const QString& text : lines) {
        painter.drawText(20, baseline, text);
        baseline += pitch;
    }
    painter.end();
    QList<double> edges;
    for (qsizetype i = 0; i <= lines.last().size(); ++i)
        edges << 20 + metrics.horizontalAdvance(lines.last().left(i));
    // The box of the ink of the last line, between the baselines around it.
    const int last = baseline - pitch;
    QRect box;
    for (int y = last - metrics.ascent(); y < std::min(image.height(), last + metrics.descent() + 1); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.constScanLine(y)[x] < 150)
                box = box.united(QRect(x, y, 1, 1));
    return {image, box, edges};
}

const QStringList families{"DejaVu Sans", "Liberation Sans", "Liberation Serif", "DejaVu Sans Mono"};

// What the recognizer would give when it reads the last line as `text`, one character for each
// drawn, at the drawn character's place.
QList<AccentMarks::ReadCharacter> readAs(const QString& text, const Drawn& drawn)
{
    QList<AccentMarks::ReadCharacter> read;
    for (qsizetype i = 0; i < text.size() && i + 1 < drawn.edges.size(); ++i)
        read << AccentMarks::ReadCharacter{text.mid(i, 1), drawn.edges.at(i), drawn.edges.at(i + 1)};
    return read;
}

struct AccentedLine
{
    QString drawn;
    // What the English model makes of it.
    QString read;
};

const AccentedLine accentedLines[] = {
    {"Kundennummer Müller: 4711", "Kundennummer Miller: 4711"},
    {"Ça coûte élève", "Ca coute eleve"},
    {"ÜBERGABE ÄNDERN", "UBERGABE ANDERN"},
    {"mật khẩu là", "mat khau la"},
    {"año señal", "aiio senal"},
    // An accent read as another letter is not made up for by an i elsewhere on the line.
    {"código del proyecto", "cddigo del proyecto"},
    {"José García", "Jose Garcia"},
};

} // namespace

TEST(AccentMarks, AccentedLinesShowMarksTheEnglishReadingLeavesOut)
{
    for (const QString& family : families) {
        for (const int size : {32, 40}) {
            for (const AccentedLine& c : accentedLines) {
                const Drawn drawn = draw({c.drawn}, family, size);
                EXPECT_TRUE(AccentMarks::unexplained(drawn.picture, drawn.line, readAs(c.read, drawn)))
                    << c.drawn.toStdString() << " in " << family.toStdString() << " " << size << " px: marks "
                    << AccentMarks::marks(drawn.picture, drawn.line).size();
            }
        }
    }
}

TEST(AccentMarks, AsciiLinesReadRightAreLeftAlone)
{
    // Dots of i and j, quotes, carets and asterisks are marks the text accounts for; colons,
    // equals signs and the descenders of a tightly set line above are no marks at all.
    const QStringList lines{
        "STRIPE_SECRET_KEY=sk_live_51HqLyjWDarjtT1zdp7dcW2x",
        "it's \"quoted\" in `json`: {\"id\": 42, \"title\": \"^init*\"}",
        "jq -r '.items[] | select(.kind == \"Secret\")' ~/config.json",
        "AKIAIOSFODNN7EXAMPLE + ghp_a1B2c3D4e5F6g7H8i9J0",
        "Quarterly planning: jump, quiz, yoga, glyph",
    };
    for (const QString& family : families) {
        for (const int size : {32, 40}) {
            for (const QString& text : lines) {
                // The line above is full of descenders and set with little room between lines.
                const Drawn drawn = draw({"gjpqy gjpqy gjpqy gjpqy gjpqy gjpqy", text}, family, size, 1.15);
                EXPECT_FALSE(AccentMarks::unexplained(drawn.picture, drawn.line, readAs(text, drawn)))
                    << text.toStdString() << " in " << family.toStdString() << " " << size << " px: marks "
                    << AccentMarks::marks(drawn.picture, drawn.line).size();
            }
        }
    }
}

// Inside a long token the recognizer now and then makes up a word break, squeezes the boxes of the
// characters before it to a pixel and widens the box after it over them. The dot of an i among
// them is still the i's: where a squeezed character lies is not known, only that it lies between its
// neighbours.
TEST(AccentMarks, SqueezedBoxesStillAccountForTheirMarks)
{
    const QString text = QStringLiteral("Vn+/85iYWC+JBVDXfB");
    for (const QString& family : families) {
        const Drawn drawn = draw({text}, family, 32);
        QList<AccentMarks::ReadCharacter> read = readAs(text, drawn);
        ASSERT_EQ(read.size(), text.size());
        // "85i" squeezed to the end of the "/", the "Y" widened over them.
        const qsizetype first = text.indexOf(QLatin1String("85i"));
        const double end = read.at(first - 1).right;
        for (qsizetype i = first; i < first + 3; ++i)
            read[i].left = read[i].right = end;
        read[first + 3].left = end + 1;
        EXPECT_FALSE(AccentMarks::unexplained(drawn.picture, drawn.line, read)) << family.toStdString();
        // Read as a letter without a dot, the i leaves its dot a mark of its own.
        read[first + 2].text = QStringLiteral("t");
        EXPECT_TRUE(AccentMarks::unexplained(drawn.picture, drawn.line, read)) << family.toStdString();
    }
}

TEST(AccentMarks, NothingToCountInBlankOrTinyBoxes)
{
    const Drawn drawn = draw({"plume"}, "DejaVu Sans", 32);
    EXPECT_TRUE(AccentMarks::marks(drawn.picture, QRect()).isEmpty());
    EXPECT_TRUE(AccentMarks::marks(drawn.picture, QRect(0, 0, 10, 10)).isEmpty());
    EXPECT_TRUE(AccentMarks::marks(drawn.picture, QRect(-50, -50, 20, 20)).isEmpty());
    EXPECT_TRUE(AccentMarks::marks(drawn.picture, drawn.line).isEmpty());
    EXPECT_FALSE(AccentMarks::unexplained(drawn.picture, drawn.line, {}));
}

// A line is read again with the accent models only for a mark over a word: over a token, whose first
// reading is kept whatever a second finds, or over a number, a mark is no reason to spend the time
// (a line of keys read again cost more than the rest of its recognition).
TEST(SecondReading, MarksOverTokensAloneReadNoLineAgain)
{
    const struct
    {
        QString drawn;
        QString read;
        bool readAgain;
    } cases[] = {
        {"Kunde Müller", "Kunde Muller", true},
        {"key=ab3Xü9KdP2mQ7zRw", "key=ab3Xu9KdP2mQ7zRw", false},
        {"TOKEN ab3Xü9KdP2mQ7zRw", "TOKEN ab3Xu9KdP2mQ7zRw", false},
        {"ab3Xü9KdP2mQ7zRw Grüße", "ab3Xu9KdP2mQ7zRw Gruße", true},
        // A word read as digits alone gains no accent from the other models.
        {"Nr ü6", "Nr 06", false},
        // Too short to be a token: a word like any other.
        {"Name Küche7", "Name Kuche7", true},
    };
    for (const QString& family : {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Sans")}) {
        for (const auto& c : cases) {
            const Drawn drawn = draw({c.drawn}, family, 32);
            // The first reading as the English model gives it: no spaces among the symbols, each
            // word's first symbol marked.
            QList<LineAssembler::Symbol> symbols;
            bool startsWord = true;
            for (qsizetype i = 0; i < c.read.size() && i + 1 < drawn.edges.size(); ++i) {
                if (c.read.at(i) == QLatin1Char(' ')) {
                    startsWord = true;
                    continue;
                }
                const QRectF box(drawn.edges.at(i), drawn.line.top(),
                                 drawn.edges.at(i + 1) - drawn.edges.at(i), drawn.line.height());
                symbols << LineAssembler::Symbol{c.read.mid(i, 1), box, startsWord, 90};
                startsWord = false;
            }
            QList<SecondReading::Column> columns{
                {{LineAssembler::RawLine{symbols, QRectF(drawn.line)}}, {drawn.line}}};
            // The models the line is to be read again with, if any.
            SecondReading::Lines lines(drawn.picture, {0, 1.0}, RecognitionLanguages{}, std::move(columns));
            const QString asked = lines.nextModels();
            EXPECT_EQ(!asked.isEmpty(), c.readAgain)
                << c.drawn.toStdString() << " in " << family.toStdString() << ": marks "
                << AccentMarks::unexplainedMarks(drawn.picture, drawn.line, readAs(c.read, drawn)).size();
        }
    }
}

namespace {

// A line as a screenshot shows it: `text` in `ink` on `paper`, at a screen's pixel size, then as the
// recognizer sees it: its ink picture, scaled as a band of such text is scaled. `line` and `edges`
// are in the scaled picture.
Drawn onScreen(const QString& text, const QString& family, int pixelSize, QRgb ink, QRgb paper)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetrics metrics(font);
    QImage screen(metrics.horizontalAdvance(text) + 40, pixelSize * 5, QImage::Format_RGB32);
    screen.fill(paper);
    QPainter painter(&screen);
    painter.setFont(font);
    painter.setPen(QColor(ink));
    const int baseline = pixelSize * 3;
    painter.drawText(20, baseline, text);
    painter.end();
    const InkImage inked(screen);
    const double xHeight = inked.medianLineHeight(0, inked.height()) * 0.55;
    const double scale = xHeight >= 14 ? 1.0 : std::clamp(std::round(20 / xHeight * 4) / 4, 0.5, 3.5);
    Drawn drawn;
    drawn.picture = inked.band(0, inked.height(), scale);
    for (int y = 0; y < drawn.picture.height(); ++y)
        for (int x = 0; x < drawn.picture.width(); ++x)
            if (drawn.picture.constScanLine(y)[x] <= InkImage::inkLevel)
                drawn.line = drawn.line.united(QRect(x, y, 1, 1));
    for (qsizetype i = 0; i <= text.size(); ++i)
        drawn.edges << (20 + metrics.horizontalAdvance(text.left(i))) * scale;
    return drawn;
}

struct Colours
{
    const char* name;
    QRgb ink;
    QRgb paper;
};

const Colours screenColours[] = {
    {"black on white", qRgb(0x20, 0x20, 0x20), qRgb(0xff, 0xff, 0xff)},
    {"grey on light grey", qRgb(0x99, 0x99, 0x99), qRgb(0xfa, 0xfa, 0xfa)},
    {"light on dark", qRgb(0xd4, 0xd4, 0xd4), qRgb(0x1e, 0x1e, 0x1e)},
    {"white on green", qRgb(0xff, 0xff, 0xff), qRgb(0x05, 0x96, 0x69)},
};

} // namespace

// At a screen's sizes, in the colours of terminals, editors and settings pages: the accents of a
// line are found, and no letter of a line without them comes apart into marks. Light grey text is
// the hard case: its strokes are never dark, and at a fixed ink level the top of an "e" or an "s"
// came loose and sent every line of a settings page to be read a second time.
TEST(AccentMarks, ScreenSizedLines)
{
    for (const QString& family : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Mono")}) {
        for (const int size : {13, 14, 16}) {
            for (const Colours& colours : screenColours) {
                for (const AccentedLine& c : accentedLines) {
                    const Drawn drawn = onScreen(c.drawn, family, size, colours.ink, colours.paper);
                    EXPECT_TRUE(AccentMarks::unexplained(drawn.picture, drawn.line, readAs(c.read, drawn)))
                        << c.drawn.toStdString() << " in " << family.toStdString() << " " << size << " px, "
                        << colours.name;
                }
            }
        }
    }

    // Numbers are left out: a mark over a number never sends a line to be read again.
    const QStringList ascii{
        "Requests this month",
        "Last rotated days ago by Jonas Berg",
        "Keys give full access to your account. Keep them secret and rotate them if they leak.",
        "Restrict keys to the permissions a service needs.",
        "Personal access token",
        "EXPLORER  README.md  appsettings.json",
        "Timezone  ops team",
        "dev@workstation:~/ml-pipeline$ tail -n logs/app.log",
    };
    for (const QString& family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                  QStringLiteral("Cantarell"), QStringLiteral("DejaVu Sans Mono")}) {
        for (const int size : {12, 13, 14, 16}) {
            for (const Colours& colours : screenColours) {
                for (const QString& text : ascii) {
                    const Drawn drawn = onScreen(text, family, size, colours.ink, colours.paper);
                    const QList<QRect> marks =
                        AccentMarks::unexplainedMarks(drawn.picture, drawn.line, readAs(text, drawn));
                    EXPECT_TRUE(marks.isEmpty())
                        << text.toStdString() << " in " << family.toStdString() << " " << size << " px, "
                        << colours.name << ": " << marks.size() << " marks, the first at x "
                        << marks.value(0).x() - drawn.line.x();
                }
            }
        }
    }
}
