// The Preview's capsules over a screenshot: the plate hides the image's own text under it, whatever
// the image's colours, and the text on the plate reads in light and dark, the original banner's
// orange included.

#include "harness/WindowGrabs.h"
#include "ui/preview/CapsuleLabel.h"
#include "ui/theme/SystemColors.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A screenshot's worth of text: the left half dark with light text, the right half light with dark
// text, so the capsule in the middle stands on both.
class BusyImage : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int half = width() / 2;
        painter.fillRect(QRect(0, 0, half, height()), QColor(0x1E, 0x1E, 0x22));
        painter.fillRect(QRect(half, 0, width() - half, height()), Qt::white);
        for (int y = 10; y < height(); y += 14) {
            painter.setPen(QColor(0xE0, 0xE0, 0xE0));
            painter.drawText(QRect(0, y, half, 14), u"const token = readSecret(env, 42);"_s);
            painter.setPen(Qt::black);
            painter.drawText(QRect(half, y, width() - half, 14), u"password = hunter2 # changed daily"_s);
        }
    }
};

TEST(CapsuleLabel, ThePlateHidesTheImageAndItsTextReadsInBothPalettes)
{
    BusyImage image;
    image.resize(520, 120);
    auto* banner = new CapsuleLabel(CapsuleLabel::Edge::top, 12, 0.2, &image);
    banner->setText(u"Original. Every secret is visible."_s);
    banner->setSymbol(u"eye.fill"_s);
    banner->setPadding(12, 6);
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    banner->setShownAnimated(true);
    // In place, its spring at rest: while it moves, the plate is drawn partly transparent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner->progress() == 1.0; }));
    // The banner's plate spans both halves of the image.
    ASSERT_LT(banner->geometry().left(), image.width() / 2);
    ASSERT_GT(banner->geometry().right(), image.width() / 2);

    for (const AppAppearance appearance : {AppAppearance::light, AppAppearance::dark}) {
        SCOPED_TRACE(appearance == AppAppearance::dark ? "dark" : "light");
        Theme::apply(appearance);
        QCoreApplication::processEvents();
        banner->setForeground(SystemColors::orange(banner->palette()));
        EXPECT_EQ(banner->plateColor().alpha(), 255);
        EXPECT_GE(SystemColors::contrastRatio(banner->textColor(), banner->plateColor()), 4.5);

        // The plate is the same colour over the dark half and the light half: nothing of the image
        // shows through. Read on the row under the text, inside the plate's rounded ends.
        QImage drawn(image.size(), QImage::Format_ARGB32);
        image.render(&drawn);
        const QRect plate = banner->geometry();
        const int y = plate.bottom() - 3;
        const QColor overDark = drawn.pixelColor(image.width() / 2 - 8, y);
        const QColor overLight = drawn.pixelColor(image.width() / 2 + 8, y);
        EXPECT_EQ(overDark, overLight);
        EXPECT_EQ(overDark.rgb(), banner->plateColor().rgb());
    }
    Theme::apply(AppAppearance::light);
    UiTest::grab(image, u"capsule-over-text"_s);
}

} // namespace
