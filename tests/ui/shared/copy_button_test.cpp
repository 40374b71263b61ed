#include "harness/WindowGrabs.h"
#include "ui/shared/CopyButton.h"
#include "ui/theme/SystemColors.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QImage>
#include <QTest>
#include <QVariantAnimation>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Pixels of the rendered button close to `colour`.
int pixelsNear(QWidget& widget, const QColor& colour)
{
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel(image.pixel(x, y));
            if (std::abs(pixel.red() - colour.red()) < 24 && std::abs(pixel.green() - colour.green()) < 24 &&
                std::abs(pixel.blue() - colour.blue()) < 24)
                ++count;
        }
    return count;
}

// Waits until the icon's spring has come to rest, so a picture shows where it stops.
::testing::AssertionResult springAtRest(CopyButton& button)
{
    const auto* spring = button.findChild<QVariantAnimation*>();
    if (!spring)
        return ::testing::AssertionFailure() << "the button has no spring";
    if (!QTest::qWaitFor([&] { return spring->state() == QAbstractAnimation::Stopped; }, 5000))
        return ::testing::AssertionFailure() << "the spring still moves";
    return ::testing::AssertionSuccess();
}

TEST(CopyButton, EachClickRunsTheActionAndTheCheckmarkStaysUntilTheLatestClickExpires)
{
    int copies = 0;
    CopyButton button(u"Copy Original"_s, u"Copy the original screenshot"_s, false, false, [&] { ++copies; });
    // Long beside the pause before the second click, so that a busy machine still clicks while the
    // first checkmark shows.
    const int duration = 2000;
    const int pause = 500;
    button.setConfirmationDuration(duration);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    EXPECT_FALSE(button.isCopied());

    QElapsedTimer sinceFirst;
    QTest::mouseClick(&button, Qt::LeftButton);
    sinceFirst.start();
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(button.isCopied());

    // Clicking while the checkmark shows is allowed: the button never disables itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sinceFirst.elapsed() >= pause; }));
    ASSERT_TRUE(button.isCopied());
    EXPECT_TRUE(button.isEnabled());
    QTest::mouseClick(&button, Qt::LeftButton);
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    EXPECT_EQ(copies, 2);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !button.isCopied(); }, 20000));
    // The first click's reset was cancelled: the checkmark outlived it and lasted the full time
    // after the second click.
    EXPECT_GE(sinceSecond.elapsed(), duration - 5);
    EXPECT_GE(sinceFirst.elapsed(), pause + duration - 5);
}

TEST(CopyButton, TheDefaultConfirmationLastsOnePointSixSeconds)
{
    CopyButton button(u"Copy"_s, u"Copy"_s, false, false, [] {});
    QElapsedTimer timer;
    button.copy();
    timer.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !button.isCopied(); }, 5000));
    EXPECT_GE(timer.elapsed(), 1600 - 5);
}

TEST(CopyButton, AClickWithNothingToCopyStillConfirms)
{
    CopyButton withoutAction(u"Copy"_s, u"Copy"_s, false, false, {});
    withoutAction.show();
    QTest::keyClick(&withoutAction, Qt::Key_Space);
    EXPECT_TRUE(withoutAction.isCopied());
}

TEST(CopyButton, TheCheckmarkIsGreenExceptOnAProminentButton)
{
    struct Case
    {
        bool prominent;
        const char* grab;
    };
    for (const Case& c : {Case{false, "copy-button-plain"}, Case{true, "copy-button-prominent"}}) {
        SCOPED_TRACE(c.grab);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* button = new CopyButton(u"Copy Original"_s, u"Copy the original"_s, c.prominent, false, [] {});
        layout->addWidget(button);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QColor green = SystemColors::green(button->palette());
        const QColor foreground = button->palette().color(QPalette::HighlightedText);
        EXPECT_EQ(button->checkmarkColor(), c.prominent ? foreground : green);
        UiTest::grab(window, QString::fromLatin1(c.grab) + u"-idle"_s);
        EXPECT_EQ(pixelsNear(*button, green), 0);

        button->setConfirmationDuration(60000);
        button->copy();
        ASSERT_TRUE(springAtRest(*button));
        UiTest::grab(window, QString::fromLatin1(c.grab) + u"-copied"_s);
        // What is drawn: the green checkmark only on the plain button.
        if (c.prominent)
            EXPECT_EQ(pixelsNear(*button, green), 0);
        else
            EXPECT_GT(pixelsNear(*button, green), 10);
    }
}

TEST(CopyButton, ANonExpandingButtonHugsItsLabelAndAnExpandingOneFillsItsContainer)
{
    QWidget window;
    window.resize(420, 80);
    auto* layout = new QHBoxLayout(&window);
    auto* hugging = new CopyButton(u"Copy"_s, u"Copy"_s, false, false, [] {});
    layout->addWidget(hugging);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(hugging->width(), hugging->sizeHint().width());
    UiTest::grab(window, u"copy-button-hugging"_s);

    hugging->setExpands(true);
    QApplication::processEvents();
    EXPECT_EQ(hugging->width(), layout->contentsRect().width());
    UiTest::grab(window, u"copy-button-expanding"_s);
}

TEST(CopyButton, ScreenReadersHearTheTitleAlsoWhenOnlyTheIconShows)
{
    CopyButton button(u"Copy Clean Image"_s, u"Copy the clean image"_s, false, false, [] {});
    button.setIconOnly(true);
    button.show();
    EXPECT_TRUE(button.text().isEmpty());
    EXPECT_EQ(button.toolTip(), u"Copy the clean image"_s);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Copy Clean Image"_s);
    // Pressing it the way an assistive technology does is a click.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return button.isCopied(); }));
    UiTest::grab(button, u"copy-button-icon-only"_s);
}

TEST(CopyButton, ClosingTheViewWhileTheCheckmarkShowsIsSafe)
{
    auto button = std::make_unique<CopyButton>(u"Copy"_s, u"Copy"_s, false, false, [] {});
    button->setConfirmationDuration(50);
    button->show();
    button->copy();
    button.reset();
    QElapsedTimer timer;
    timer.start();
    (void)QTest::qWaitFor([&] { return timer.elapsed() > 120; });
}

} // namespace
