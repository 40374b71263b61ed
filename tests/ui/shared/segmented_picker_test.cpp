#include "ui/shared/SegmentedPicker.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QAbstractButton* segment(const SegmentedPicker& picker, const QString& name)
{
    for (QAbstractButton* button : picker.segments())
        if (button->accessibleName() == name)
            return button;
    ADD_FAILURE() << "no segment named " << name.toStdString();
    return nullptr;
}

} // namespace

// A choice reaches the owner however it is made: a click, the keyboard, or a screen reader's
// toggle action (which never clicks); setting the choice from the model reports nothing.
TEST(SegmentedPickerTest, EveryWayOfChoosingIsReportedButSettingIsNot)
{
    SegmentedPicker picker;
    picker.addOption({QStringLiteral("Redacted"), 0});
    picker.addOption({QStringLiteral("Original"), 1});
    picker.setCurrentTag(0);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy chosen(&picker, &SegmentedPicker::tagChosen);

    QTest::mouseClick(segment(picker, QStringLiteral("Original")), Qt::LeftButton);
    EXPECT_EQ(picker.currentTag(), 1);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 1);

    QAccessibleInterface* redacted =
        QAccessible::queryAccessibleInterface(segment(picker, QStringLiteral("Redacted")));
    ASSERT_TRUE(redacted && redacted->actionInterface());
    const QStringList actions = redacted->actionInterface()->actionNames();
    ASSERT_TRUE(actions.contains(QAccessibleActionInterface::toggleAction()))
        << actions.join(u',').toStdString();
    redacted->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return picker.currentTag() == 0; }));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 0);

    picker.setCurrentTag(1);
    EXPECT_EQ(picker.currentTag(), 1);
    EXPECT_TRUE(chosen.isEmpty());
}

// Longer titles (German) in a column narrower than they are: the picker keeps to the column,
// each segment shortens its title, and screen readers still read the whole title.
TEST(SegmentedPickerTest, ANarrowColumnShortensTheTitlesInsteadOfWideningIt)
{
    const QStringList titles{QStringLiteral("Deckend"), QStringLiteral("Radieren"),
                             QStringLiteral("Weichzeichnen"), QStringLiteral("Mosaik")};
    SegmentedPicker picker;
    for (int i = 0; i < titles.size(); ++i)
        picker.addOption({titles.at(i), i});
    const int natural = picker.sizeHint().width();
    for (const int width : {natural + 40, natural, 248, 160}) {
        SCOPED_TRACE(width);
        EXPECT_LE(picker.minimumSizeHint().width(), width);
        picker.resize(width, picker.sizeHint().height());
        picker.show();
        QCoreApplication::processEvents();
        int used = 0;
        for (int i = 0; i < titles.size(); ++i) {
            QAbstractButton* button = segment(picker, titles.at(i));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), titles.at(i));
            used += button->width();
        }
        EXPECT_LE(used, width);
    }
}
