/*
 * Operates a StyleControls form from outside: widgets are looked up by accessible name, driven
 * with mouse and keys, and the RedactionStyle carried by styleChanged is compared with an expected
 * one. The expected style is usually customStyle() with one field replaced, so a control that
 * disturbs another field fails the test. The fixture loads that style and shows the form before
 * each test, with its spy already listening. Sliders count in thousandths of the stored fractions,
 * which explains the integer values.
 */
#include "harness/WindowGrabs.h"
#include "ui/shared/StyleControls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Finds a control the way a screen reader does: by its accessible name.
template <typename T> T* control(QWidget& root, const QString& name)
{
    // The search goes through all descendants. isVisibleTo asks whether the widget would show if
    // root did, so it works before root is on screen and still skips hidden widgets of the same
    // name.
    for (T* widget : root.findChildren<T*>())
        if (widget->accessibleName() == name && widget->isVisibleTo(&root))
            return widget;
    // This records a failure but does not stop the test, so callers must check the returned
    // pointer before using it.
    ADD_FAILURE() << "no control named " << name.toStdString();
    return nullptr;
}

// Reads the newest report only. The spy must hold at least one entry, because last() on an empty
// list is invalid; the spy also keeps reports from earlier steps.
RedactionStyle lastEmitted(const QSignalSpy& spy)
{
    return spy.last().at(0).value<RedactionStyle>();
}

// The roundness of 0.2537 is deliberately not a whole thousandth: a slider can only hold 254, so a
// value written back from it would come out as 0.254 and no longer equal this style.
RedactionStyle customStyle()
{
    RedactionStyle style;
    style.kind = RedactionKind::solid;
    style.color = {0.8, 0.1, 0.3};
    style.roundness = 0.2537;
    style.padding = 0.31;
    style.label = RedactionLabel::secretType;
    return style;
}

// Gives each test a fresh form that is exposed on screen and holds customStyle(), so simulated
// input reaches real, laid-out widgets.
class StyleControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controls.setStyle(customStyle());
        controls.resize(420, controls.sizeHint().height());
        controls.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&controls));
    }

    StyleControls controls;
    // Must be declared after controls, whose signal it connects to on construction. It exists
    // before SetUp runs, so a report caused by the first setStyle would be caught too.
    QSignalSpy changes{&controls, &StyleControls::styleChanged};
};

TEST_F(StyleControlsTest, EveryControlIsNamedAndTheOwnersStyleIsShownWithoutEcho)
{
    // Covers the setStyle call made in SetUp.
    EXPECT_TRUE(changes.isEmpty());
    // The stored values stay exact; the slider shows the nearest thousandth.
    EXPECT_EQ(controls.style(), customStyle());
    for (const RedactionKind kind : allRedactionKinds()) {
        QAbstractButton* segment = control<QAbstractButton>(controls, title(kind));
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->isChecked(), kind == RedactionKind::solid);
    }
    QSlider* corners = control<QSlider>(controls, u"Corners"_s);
    QSlider* padding = control<QSlider>(controls, u"Padding"_s);
    ASSERT_TRUE(corners && padding);
    // 0.2537 times 1000 is 253.7, shown as 254, while 0.31 gives exactly 310.
    EXPECT_EQ(corners->value(), 254);
    EXPECT_EQ(padding->value(), 310);
    EXPECT_EQ(corners->toolTip(), u"From square to fully rounded"_s);
    EXPECT_EQ(padding->toolTip(), u"How far the cover reaches beyond each secret"_s);
    QComboBox* label = control<QComboBox>(controls, u"Label"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->currentText(), title(RedactionLabel::secretType));
    EXPECT_EQ(label->toolTip(), u"Text printed on each cover, e.g. which kind of secret was there"_s);
    QPushButton* color = control<QPushButton>(controls, u"Color"_s);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(color)->role(), QAccessible::Button);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(corners)->role(), QAccessible::Slider);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::ComboBox);

    // A second setStyle from the owner is not written back either.
    RedactionStyle other = customStyle();
    other.padding = 0.6;
    controls.setStyle(other);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(padding->value(), 600);
    UiTest::grab(controls, u"style-controls-solid"_s);
}

// Pairs a kind with the tooltip its segment must carry.
struct KindCase
{
    RedactionKind kind;
    QString help;
};

TEST_F(StyleControlsTest, EachKindExplainsItselfAndOnlyASolidCoverTakesAColour)
{
    // The form starts on solid, so solid comes last: by then another kind is selected and clicking
    // it is a real change.
    const KindCase cases[] = {
        {RedactionKind::erase, u"Filled with the surrounding background, as if the text was never there"_s},
        {RedactionKind::blur,
         u"Looks blurred, but is drawn from made-up text, so nothing can be recovered"_s},
        {RedactionKind::mosaic,
         u"Looks pixelated, but is drawn from made-up text, so nothing can be recovered"_s},
        {RedactionKind::solid, u"An opaque box in the color you pick"_s},
    };
    QPushButton* color = control<QPushButton>(controls, u"Color"_s);
    ASSERT_NE(color, nullptr);
    const QColor stored = customStyle().color.toQColor();
    for (const KindCase& c : cases) {
        SCOPED_TRACE(rawValue(c.kind).toStdString());
        QAbstractButton* segment = control<QAbstractButton>(controls, title(c.kind));
        ASSERT_NE(segment, nullptr);
        QTest::mouseClick(segment, Qt::LeftButton);
        ASSERT_FALSE(changes.isEmpty());
        // Built afresh from customStyle() on each pass, so the stored colour is expected in the
        // report even for kinds that do not use it.
        RedactionStyle expected = customStyle();
        expected.kind = c.kind;
        // Only the kind changed; switching back to solid finds the colour chosen before.
        EXPECT_EQ(lastEmitted(changes), expected);
        EXPECT_EQ(segment->toolTip(), c.help);

        const bool solid = c.kind == RedactionKind::solid;
        EXPECT_EQ(color->isEnabled(), solid);
        if (solid)
            EXPECT_EQ(color->toolTip(), u"Box color"_s);
        else
            EXPECT_TRUE(
                color->toolTip().startsWith(title(c.kind) + u" uses the colors around each secret"_s));
        // The swatch shows the stored colour, also while it cannot be used.
        const QImage swatch =
            color->icon().pixmap(color->iconSize(), solid ? QIcon::Normal : QIcon::Disabled).toImage();
        // The centre pixel keeps clear of any border. The tolerance of 2 is in 8-bit steps: a red
        // of 0.8 is 204, so 202 to 206 passes. By default QIcon derives a greyed picture for the
        // disabled mode, which would fail here.
        const QColor shown = swatch.pixelColor(swatch.width() / 2, swatch.height() / 2);
        EXPECT_NEAR(shown.red(), stored.red(), 2);
        EXPECT_NEAR(shown.green(), stored.green(), 2);
        EXPECT_NEAR(shown.blue(), stored.blue(), 2);
        if (c.kind == RedactionKind::blur)
            UiTest::grab(controls, u"style-controls-blur"_s);
    }
}

TEST_F(StyleControlsTest, DraggingTheCornersSliderWritesEveryMovementAndNothingElse)
{
    QSlider* corners = control<QSlider>(controls, u"Corners"_s);
    ASSERT_NE(corners, nullptr);
    // QSlider's own initStyleOption is protected, so the option is filled by hand. The style needs
    // the range and position to work out where the handle lies; a press beside the handle would
    // not start a drag.
    QStyleOptionSlider option;
    option.initFrom(corners);
    option.orientation = Qt::Horizontal;
    option.minimum = corners->minimum();
    option.maximum = corners->maximum();
    option.sliderPosition = corners->value();
    option.sliderValue = corners->value();
    const QRect handle =
        corners->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, corners);
    QPoint at = handle.center();
    QTest::mousePress(corners, Qt::LeftButton, {}, at);
    // Moves right in five steps of 9 pixels, 45 in all, so that several separate values are passed
    // on the way.
    for (int step = 0; step < 5; ++step) {
        at += QPoint(9, 0);
        QTest::mouseMove(corners, at);
    }
    QTest::mouseRelease(corners, Qt::LeftButton, {}, at);

    // Written while moving, not only on release.
    EXPECT_GE(changes.size(), 3);
    for (const QList<QVariant>& change : changes) {
        const RedactionStyle written = change.at(0).value<RedactionStyle>();
        RedactionStyle expected = customStyle();
        // Takes the roundness from the report itself, which leaves the comparison to prove that
        // the other fields kept their values.
        expected.roundness = written.roundness;
        EXPECT_EQ(written, expected);
    }
    EXPECT_GT(lastEmitted(changes).roundness, customStyle().roundness);
    // Exact equality holds because the report must be the slider's integer divided by 1000; the
    // unrounded 0.2537 is gone once the user moves the handle.
    EXPECT_EQ(lastEmitted(changes).roundness, corners->value() / 1000.0);
}

TEST_F(StyleControlsTest, TheSlidersReachTheirEnds)
{
    QSlider* padding = control<QSlider>(controls, u"Padding"_s);
    QSlider* corners = control<QSlider>(controls, u"Corners"_s);
    ASSERT_TRUE(padding && corners);
    padding->setFocus();
    QTest::keyClick(padding, Qt::Key_End);
    // End jumps to the slider's maximum, so this also fixes the upper limit of padding at 0.6, or
    // 600 on the slider.
    EXPECT_EQ(lastEmitted(changes).padding, 0.6);
    corners->setFocus();
    QTest::keyClick(corners, Qt::Key_Home);
    EXPECT_EQ(lastEmitted(changes).roundness, 0.0);
    // The second report still carries the padding from the first, so edits build on each other
    // instead of restarting from the owner's style.
    EXPECT_EQ(lastEmitted(changes).padding, 0.6);
}

TEST_F(StyleControlsTest, ChoosingALabelChangesOnlyTheLabel)
{
    QComboBox* label = control<QComboBox>(controls, u"Label"_s);
    ASSERT_NE(label, nullptr);
    label->setFocus();
    // Up on a closed combo box selects the entry above, so the test relies on redacted standing
    // directly before secretType in the list.
    QTest::keyClick(label, Qt::Key_Up);
    RedactionStyle expected = customStyle();
    expected.label = RedactionLabel::redacted;
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(lastEmitted(changes), expected);
}

// A colour kept in the model it was made in; the model name only labels failures.
struct PickedCase
{
    const char* model;
    QColor picked;
};

TEST_F(StyleControlsTest, APickedColourIsStoredAsItsSrgbComponents)
{
    const PickedCase cases[] = {
        {"hsv", QColor::fromHsvF(0.6, 0.7, 0.5)},
        {"cmyk", QColor::fromCmykF(0.1, 0.8, 0.2, 0.3)},
        {"hsl", QColor::fromHslF(0.25, 0.9, 0.4)},
    };
    QPushButton* color = control<QPushButton>(controls, u"Color"_s);
    ASSERT_NE(color, nullptr);
    for (const PickedCase& c : cases) {
        SCOPED_TRACE(c.model);
        QTest::mouseClick(color, Qt::LeftButton);
        QColorDialog* dialog = nullptr;
        // The lambda stores what it finds in dialog, so the pointer is ready for use once the wait
        // succeeds.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (dialog = controls.findChild<QColorDialog*>()) != nullptr; }));
        EXPECT_FALSE(dialog->testOption(QColorDialog::ShowAlphaChannel));
        // The dialog's own signal, as if the user had picked the colour in that model (its own
        // fields hold 8 bits a channel, which would round the colour first).
        Q_EMIT dialog->colorSelected(c.picked);
        dialog->hide();
        dialog->deleteLater();
        // The old dialog has to be gone before the next pass, or findChild could return it instead
        // of the new one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return controls.findChild<QColorDialog*>() == nullptr; }));

        // Converts with Qt's own rules to get the reference. The HSV case (0.6, 0.7, 0.5), for
        // example, becomes roughly 0.15 red, 0.29 green and 0.5 blue.
        const QColor srgb = c.picked.toRgb();
        const RedactionColor stored = lastEmitted(changes).color;
        EXPECT_DOUBLE_EQ(stored.red, srgb.redF());
        EXPECT_DOUBLE_EQ(stored.green, srgb.greenF());
        EXPECT_DOUBLE_EQ(stored.blue, srgb.blueF());
        RedactionStyle expected = customStyle();
        expected.color = stored;
        EXPECT_EQ(lastEmitted(changes), expected);
        // Puts the starting colour back so that each case begins from the same style.
        controls.setStyle(customStyle());
    }
}

TEST(StyleControls, GermanGrab)
{
    // The language must be set before the controls are built. That is why this test makes its own
    // form: a fixture's member would already exist when the test body starts.
    UiTest::ScopedLanguage german(u"de"_s);
    ASSERT_TRUE(german.isLoaded());
    StyleControls controls;
    RedactionStyle style;
    style.kind = RedactionKind::mosaic;
    controls.setStyle(style);
    controls.adjustSize();
    UiTest::grab(controls, u"style-controls-de"_s);
    // Every segment shows its whole title.
    for (QAbstractButton* segment : controls.findChildren<QAbstractButton*>()) {
        // Only the checkable buttons are treated as segments; others, such as a plain push button,
        // are left out of the width check.
        if (!segment->isCheckable())
            continue;
        EXPECT_GE(segment->width(), segment->sizeHint().width()) << segment->text().toStdString();
    }
}

} // namespace

// The covers follow the colour while it is being picked; Cancel puts back the colour from before.
TEST_F(StyleControlsTest, AColourAppliesWhileItIsPickedAndCancelPutsTheOldOneBack)
{
    QPushButton* color = control<QPushButton>(controls, u"Color"_s);
    ASSERT_NE(color, nullptr);
    const RedactionColor before = customStyle().color;
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "OK" : "Cancel");
        // Undoes what the previous pass left behind, so Cancel and OK both start from the colour
        // in before.
        controls.setStyle(customStyle());
        QTest::mouseClick(color, Qt::LeftButton);
        QColorDialog* dialog = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (dialog = controls.findChild<QColorDialog*>()) != nullptr; }));
        // A red of 200 is about 0.784 against the stored 0.8, far enough apart for the 1e-6
        // tolerance to tell the new colour from the old.
        dialog->setCurrentColor(QColor(200, 40, 10));
        ASSERT_FALSE(changes.isEmpty());
        EXPECT_NEAR(lastEmitted(changes).color.red, 200 / 255.0, 1e-6) << "applied while the dialog is open";
        if (confirmed)
            dialog->accept();
        else
            dialog->reject();
        // Nothing in this test deletes the dialog, so the wait passes only if closing it also
        // leads to its removal. The final colour is read after that, when either outcome has been
        // reported.
        ASSERT_TRUE(QTest::qWaitFor([&] { return controls.findChild<QColorDialog*>() == nullptr; }));
        if (confirmed)
            EXPECT_NEAR(lastEmitted(changes).color.red, 200 / 255.0, 1e-6);
        else
            EXPECT_EQ(lastEmitted(changes).color, before);
    }
}
