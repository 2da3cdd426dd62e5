/*
 * Drives on-screen joysticks with injected touches and checks the axes they report. A press inside
 * the touch area takes hold of the stick, moves of that same finger steer it, and release or Reset
 * brings it back to zero. A table covers clamping, snapping and the dead zone; the other tests
 * cover handle travel, Reset, touches that start outside, two fingers at once and the floating
 * base.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiFixture.h"

// A 400 x 400 touch area centred at (540, 960) with a base of radius 100 at its centre.
class JoystickTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        stick = MakeStick("Stick", {0, 0});
        Frames(1);
    }
    // `at` shifts the touch area from the canvas centre, so a second stick can be placed clear of
    // the first. The base size of 200 gives the radius of 100 by which finger offsets are divided.
    Joystick* MakeStick(const char* name, Vector2 at) {
        return UIFactory::CreateJoystick(*scene, name, root, UILayout::At({0.5f, 0.5f}, at, {400, 400}), 200,
                                         80, nullptr, nullptr, Color::white(), Color::white());
    }
    static constexpr Vector2 kCentre{540, 960};
    Joystick* stick = nullptr;
};

// One finger offset with its stick settings and the axes expected from it. The name becomes part
// of the test's name, so it must be unique and alphanumeric.
struct StickCase {
    const char* name;
    Vector2 offset;  // finger from the base centre, canvas units (radius 100)
    bool snapX, snapY;
    float deadZone;
    Vector2 expected;
};

class JoystickValues : public JoystickTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(JoystickValues, DeflectionSnapAndDeadZone) {
    const StickCase& c = GetParam();
    stick->snapX = c.snapX;
    stick->snapY = c.snapY;
    stick->deadZone = c.deadZone;
    // The press lands on the base centre, so the stick starts at zero and the offset of the next
    // move is the whole deflection.
    Touch(1, TouchPhase::Began, kCentre);
    EXPECT_TRUE(stick->isHeld());
    Touch(1, TouchPhase::Moved, kCentre + c.offset);
    EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-4f);
    // The raw vector keeps to the unit circle even when snapping reports (1, 1), whose length is
    // about 1.41.
    EXPECT_LE(stick->rawInput().magnitude(), 1.0001f);
    Touch(1, TouchPhase::Ended, kCentre + c.offset);
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(stick->Horizontal(), 0.f);
    EXPECT_EQ(stick->Vertical(), 0.f);
    EXPECT_EQ(stick->handle->anchoredPosition(), Vector2(0, 0));
}

// Beyond the rim the direction is kept: (300, 400) has length 500 and gives (0.6, 0.8). Snapping
// one axis sends it to its sign and leaves the other alone, while snapping both picks one of eight
// directions by angle: (10, 60) is about 9.5 degrees off vertical and reads straight up. The dead
// zone goes by length: (10, 10) is 0.14, under 0.2, so it reads zero, while 0.3 passes through
// without rescaling.
INSTANTIATE_TEST_SUITE_P(
    Values, JoystickValues,
    ::testing::Values(StickCase{"HalfRight", {50, 0}, false, false, 0, {0.5f, 0}},
                      StickCase{"QuarterDown", {0, -25}, false, false, 0, {0, -0.25f}},
                      StickCase{"BeyondTheRimIsClamped", {300, 400}, false, false, 0, {0.6f, 0.8f}},
                      StickCase{"SnapXOnly", {30, 20}, true, false, 0, {1, 0.2f}},
                      StickCase{"SnapYOnlyNegative", {30, -20}, false, true, 0, {0.3f, -1}},
                      StickCase{"EightWayDiagonal", {40, 40}, true, true, 0, {1, 1}},
                      StickCase{"EightWayNearlyUp", {10, 60}, true, true, 0, {0, 1}},
                      StickCase{"EightWayNearlyLeft", {-60, 10}, true, true, 0, {-1, 0}},
                      StickCase{"InsideDeadZone", {10, 10}, false, false, 0.2f, {0, 0}},
                      StickCase{"OutsideDeadZone", {30, 0}, false, false, 0.2f, {0.3f, 0}}),
    [](const ::testing::TestParamInfo<StickCase>& i) { return std::string(i.param.name); });

TEST_F(JoystickTest, HandleFollowsWithinItsRange) {
    stick->handleRange = 0.5f;
    Touch(1, TouchPhase::Began, kCentre);
    Touch(1, TouchPhase::Moved, kCentre + Vector2{500, 0});
    // handleRange limits only the drawn handle: it stops at 0.5 * 100 = 50 units while the value
    // still reaches 1.
    EXPECT_NEAR(stick->handle->anchoredPosition().x, 50.f, 1e-3f);
    EXPECT_FLOAT_EQ(stick->Horizontal(), 1.f);
}

TEST_F(JoystickTest, ResetReleasesUntilTheFingerPressesAgain) {
    Touch(1, TouchPhase::Began, kCentre);
    Touch(1, TouchPhase::Moved, kCentre + Vector2{60, 0});
    ASSERT_NEAR(stick->Horizontal(), 0.6f, 1e-4f);
    stick->Reset();
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(stick->Horizontal(), 0.f);
    // Without the Reset this move would read 0.8.
    Touch(1, TouchPhase::Moved, kCentre + Vector2{80, 0});
    EXPECT_FALSE(stick->isHeld()) << "the old finger's drag no longer steers";
    EXPECT_EQ(stick->Horizontal(), 0.f);
    Touch(1, TouchPhase::Ended, kCentre);
    // A new press takes hold again even with the same finger id; 40 units left of the centre reads
    // -0.4.
    Touch(1, TouchPhase::Began, kCentre + Vector2{-40, 0});
    EXPECT_TRUE(stick->isHeld());
    EXPECT_NEAR(stick->Horizontal(), -0.4f, 1e-4f);
}

TEST_F(JoystickTest, TouchesOutsideTheAreaAreNotTaken) {
    // The area reaches 200 units above its centre, so this press is 100 units outside.
    Touch(1, TouchPhase::Began, kCentre + Vector2{0, 300});
    EXPECT_FALSE(stick->isHeld());
    // The hold is decided at the press; sliding in afterwards doesn't take it.
    Touch(1, TouchPhase::Moved, kCentre);
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(stick->Horizontal(), 0.f);
}

TEST_F(JoystickTest, TwoSticksTwoFingers) {
    // Centred at y = 1560, its area spans 1360 to 1760 and doesn't overlap the first, which ends
    // at 1160.
    Joystick* right = MakeStick("Right", {0, 600});
    Frames(1);
    Touch(1, TouchPhase::Began, kCentre);
    Touch(2, TouchPhase::Began, kCentre + Vector2{0, 600});
    // Both moves are injected before a single frame runs, so each stick must pick out its own
    // finger from the same batch.
    Input::InjectTouch(1, TouchPhase::Moved, kCentre + Vector2{-100, 0});
    Input::InjectTouch(2, TouchPhase::Moved, kCentre + Vector2{0, 650});
    Frames(1);
    EXPECT_FLOAT_EQ(stick->Horizontal(), -1.f);
    // The finger is at 650 and this stick's centre at 600, so 50 / 100 = 0.5.
    EXPECT_NEAR(right->Vertical(), 0.5f, 1e-4f);
    Touch(1, TouchPhase::Ended, kCentre);
    EXPECT_FALSE(stick->isHeld());
    EXPECT_TRUE(right->isHeld());
}

TEST_F(JoystickTest, WhileHeldVisibilityAndFloatingBase) {
    stick->visibility = Joystick::Visibility::WhileHeld;
    stick->type = Joystick::Type::Floating;
    Frames(1);
    GameObject* base = stick->background->gameObject;
    EXPECT_FALSE(base->activeSelf()) << "hidden while nobody holds it";
    // Off the centre but still within the 200-unit half size of the area.
    Touch(1, TouchPhase::Began, kCentre + Vector2{120, -80});
    EXPECT_TRUE(base->activeSelf());
    EXPECT_NEAR(stick->background->anchoredPosition().x, 120.f, 1e-3f) << "the base came to the finger";
    EXPECT_EQ(stick->Horizontal(), 0.f);
    Touch(1, TouchPhase::Moved, kCentre + Vector2{170, -80});
    // Measured from the moved base: (170 - 120) / 100 = 0.5.
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    Touch(1, TouchPhase::Ended, kCentre);
    EXPECT_FALSE(base->activeSelf());
    EXPECT_NEAR(stick->background->anchoredPosition().x, 0.f, 1e-3f) << "and went home";
}
