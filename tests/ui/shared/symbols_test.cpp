/*
 * Renders symbols and reads the resulting pixels back, so that a drawing that is empty, solid or
 * in the wrong colour fails even though its name is known. The same table of names is then held
 * against its users: the string literals in the sources under src/ui and the symbols of the rule
 * categories. The last test lays the whole table out on one sheet and grabs it. The theme is state
 * of the whole application, so the test that switches it ends by applying light again.
 */
#include "core/RuleCategory.h"
#include "harness/WindowGrabs.h"
#include "stores/AppAppearance.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// How much of the picture is ink.
int inkedPixels(const QImage& image)
{
    int count = 0;
    // Counts device pixels, and the faintest antialiased edge is ink too. A 16 point symbol at
    // ratio 2 is scanned as 32 × 32.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

TEST(Symbols, EveryNameInTheTableDrawsSomethingAt16PointsOnBothScales)
{
    // With an empty table the loop would check nothing and the test would pass.
    ASSERT_FALSE(Symbols::names().isEmpty());
    for (const QString& name : Symbols::names()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(Symbols::contains(name));
        EXPECT_TRUE(QFile::exists(u":/icons/"_s + name + u".svg"_s));
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = Symbols::pixmap(name, QSize(16, 16), Qt::black, ratio);
            ASSERT_FALSE(pixmap.isNull());
            EXPECT_EQ(pixmap.size(), QSize(16, 16) * ratio);
            EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
            // A symbol that rendered to nothing, or to a solid block, has a broken drawing.
            const int inked = inkedPixels(pixmap.toImage());
            // Both bounds grow with the square of the ratio: more than 8 of 256 pixels at ratio 1,
            // more than 32 of 1024 at ratio 2. The upper one is strict, so at least one pixel must
            // stay fully transparent.
            EXPECT_GT(inked, 8 * ratio * ratio);
            EXPECT_LT(inked, 16 * 16 * ratio * ratio);

            const QIcon icon = Symbols::icon(name);
            EXPECT_FALSE(icon.isNull());
            EXPECT_EQ(icon.pixmap(QSize(16, 16), ratio).size(), QSize(16, 16) * ratio);
        }
    }
}

TEST(Symbols, UnknownNamesGiveNothing)
{
    EXPECT_FALSE(Symbols::contains(u"no.such.symbol"_s));
    EXPECT_TRUE(Symbols::icon(u"no.such.symbol"_s).isNull());
    EXPECT_TRUE(Symbols::icon(u"no.such.symbol"_s, Qt::red).isNull());
    EXPECT_TRUE(Symbols::pixmap(u"no.such.symbol"_s, QSize(16, 16), Qt::red).isNull());
}

TEST(Symbols, TintedSymbolsTakeTheColourAndCutOutsStayTransparent)
{
    const QColor green(0x34, 0xC7, 0x59);
    const QImage image = Symbols::pixmap(u"exclamationmark.circle.fill"_s, QSize(24, 24), green).toImage();
    // Solid ink inside the disc, left of the mark.
    const QRgb disc = image.pixel(6, 12);
    // Alpha has a check of its own because QColor built from a QRgb drops it: the comparison of
    // colours below would also pass on half-transparent ink.
    EXPECT_EQ(qAlpha(disc), 255);
    EXPECT_EQ(QColor(disc).rgb(), green.rgb());
    // The exclamation mark is cut out of the disc: the background shows through.
    EXPECT_LT(qAlpha(image.pixel(12, 9)), 40);
}

TEST(Symbols, PaletteIconsFollowThePaletteWhenPainted)
{
    const QIcon icon = Symbols::icon(u"square.fill"_s);
    // Asks the same icon for a new pixmap at each call, so a pixmap kept from the light theme
    // would show up as a wrong colour under the dark one.
    const auto centre = [&] { return QColor(icon.pixmap(QSize(24, 24)).toImage().pixel(12, 12)); };
    Theme::apply(AppAppearance::light);
    const QColor light = centre();
    EXPECT_EQ(light.rgb(), QApplication::palette().color(QPalette::WindowText).rgb());
    Theme::apply(AppAppearance::dark);
    const QColor dark = centre();
    EXPECT_EQ(dark.rgb(), QApplication::palette().color(QPalette::WindowText).rgb());
    // Without this, the two comparisons above would also hold if switching the theme changed
    // nothing.
    EXPECT_NE(light.rgb(), dark.rgb());
    // A disabled control's symbol is drawn in the disabled text colour.
    const QColor disabled(icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage().pixel(12, 12));
    EXPECT_EQ(disabled.rgb(), QApplication::palette().color(QPalette::Disabled, QPalette::WindowText).rgb());
    Theme::apply(AppAppearance::light);
}

// Names the windows ask for in their sources, as string literals in Symbols calls; plus the
// categories' symbols, which reach the windows as data.
TEST(Symbols, EveryNameTheWindowsAskForIsInTheTable)
{
    QStringList wanted;
    // A plain or u-prefixed literal lands in group 1, a QStringLiteral in group 2. A name passed
    // as a variable is not matched, which is why the categories' symbols are added separately.
    const QRegularExpression call(
        uR"re(Symbols::(?:icon|pixmap)\(\s*(?:u?"([^"]+)"|QStringLiteral\("([^"]+)"\)))re"_s);
    QDirIterator files(QStringLiteral(KELVANE_SOURCE_DIR "/src/ui"), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    int filesRead = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ++filesRead;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = call.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            wanted << (match.captured(1).isEmpty() ? match.captured(2) : match.captured(1));
        }
    }
    // A wrong source directory yields no files and no error, and the test would then have looked
    // at nothing but the categories.
    ASSERT_GT(filesRead, 0);
    for (const RuleCategory category : allRuleCategories())
        wanted << symbolName(category);
    for (const QString& name : wanted)
        EXPECT_TRUE(Symbols::contains(name)) << name.toStdString();
}

// Paints the symbol when it is painted, so the sheet shows what palette-following icons do.
class SymbolSwatch : public QWidget
{
public:
    SymbolSwatch(QString name, int side) : m_icon(Symbols::icon(name)), m_side(side)
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_icon.paint(&painter, rect());
    }

private:
    QIcon m_icon;
    int m_side;
};

TEST(Symbols, SheetOfEverySymbol)
{
    QWidget sheet;
    auto* grid = new QGridLayout(&sheet);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    const int columns = 4;
    int index = 0;
    for (const QString& name : Symbols::names()) {
        const int row = index / columns;
        // Each symbol fills three grid columns: small, large and name. Index 5 goes to row 1,
        // column 3.
        const int column = (index % columns) * 3;
        grid->addWidget(new SymbolSwatch(name, 16), row, column);
        grid->addWidget(new SymbolSwatch(name, 32), row, column + 1);
        grid->addWidget(new QLabel(name), row, column + 2);
        ++index;
    }
    sheet.setAutoFillBackground(true);
    sheet.adjustSize();
    EXPECT_EQ(UiTest::grab(sheet, u"symbols-sheet"_s).size(), 4);
}

} // namespace
