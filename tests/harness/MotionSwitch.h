#pragma once

// Test helper: reduced motion on or off for one scope; afterwards animations run in full again,
// as every test starts (KELVANE_REDUCE_MOTION=0, cmake/KelvaneTest.cmake).

#include "ui/theme/ReducedMotion.h"

class MotionSwitch
{
public:
    explicit MotionSwitch(bool reduces) { ReducedMotion::shared().setOverride(reduces); }
    ~MotionSwitch() { ReducedMotion::shared().setOverride(false); }
    MotionSwitch(const MotionSwitch&) = delete;
    MotionSwitch& operator=(const MotionSwitch&) = delete;
};
