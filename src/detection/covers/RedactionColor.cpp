#include "detection/covers/RedactionColor.h"

#include <algorithm>
#include <cmath>

namespace {

double unit(double component)
{
    // NaN cannot come from JSON, but a colour built in code might carry one; draw it as 0.
    return std::isfinite(component) ? std::clamp(component, 0.0, 1.0) : 0.0;
}

} // namespace

QColor RedactionColor::toQColor() const
{
    return QColor::fromRgbF(float(unit(red)), float(unit(green)), float(unit(blue)), 1.0f);
}

size_t qHash(const RedactionColor& color, size_t seed) noexcept
{
    // +0.0 turns -0.0 into 0.0, so that equal colours hash alike.
    return qHashMulti(seed, color.red + 0.0, color.green + 0.0, color.blue + 0.0);
}
