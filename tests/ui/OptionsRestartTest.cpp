// The options chosen on the options pop-up apply at once and are still chosen after a restart from the
// same data folder.
#include <memory>

#include "GameScreensKit.h"
#include "components/TransformController.h"
#include "data/JsonStore.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Storage.h"
#include "platform/physics/Layers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "ui/OptionScreenControllers.h"
#include "ui/SliderController.h"
#include "ui/UIButtonController.h"

namespace {
using State = GameController::State;

class OptionsRestart : public GameScreens {
protected:
    OptionScreenController* OpenOptions() {
        Seconds(1.2f);
        gc->OnClickOption_MenuScreen();
        Seconds(1);
        return ui->optionScreen;
    }
    // The game closed and started again over the same data folder.
    void Restart() {
        scene.reset();
        Time::Reset();
        Time::SetHeadless(true);
        Layers::Reset();
        Localization::SetLanguage("English");
        scene = std::make_unique<Scene>();
        Start();
    }
    static bool Selected(const RadioButtonGroup& group, int id) {
        for (size_t i = 0; i < group.buttons.size(); ++i) {
            float a = group.buttons[i]->onState->color.a;
            if ((int(i) == id) != (a == 1)) return false;
        }
        return true;
    }
    static bool Shown(Joystick* j) { return j && j->gameObject->activeSelf(); }
    std::string Config() {
        std::string text;
        Storage::ReadFile(JsonStore::FilePathOf("config.json"), text);
        return text;
    }
};
}  // namespace

TEST_F(OptionsRestart, SchemeLanguageAndVolumesApplyAtOnceAndSurviveARestart) {
    Start();
    OptionScreenController* options = OpenOptions();
    PlayerController* tank = PlayerController::instance;
    Joystick* aim = PlayerActivator::JoystickOf(tank->gunJoystickRotationController.get());
    Joystick* move = PlayerActivator::JoystickOf(tank->joystickMovementController.get());
    // No choice yet: the scheme follows the device in use (two sticks before any input).
    ASSERT_TRUE(Selected(options->controlGroup, 0));
    ASSERT_TRUE(options->controlGroup.buttons[1]->Press());
    ASSERT_EQ(tank->currentControlId, 1);
    ASSERT_TRUE(Shown(aim) && Shown(move));

    // Direct touch: the sticks go, the tank's drivers are the touch ones, the choice is stored.
    ASSERT_TRUE(options->controlGroup.buttons[2]->Press());
    EXPECT_EQ(tank->currentControlId, 2);
    EXPECT_EQ(tank->currentMovementController.get(), tank->touchMovementController.get());
    EXPECT_EQ(tank->currentGunRotationController.get(), tank->gunTouchRotationController.get());
    EXPECT_FALSE(Shown(aim) || Shown(move));
    EXPECT_TRUE(Selected(options->controlGroup, 2));
    EXPECT_NE(Config().find("\"touchId\": 2"), std::string::npos) << Config();

    // Vietnamese: the texts change on the next frame, the choice is stored.
    ASSERT_TRUE(options->languageGroup.buttons[1]->Press());
    Frames(1);
    EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
    EXPECT_EQ(TextOf(options->defaultButtons.back()->text), "ĐỒNG Ý");
    EXPECT_NE(Config().find("\"language\": 1"), std::string::npos) << Config();

    // The sound slider dragged to its end and let go.
    SliderController* sound = options->soundSlider.get();
    auto* area = sound->GetComponent<RectTransform>();
    Input::InjectTouch(0, TouchPhase::Began, Canvas::LocalToScreen(area, area->rect().center()));
    Frames(2);
    Vector2 end = Canvas::LocalToScreen(area, {area->rect().xMin() - 100, area->rect().center().y});
    Input::InjectTouch(0, TouchPhase::Moved, end);
    Frames(2);
    Input::InjectTouch(0, TouchPhase::Ended, end);
    Frames(3);
    EXPECT_NE(Config().find("\"soundVolume\": 0"), std::string::npos) << Config();
    options->OnClickOk();
    Seconds(1);
    EXPECT_EQ(gc->state, State::MENU);

    Restart();
    EXPECT_EQ(stats->config.touchId, 2);
    EXPECT_EQ(stats->config.language, Language::VI);
    EXPECT_FLOAT_EQ(stats->config.soundVolume, 0);
    EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
    tank = PlayerController::instance;
    EXPECT_EQ(tank->currentControlId, 2);
    EXPECT_EQ(tank->currentMovementController.get(), tank->touchMovementController.get());
    EXPECT_FALSE(Shown(PlayerActivator::JoystickOf(tank->gunJoystickRotationController.get())));
    // The pop-up shows the stored choices, marked when they were applied at start-up.
    EXPECT_TRUE(Selected(ui->optionScreen->languageGroup, 1));
    EXPECT_TRUE(Selected(ui->optionScreen->controlGroup, 2));
    options = OpenOptions();
    EXPECT_TRUE(Selected(options->controlGroup, 2));
    EXPECT_TRUE(Selected(options->languageGroup, 1));
    EXPECT_FLOAT_EQ(options->soundSlider->Percent(), 0);
    EXPECT_FLOAT_EQ(options->musicSlider->Percent(), 1);
    EXPECT_EQ(TextOf(options->defaultButtons.back()->text), "ĐỒNG Ý");
}
