/*
 * Types into a SearchField, clicks it and sets its text from code, then compares its contents with
 * what a spy on searchTextEdited recorded. Edits made by the user, the clear button included, must
 * be reported; text set through setSearchText must not. Two helpers find Qt's built-in clear
 * button and wait for its fade to end, which can only succeed while the field is shown.
 */
#include "harness/WindowGrabs.h"
#include "ui/shared/SearchField.h"

#include <QAccessible>
#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Matches the button by its default action, the one QLineEdit registers under an internal object
// name, so other tool buttons in the field are passed over. Returns nullptr when the action or its
// button is absent.
QToolButton* clearButton(SearchField& field)
{
    const auto* clear = field.findChild<QAction*>(u"_q_qlineeditclearaction"_qs);
    for (QToolButton* button : field.findChildren<QToolButton*>()) {
        // Without the test of clear, a button that has no default action would match a missing
        // action, null against null.
        if (clear && button->defaultAction() == clear)
            return button;
    }
    return nullptr;
}

// The clear button fades in when text arrives; a picture taken before would miss it.
bool clearButtonShown(SearchField& field)
{
    // Runs the event loop so the animation can advance, and looks the button up again on each
    // poll. A missing opacity property reads as 0, so the wait then times out and gives false.
    return QTest::qWaitFor([&] {
        QToolButton* button = clearButton(field);
        return button && button->isVisible() && button->property("opacity").toReal() >= 1.0;
    });
}

TEST(SearchField, ShowsItsPromptAndReportsEveryKeystroke)
{
    SearchField field(u"Search"_qs);
    field.resize(240, field.sizeHint().height());
    EXPECT_EQ(field.placeholderText(), u"Search"_qs);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Search"_qs);
    UiTest::grab(field, u"search-field-empty"_qs);

    QSignalSpy edited(&field, &SearchField::searchTextEdited);
    QTest::keyClicks(&field, u"api"_qs);
    ASSERT_EQ(edited.count(), 3);
    EXPECT_EQ(edited.at(0).at(0).toString(), u"a"_qs);
    EXPECT_EQ(edited.at(1).at(0).toString(), u"ap"_qs);
    EXPECT_EQ(edited.at(2).at(0).toString(), u"api"_qs);
    EXPECT_TRUE(clearButtonShown(field));
    UiTest::grab(field, u"search-field-text"_qs);
}

TEST(SearchField, TheOwnersTextReachesTheFieldOnlyWhenItDiffers)
{
    SearchField field(u"Search"_qs);
    field.show();
    QSignalSpy edited(&field, &SearchField::searchTextEdited);
    QTest::keyClicks(&field, u"token"_qs);
    // Position 2 is neither the start nor the end of "token". A plain setText would move the
    // cursor to 5 and drop the undo history, so both checks below would notice a rewrite.
    field.setCursorPosition(2);
    ASSERT_TRUE(field.isUndoAvailable());
    // Drops the five reports from typing, so the final check sees only what setSearchText causes.
    edited.clear();

    // The owner hands back the text the field reported: cursor and undo stay as they are.
    field.setSearchText(u"token"_qs);
    EXPECT_EQ(field.cursorPosition(), 2);
    EXPECT_TRUE(field.isUndoAvailable());

    // Clearing from code clears the field, and is not reported as an edit.
    field.setSearchText(QString());
    EXPECT_TRUE(field.text().isEmpty());
    field.setSearchText(u"key"_qs);
    EXPECT_EQ(field.text(), u"key"_qs);
    EXPECT_TRUE(edited.isEmpty());
}

TEST(SearchField, TheClearButtonIsNamedAndClearingWithItIsAnEdit)
{
    SearchField field(u"Search"_qs);
    field.setSearchText(u"password"_qs);
    auto* clear = field.findChild<QAction*>(u"_q_qlineeditclearaction"_qs);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->text(), u"Clear"_qs);

    field.resize(240, field.sizeHint().height());
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    ASSERT_TRUE(clearButtonShown(field));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(clearButton(field));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Clear"_qs);

    QSignalSpy edited(&field, &SearchField::searchTextEdited);
    QTest::mouseClick(clearButton(field), Qt::LeftButton);
    // Qt answers the clear button on the next turn of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !edited.isEmpty(); }));
    EXPECT_TRUE(field.text().isEmpty());
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.at(0).at(0).toString(), QString());
}

TEST(SearchField, GermanTexts)
{
    // Stands before the field so that German is active while the field builds its texts, and is
    // still active when the field is destroyed.
    const UiTest::ScopedLanguage german(u"de"_qs);
    // The prompt is the owner's, already translated; the field's own text is the clear button's.
    SearchField field(u"Suchen"_qs);
    field.resize(240, field.sizeHint().height());
    field.setSearchText(u"ghp"_qs);
    auto* clear = field.findChild<QAction*>(u"_q_qlineeditclearaction"_qs);
    ASSERT_NE(clear, nullptr);
    EXPECT_NE(clear->text(), u"Clear"_qs);
    field.show();
    EXPECT_TRUE(clearButtonShown(field));
    UiTest::grab(field, u"search-field-text-de"_qs);
}

} // namespace
