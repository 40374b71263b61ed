#include "harness/WindowGrabs.h"
#include "stores/AppLanguage.h"
#include "ui/theme/SystemColors.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

TEST(Theme, AppliesOurPalettesAndGoesBackToTheDesktops)
{
    const QColor desktopWindow = QGuiApplication::palette().color(QPalette::Window);
    ASSERT_FALSE(Theme::palette(AppAppearance::system));
    const QColor lightWindow = Theme::palette(AppAppearance::light)->color(QPalette::Window);
    const QColor darkWindow = Theme::palette(AppAppearance::dark)->color(QPalette::Window);
    ASSERT_NE(desktopWindow, darkWindow);
    ASSERT_NE(lightWindow, darkWindow);

    Theme::apply(AppAppearance::dark);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), darkWindow);
    Theme::apply(AppAppearance::light);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), lightWindow);
    Theme::apply(AppAppearance::system);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), desktopWindow);
}

TEST(Theme, GrabsShowTheViewInBothPalettesAtBothScales)
{
    QLabel label(QStringLiteral("Kelvane"));
    label.setAutoFillBackground(true);
    label.resize(120, 30);
    const QStringList paths = UiTest::grab(label, QStringLiteral("theme-label"));
    ASSERT_EQ(paths.size(), 4);
    const QImage light(paths[0]), dark(paths[2]), light2x(paths[1]);
    EXPECT_EQ(light.size(), QSize(120, 30));
    EXPECT_EQ(light2x.size(), QSize(240, 60));
    EXPECT_LT(qGray(dark.pixel(2, 2)), qGray(light.pixel(2, 2)));
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window),
              Theme::palette(AppAppearance::light)->color(QPalette::Window));
}

// The strongest contrast any pixel of the control's indicator has against the window behind it:
// what makes an unchecked box visible at all.
double indicatorContrast(QAbstractButton& button, QStyle::SubElement element, const QColor& window)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect indicator = button.style()->subElementRect(element, &option, &button);
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(window);
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    double strongest = 1.0;
    for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
        for (int x = indicator.left(); x <= indicator.right(); ++x)
            strongest = std::max(strongest, SystemColors::contrastRatio(QColor(image.pixel(x, y)), window));
    }
    return strongest;
}

TEST(ThemeStyle, CheckBoxesAndRadioButtonsStandOutFromTheWindowInBothPalettes)
{
    // The edge of a control wants a contrast of at least 3 to what surrounds it; Fusion's edge on
    // our dark window had about 1.2, so an unchecked box all but vanished.
    const struct
    {
        const char* name;
        AppAppearance appearance;
        bool radio;
        bool checked;
    } cases[] = {
        {"light check box", AppAppearance::light, false, false},
        {"light check box, checked", AppAppearance::light, false, true},
        {"dark check box", AppAppearance::dark, false, false},
        {"dark check box, checked", AppAppearance::dark, false, true},
        {"light radio button", AppAppearance::light, true, false},
        {"dark radio button", AppAppearance::dark, true, false},
        {"dark radio button, checked", AppAppearance::dark, true, true},
    };
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Theme::apply(c.appearance);
        std::unique_ptr<QAbstractButton> button;
        if (c.radio)
            button = std::make_unique<QRadioButton>();
        else
            button = std::make_unique<QCheckBox>();
        button->setChecked(c.checked);
        button->setPalette(QApplication::palette());
        button->resize(button->sizeHint());
        const QColor windowColor = QApplication::palette().color(QPalette::Window);
        const QStyle::SubElement element =
            c.radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
        EXPECT_GE(indicatorContrast(*button, element, windowColor), 3.0);
    }
    Theme::apply(AppAppearance::light);

    // A look at all of them, in both palettes.
    for (const bool radio : {false, true}) {
        for (const bool checked : {false, true}) {
            QAbstractButton* button = radio ? static_cast<QAbstractButton*>(new QRadioButton(u"Radio"_s))
                                            : new QCheckBox(u"Check box"_s);
            button->setChecked(checked);
            column->addWidget(button);
        }
    }
    auto* disabled = new QCheckBox(u"Disabled"_s);
    disabled->setChecked(true);
    disabled->setEnabled(false);
    column->addWidget(disabled);
    UiTest::grab(window, u"theme-indicators"_s);
}

TEST(ThemeStyle, PushButtonTextKeepsItsMarginToTheFrame)
{
    // Texts from the windows, short and long, in English and German; with and without a symbol.
    const struct
    {
        QString text;
        bool symbol;
    } cases[] = {
        {u"Run a Test Shot"_s, false},
        {u"Restart Now"_s, false},
        {u"Jetzt neu starten"_s, false},
        {u"Check for Updates..."_s, false},
        {u"Add Folder..."_s, true},
        {u"Testaufnahme machen"_s, true},
        {u"OK"_s, false},
    };
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    QList<QPushButton*> buttons;
    for (const auto& c : cases) {
        auto* button = new QPushButton(c.text);
        if (c.symbol)
            button->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton));
        column->addWidget(button, 0, Qt::AlignLeft);
        buttons.append(button);
    }
    window.show();
    for (QPushButton* button : std::as_const(buttons)) {
        SCOPED_TRACE(button->text().toStdString());
        int content = button->fontMetrics().horizontalAdvance(button->text());
        if (!button->icon().isNull())
            content += button->iconSize().width() + 4;
        EXPECT_GE((button->width() - content) / 2, ThemeStyle::buttonTextMargin);
    }
    UiTest::grab(window, u"theme-push-buttons"_s);
}

TEST(Theme, ChineseAndJapaneseNamesFallBackToARegularWeight)
{
    if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty() &&
        QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        GTEST_SKIP() << "no font for Chinese or Japanese is installed";
    // Every family chosen has a regular face: a family installed in bold only (as Noto Serif CJK is
    // on Debian with the default CJK package) would draw every name in it bold.
    const QStringList fallbacks = Theme::cjkFallbackFamilies();
    ASSERT_FALSE(fallbacks.isEmpty());
    for (const QString& family : fallbacks) {
        const QStringList styles = QFontDatabase::styles(family);
        EXPECT_TRUE(std::any_of(styles.cbegin(), styles.cend(), [&family](const QString& style) {
            return QFontDatabase::weight(family, style) <= QFont::Normal;
        })) << family.toStdString();
    }
    // Views derive their fonts from the interface font (a caption is smaller, a headline semibold);
    // such a font is asked for afresh, where the interface font itself may have been loaded before
    // the fallbacks were set up.
    QFont derived = QApplication::font();
    derived.setPointSizeF(derived.pointSizeF() * 0.85);
    // Latin text keeps the interface family, quotation marks included (from a CJK family they would
    // stand a full width apart from their word).
    {
        QTextLayout layout(u"mit \u201EWiderrufen\u201C, wenn"_s, derived);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            EXPECT_FALSE(fallbacks.contains(run.rawFont().familyName(), Qt::CaseInsensitive))
                << run.rawFont().familyName().toStdString();
    }
    // And the names in the language list are drawn from a regular face of the family the fallback
    // lands on (the main's installStyle() set the fallbacks up, as the application's does).
    for (const AppLanguage language : {AppLanguage::japanese, AppLanguage::chinese}) {
        const QString name = title(language);
        SCOPED_TRACE(name.toStdString());
        QTextLayout layout(name, derived);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        ASSERT_FALSE(runs.isEmpty());
        for (const QGlyphRun& run : runs) {
            const QRawFont face = run.rawFont();
            EXPECT_LE(QFontDatabase::weight(face.familyName(), face.styleName()), int(QFont::Normal))
                << face.familyName().toStdString() << " " << face.styleName().toStdString();
        }
    }
}

} // namespace
