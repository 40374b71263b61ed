#pragma once

// Checks that a window's controls are laid out as a person needs them, at whatever size the test
// gives the window: every push button's text keeps its margin to the frame, and no control is cut
// off by the window's edge. Failures name the control by its text or accessible name.

class QWidget;

namespace UiTest {

// Every visible push button with a text and a frame (not flat) has at least ThemeStyle::buttonTextMargin
// between its label (text and symbol) and each side of its frame.
void expectTextButtonsFit(QWidget& window);

// Every visible button, check box, combo box and line edit lies inside the window's width; a
// control in a scroll area counts only where the area does not scroll that way.
void expectControlsInside(QWidget& window);

} // namespace UiTest
