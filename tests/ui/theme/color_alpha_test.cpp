// Setting and fading a colour's opacity: the same on an opaque colour, apart on a translucent one
// (the quaternary shade), where a fade must stay fainter than the shade it starts from.

#include "ui/theme/ColorAlpha.h"
#include "ui/theme/SystemColors.h"

#include <QPalette>

#include <gtest/gtest.h>

namespace {

TEST(ColorAlpha, SettingReplacesTheOpacityAndFadingScalesIt)
{
    const struct
    {
        const char* name;
        QColor color;
        qreal amount;
        float set;
        float faded;
    } cases[] = {
        {"opaque", QColor(20, 40, 60), 0.35, 0.35f, 0.35f},
        {"half", QColor(20, 40, 60, 128), 0.5, 0.5f, 0.25f},
        {"clear", QColor(20, 40, 60, 0), 0.8, 0.8f, 0.0f},
        {"full strength", QColor(20, 40, 60, 51), 1.0, 1.0f, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor set = withAlpha(c.color, c.amount);
        const QColor faded = fadedBy(c.color, c.amount);
        EXPECT_NEAR(set.alphaF(), c.set, 0.005);
        EXPECT_NEAR(faded.alphaF(), c.faded, 0.005);
        // The shade stays.
        EXPECT_EQ(set.rgb(), c.color.rgb());
        EXPECT_EQ(faded.rgb(), c.color.rgb());
    }

    const QColor quaternary = SystemColors::quaternary(QPalette(Qt::white));
    ASSERT_LT(quaternary.alphaF(), 1.0);
    EXPECT_LT(fadedBy(quaternary, 0.5).alphaF(), quaternary.alphaF());
}

} // namespace
