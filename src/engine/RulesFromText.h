#pragma once

// Custom rules made from text the user selected in an image: "Always Black Out Things Like This"
// and "Never Black Out This". Each adds at most one rule to the preferences; the engine's scanner
// follows on a later turn, like after any rule change.

#include <QString>

class Preferences;

namespace RulesFromText {

// A black-out rule of kind example, or exact text when the example gives no usable pattern. False
// when the trimmed text has fewer than 3 characters, neither kind gives a usable pattern, or a
// black-out rule of that kind and value exists.
bool addBlackOutRule(Preferences& preferences, const QString& text);
// An exact-text allow rule. False when the trimmed text is empty or such a rule exists.
bool addAllowRule(Preferences& preferences, const QString& text);

} // namespace RulesFromText
