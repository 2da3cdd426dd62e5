#include <string>
#include <vector>

#include "FocusScreensKit.h"
#include "ui/KeyboardFocus.h"
#include "ui/SliderController.h"
#include "ui/UIButtonController.h"

namespace {
class PadFocus : public FocusScreens {
protected:
    // The focused button after each push of the left stick, held for `hold` frames and let go.
    std::vector<std::string> Pushes(std::initializer_list<Vector2> pushes, int hold = 2) {
        std::vector<std::string> seen;
        for (Vector2 p : pushes) {
            Input::InjectStick(p);
            Frames(hold);
            Input::InjectStick({0, 0});
            Frames(2);
            seen.push_back(Focused());
        }
        return seen;
    }
};
using Path = std::vector<std::string>;
}  // namespace

// A player with a gamepad alone reaches for the left stick on the screens, not only the d-pad.
TEST_F(PadFocus, TheLeftStickMovesTheRingAsTheDpadDoes) {
    Seconds(1.2f);
    ASSERT_FALSE(focus->ringShown());
    // The first push brings the ring up; a push held long moves once; a slight one (past the dead zone
    // but not half way) moves nothing; a push a little off the vertical still goes down.
    EXPECT_EQ(Pushes({{0, -1}, {0, -1}}), (Path{"MissionButton", "SurvivalButton"}));
    EXPECT_TRUE(focus->ringShown());
    EXPECT_EQ(Pushes({{0, -1}}, 40), (Path{"OptionButton"}));
    EXPECT_EQ(Pushes({{0, 0.35f}, {0.3f, 0.9f}}), (Path{"OptionButton", "SurvivalButton"}));
    Input::InjectKey(KeyCode::Return, true);
    Frames(1);
    Input::InjectKey(KeyCode::Return, false);
    Frames(2);
    EXPECT_EQ(gc->state, GameController::State::TUTORIAL) << "the pushed-to button is the one pressed";
}

// On the options a sideways push moves a focused slider's knob, as left and right do.
TEST_F(PadFocus, ASidewaysPushStepsAFocusedSlider) {
    Seconds(1.2f);
    gc->OnClickOption_MenuScreen();
    Seconds(1);
    Pushes({{0, -1}});  // the ring comes up on the first control, the music slider
    auto* slider = focus->focused() ? focus->focused()->GetComponent<SliderController>() : nullptr;
    ASSERT_NE(slider, nullptr) << Focused();
    float before = slider->Percent();
    Pushes({{-1, 0}});
    EXPECT_NEAR(slider->Percent(), before - KeyboardFocus::kSliderStep, 1e-4f);
}
