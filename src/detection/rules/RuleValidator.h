#pragma once

// An extra test a match must pass before it counts.

#include <cstddef>

class RuleValidator
{
public:
    enum class Kind {
        none,
        entropy,
        luhn,
    };

    RuleValidator() = default;
    static RuleValidator none() { return RuleValidator(Kind::none, 0); }
    // The value must be long and varied: at least `minimum` bits per character.
    static RuleValidator entropy(double minimum) { return RuleValidator(Kind::entropy, minimum); }
    // The digits of the value must pass the Luhn check.
    static RuleValidator luhn() { return RuleValidator(Kind::luhn, 0); }

    Kind kind() const { return m_kind; }
    // The entropy minimum; 0 for the other kinds.
    double minimum() const { return m_minimum; }

    bool operator==(const RuleValidator&) const = default;

private:
    RuleValidator(Kind kind, double minimum) : m_kind(kind), m_minimum(minimum) {}

    Kind m_kind = Kind::none;
    double m_minimum = 0;
};
