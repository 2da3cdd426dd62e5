/*
 * Checks the easing curves against values worked out by hand and then the Smooth base class that
 * applies them. The curve tests call the static Easing functions directly, at the ends, the middle
 * and the quarter points. The last test goes through Smooth::Execute, which eases its input by the
 * object's type and direction before passing it to DOExecute.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "toolkit/Easing.h"
#include "toolkit/Smooth.h"

namespace {
// One row per curve. In-out is 0.5 at the middle for each of them, so only the in and out columns
// tell the curves apart there.
struct CurveCase {
    Easing::EasingType type;
    float in, out, inOut;  // values at s = 0.5
};

// Values at the midpoint, worked out by hand from each curve's formula.
const std::vector<CurveCase> kCurves = {
    {Easing::_0_Linear, 0.5f, 0.5f, 0.5f},        {Easing::_1_Sine, 0.29289322f, 0.70710677f, 0.5f},
    {Easing::_2_Quadratic, 0.25f, 0.75f, 0.5f},   {Easing::_3_Cubic_Default, 0.125f, 0.875f, 0.5f},
    {Easing::_4_Quartic, 0.0625f, 0.9375f, 0.5f}, {Easing::_5_Quintic, 0.03125f, 0.96875f, 0.5f},
};
}  // namespace

TEST(Easing, EveryCurveAtZeroHalfAndOne) {
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE("type " + std::to_string(int(c.type)));
        EXPECT_NEAR(Easing::EaseIn(0, c.type), 0, 1e-6);
        EXPECT_NEAR(Easing::EaseOut(0, c.type), 0, 1e-6);
        EXPECT_NEAR(Easing::EaseInOut(0, c.type), 0, 1e-6);
        EXPECT_FLOAT_EQ(Easing::EaseIn(1, c.type), 1);
        EXPECT_FLOAT_EQ(Easing::EaseOut(1, c.type), 1);
        EXPECT_FLOAT_EQ(Easing::EaseInOut(1, c.type), 1);
        EXPECT_NEAR(Easing::EaseIn(0.5f, c.type), c.in, 1e-6);
        EXPECT_NEAR(Easing::EaseOut(0.5f, c.type), c.out, 1e-6);
        EXPECT_NEAR(Easing::EaseInOut(0.5f, c.type), c.inOut, 1e-6);
    }
}

TEST(Easing, InOutHalvesFollowTheirPowerCurves) {
    // First half: 0.5 * (2s)^n; second half mirrors it.
    for (int n = 2; n <= 5; ++n) {
        SCOPED_TRACE("power " + std::to_string(n));
        // For n = 2 this is 0.5 * 0.25 = 0.125, and the mirrored point 0.75 gives 1 - 0.125 =
        // 0.875.
        EXPECT_NEAR(Easing::Power::EaseInOut(0.25f, n), 0.5f * std::pow(0.5f, float(n)), 1e-6);
        EXPECT_NEAR(Easing::Power::EaseInOut(0.75f, n), 1 - 0.5f * std::pow(0.5f, float(n)), 1e-6);
        EXPECT_NEAR(Easing::Power::EaseOut(0.3f, n), 1 - std::pow(0.7f, float(n)), 1e-6);
    }
}

TEST(Easing, BadTypeLogsAndAnswersZero) {
    std::vector<std::string> lines;
    Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    auto bad = static_cast<Easing::EasingType>(9);
    EXPECT_EQ(Easing::EaseIn(0.5f, bad), 0);
    EXPECT_EQ(Easing::EaseOut(0.5f, bad), 0);
    EXPECT_EQ(Easing::EaseInOut(0.5f, bad), 0);
    // The sink refers to the local lines and has to be removed before the test returns.
    Log::SetSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"EaseIn error", "EaseOut error", "EaseInOut error"}));
}

TEST(Easing, MixedInOutAndAccelerationBlend) {
    // Below the middle the first type's in-out curve, above it the second's.
    EXPECT_NEAR(Easing::EaseInOut(0.25f, Easing::_2_Quadratic, Easing::_5_Quintic), 0.125f, 1e-6);
    // Second half of the quintic curve: 0.5 to the fifth power is 1/32, halved and taken from 1.
    EXPECT_NEAR(Easing::EaseInOut(0.75f, Easing::_2_Quadratic, Easing::_5_Quintic), 1 - 0.5f / 32, 1e-6);
    // Acceleration picks in (+) or out (-) and blends toward it by |a|, clamped to 1.
    EXPECT_NEAR(Easing::Ease(0.5f, 1, Easing::_3_Cubic_Default), 0.125f, 1e-6);
    EXPECT_NEAR(Easing::Ease(0.5f, -3, Easing::_3_Cubic_Default), 0.875f, 1e-6);
    // Halfway between the linear 0.5 and the ease-in 0.125: 0.5 + 0.5 * (0.125 - 0.5) = 0.3125.
    EXPECT_NEAR(Easing::Ease(0.5f, 0.5f, Easing::_3_Cubic_Default), 0.3125f, 1e-6);
    EXPECT_NEAR(Easing::Ease(0.5f, 0, Easing::_3_Cubic_Default), 0.5f, 1e-6);
}

namespace {
// Keeps the eased value that Execute passes on, so a test can read it back.
struct Probe : Smooth {
    float last = -1;
    void DOExecute(float l) override { last = l; }
};
}  // namespace

TEST(Easing, SmoothDefaultsAndInOutSelection) {
    Probe p;
    EXPECT_EQ(p.inOutType, Easing::InOut);
    EXPECT_EQ(p.easingType, Easing::_0_Linear);
    p.Execute(0.5f);
    EXPECT_FLOAT_EQ(p.last, 0.5f);
    // Switches from linear in-out to cubic out: 1 - 0.5 * 0.5 * 0.5 = 0.875 at the middle.
    p.DefaultAttributes();
    p.Execute(0.5f);
    EXPECT_FLOAT_EQ(p.last, 0.875f);
    p.inOutType = Easing::In;
    p.Execute(0.5f);
    EXPECT_FLOAT_EQ(p.last, 0.125f);
    p.inOutType = Easing::InOut;
    p.Execute(0.5f);
    EXPECT_FLOAT_EQ(p.last, 0.5f);
}
