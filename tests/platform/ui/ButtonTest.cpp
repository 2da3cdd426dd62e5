/*
 * Sends injected touches to buttons on a test canvas and counts the onClick calls. The
 * parameterised fixture puts its button under a CanvasGroup and runs one press, optional drag or
 * disabling, and release for each row of a table. The separate tests cover a tap with no frame
 * between press and release, the fading press tint, and which of two stacked buttons gets the
 * touch.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFixture.h"

namespace {
constexpr Vector2 kInside{540, 960};  // the button's centre
// The corner lies at (540 + 150, 960 + 60) = (690, 1020), so this is one unit inside on both axes.
constexpr Vector2 kEdge{689, 1019};   // just inside its corner (300 x 120 around the centre)
// 140 units from the centre vertically, where the button reaches only 60.
constexpr Vector2 kOutside{540, 1100};

// One row of the click table. Rows fill the fields by position, so a new or moved field means
// changing every row. The name becomes part of the test's name and must be unique, with letters
// and digits only.
struct ClickCase {
    const char* name;
    Vector2 press, release;
    bool interactable = true;
    bool groupInteractable = true;
    // Applied after the press has landed, unlike interactable, which is set before it.
    bool disableWhilePressed = false;
    bool moveOutAndBack = false;
    int clicks;
};
}  // namespace

class ButtonClickTable : public UiTest, public ::testing::WithParamInterface<ClickCase> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The group sits between root and button, so its interactable flag has to reach the button
        // through the parent.
        RectTransform* group = Rect("Group", root, UILayout::Fill());
        groupComponent = group->gameObject->AddComponent<CanvasGroup>();
        button = UIFactory::CreateButton(*scene, "Button", group->transform,
                                         UILayout::At({0.5f, 0.5f}, {0, 0}, {300, 120}), nullptr,
                                         Color::white(), "OK");
        button->onClick.AddListener([this] { ++clicks; });
    }
    Button* button = nullptr;
    CanvasGroup* groupComponent = nullptr;
    int clicks = 0;
};

TEST_P(ButtonClickTable, ClickOnlyOnReleaseInsideWhileInteractable) {
    const ClickCase& c = GetParam();
    button->interactable = c.interactable;
    groupComponent->interactable = c.groupInteractable;
    Touch(3, TouchPhase::Began, c.press);
    EXPECT_EQ(clicks, 0) << "a press alone never clicks";
    if (c.moveOutAndBack) {
        // The finger leaves the button and comes back before the release, which must still count
        // as a click.
        Touch(3, TouchPhase::Moved, kOutside);
        Touch(3, TouchPhase::Moved, c.release);
    }
    if (c.disableWhilePressed) {
        button->interactable = false;
        // Gives the button a frame in which to notice that it was disabled before the finger
        // lifts.
        Frames(1);
    }
    Touch(3, TouchPhase::Ended, c.release);
    // Extra frames let a late or doubled click show up before the count is checked.
    Frames(2);
    EXPECT_EQ(clicks, c.clicks);
    // Holds for every row, including those where the press was refused or the release fell
    // outside.
    EXPECT_FALSE(button->isPressed());
}

// A click needs both press and release inside; what the finger does in between does not cancel it,
// but losing interactability does.
INSTANTIATE_TEST_SUITE_P(
    Presses, ButtonClickTable,
    ::testing::Values(ClickCase{"PressAndReleaseInside", kInside, kInside, true, true, false, false, 1},
                      ClickCase{"ReleaseAtTheEdge", kInside, kEdge, true, true, false, false, 1},
                      ClickCase{"ReleaseOutside", kInside, kOutside, true, true, false, false, 0},
                      ClickCase{"PressOutsideReleaseInside", kOutside, kInside, true, true, false, false, 0},
                      ClickCase{"DraggedOutAndBack", kInside, kInside, true, true, false, true, 1},
                      ClickCase{"NotInteractable", kInside, kInside, false, true, false, false, 0},
                      ClickCase{"GroupNotInteractable", kInside, kInside, true, false, false, false, 0},
                      ClickCase{"DisabledDuringPress", kInside, kInside, true, true, true, false, 0}),
    [](const ::testing::TestParamInfo<ClickCase>& i) { return std::string(i.param.name); });

TEST_F(UiTest, QuickTapWithinOneFrameStillClicksOnce) {
    Button* b = UIFactory::CreateButton(
        *scene, "Button", root, UILayout::At({0.5f, 0.5f}, {0, 0}, {300, 120}), nullptr, Color::white(), "");
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    // Press and release go in with one call, so a button that only compared the finger's state
    // between frames would miss the tap.
    Input::InjectTap(0, b->screenCenter());
    Frames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, PressedTintShowsWhilePressedAndClearsAfter) {
    Button* b = UIFactory::CreateButton(
        *scene, "Button", root, UILayout::At({0.5f, 0.5f}, {0, 0}, {300, 120}), nullptr, Color::white(), "");
    auto* image = b->GetComponent<Image>();
    Frames(2);
    EXPECT_EQ(image->tint, Color::white());
    Touch(1, TouchPhase::Began, kInside);
    Frames(10);  // the tint fades in over 0.1 s of unscaled time
    // Ten frames are about 0.167 s, longer than the fade, so the tint has arrived.
    EXPECT_NEAR(image->tint.r, b->colors.pressedColor.r, 1e-4f);
    Touch(1, TouchPhase::Ended, kInside);
    Frames(10);
    // Exact equality: the fade back must end on white itself, not just close to it.
    EXPECT_EQ(image->tint, Color::white());
}

TEST_F(UiTest, TopmostGraphicTakesThePressAndDisabledHitTestingLetsItThrough) {
    Button* below = UIFactory::CreateButton(
        *scene, "Below", root, UILayout::At({0.5f, 0.5f}, {0, 0}, {300, 120}), nullptr, Color::white(), "");
    // Same parent and same rectangle as the first button, but created later, so it lies on top and
    // takes the press.
    Button* above = UIFactory::CreateButton(
        *scene, "Above", root, UILayout::At({0.5f, 0.5f}, {0, 0}, {300, 120}), nullptr, Color::white(), "");
    int belowClicks = 0, aboveClicks = 0;
    below->onClick.AddListener([&] { ++belowClicks; });
    above->onClick.AddListener([&] { ++aboveClicks; });
    Input::InjectTap(0, kInside);
    Frames(3);
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    // Only hit testing is switched off; the button itself stays interactable and in place.
    above->GetComponent<Image>()->raycastTarget = false;
    Input::InjectTap(0, kInside);
    Frames(3);
    // The counters carry over from the first tap, so 1 here means the second tap added nothing.
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 1);
}
