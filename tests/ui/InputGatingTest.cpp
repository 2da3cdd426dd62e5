#include <functional>
#include <string>
#include <vector>

#include "GameScreensKit.h"
#include "data/JsonStore.h"
#include "platform/GameObject.h"
#include "platform/Storage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "ui/InGameScreenController.h"
#include "ui/MenuScreenController.h"
#include "ui/OptionScreenControllers.h"
#include "ui/SliderController.h"
#include "ui/UIButtonController.h"

namespace {
using State = GameController::State;

// Where the game stands when a control is touched.
enum class Stage {
    Menu,            // the menu open, the options hidden
    OptionsOpening,  // the options pop-up within its first 0.25 s
    Options,         // the options pop-up open over the menu
    Play,            // a survival game under way, no pop-up
    Paused,          // the pause pop-up over the game
};

// The whole game; each row of the table touches one control in one stage.
class InputGating : public GameScreens {
protected:
    void Reach(Stage stage) {
        Start();
        stats->config.hideTutorial = true;
        Seconds(2.5f);  // the menu's opening sweep
        switch (stage) {
            case Stage::Menu:
                break;
            case Stage::OptionsOpening:
                gc->OnClickOption_MenuScreen();
                Frames(3);
                break;
            case Stage::Options:
                gc->OnClickOption_MenuScreen();
                Seconds(1);
                break;
            case Stage::Play:
                gc->OnClickSurvival_MenuScreen();
                Seconds(8);  // the tank has driven in and acts
                break;
            case Stage::Paused:
                gc->OnClickSurvival_MenuScreen();
                Seconds(8);
                gc->OnClickMenu_InGameScreen();
                Seconds(1);
                break;
        }
    }
    static Vector2 Centre(Component* c) {
        auto* r = c->GetComponent<RectTransform>();
        return Canvas::LocalToScreen(r, r->rect().center());
    }
    // A finger pressed on `at`, moved by `drag` (view pixels) and lifted.
    void Touch(Vector2 at, Vector2 drag = {}) {
        Input::InjectTouch(0, TouchPhase::Began, at);
        Frames(2);
        Input::InjectTouch(0, TouchPhase::Moved, at + drag);
        Frames(2);
        Input::InjectTouch(0, TouchPhase::Ended, at + drag);
        Frames(2);
    }
    std::string StoredConfig() const {
        std::string text;
        Storage::ReadFile(JsonStore::FilePathOf("config.json"), text);
        return text;
    }
    OptionScreenController* options() const { return ui->optionScreen; }
    InGameScreenController* hud() const { return ui->inGameScreen; }
};

// One control touched in one stage, and whether it took the touch: what it changes, read before and
// after as a text.
struct Row {
    const char* control;
    Stage stage;
    bool takes;  // only the shown screen that has its buttons on takes input
    std::function<void()> touch;
    std::function<std::string()> effect;
};
}  // namespace

TEST_F(InputGating, OnlyTheShownEnabledScreensControlsTakeInput) {
    auto slider = [this](bool music) {
        return [this, music] {
            SliderController* s = (music ? options()->musicSlider : options()->soundSlider).get();
            Touch(Centre(s), {-2000, 0});
        };
    };
    auto volumes = [this] {
        return std::to_string(stats->config.musicVolume) + " " + std::to_string(stats->config.soundVolume) +
               " " + StoredConfig();
    };
    auto language = [this] { Touch(Centre(options()->languageGroup.buttons[1].get())); };
    auto scheme = [this] { Touch(Centre(options()->controlGroup.buttons[2].get())); };
    auto settings = [this] {
        return std::to_string(int(stats->config.language)) + " " + std::to_string(stats->config.touchId);
    };
    auto pauseButton = [this](int index) {
        return [this, index] { Touch(Centre(ui->pauseScreen->defaultButtons[size_t(index)].get())); };
    };
    auto flow = [this] { return std::to_string(int(gc->state)) + " " + std::to_string(Time::timeScale()); };
    auto bomb = [this] { Touch(Centre(hud()->bombs.bombButton.get())); };
    auto bombsUsed = [this] { return std::to_string(PlayerController::instance->bombsUsed); };
    // The aiming stick: held from the press, so its state is read with the finger still down.
    auto stick = [this] {
        Input::InjectTouch(0, TouchPhase::Began, Centre(hud()->gunJoystick.get()));
        Frames(2);
    };
    auto held = [this] { return std::string(hud()->gunJoystick->isHeld() ? "held" : "free"); };
    // The arrow keys move the focus ring over the screen on top, and left and right a focused slider.
    auto arrows = [this] {
        for (int i = 0; i < 3; ++i) Key(KeyCode::LeftArrow);
    };
    auto menuSurvival = [this] { Touch(Centre(ui->menuScreen->menuButtons[1].get())); };

    const std::vector<Row> rows = {
        {"music slider", Stage::Menu, false, slider(true), volumes},
        {"sound slider", Stage::Play, false, slider(false), volumes},
        {"sound slider", Stage::Paused, false, slider(false), volumes},
        {"music slider", Stage::OptionsOpening, false, slider(true), volumes},
        {"music slider", Stage::Options, true, slider(true), volumes},
        {"arrow keys", Stage::Menu, false, arrows, volumes},
        {"arrow keys", Stage::Options, true, arrows, volumes},
        {"language choice", Stage::Menu, false, language, settings},
        {"control choice", Stage::Play, false, scheme, settings},
        {"language choice", Stage::OptionsOpening, false, language, settings},
        {"language choice", Stage::Options, true, language, settings},
        {"pause's menu button", Stage::Play, false, pauseButton(2), flow},
        {"pause's resume button", Stage::Paused, true, pauseButton(0), flow},
        {"bomb button", Stage::Paused, false, bomb, bombsUsed},
        {"bomb button", Stage::Play, true, bomb, bombsUsed},
        {"aiming stick", Stage::Paused, false, stick, held},
        {"aiming stick", Stage::Play, true, stick, held},
        {"menu's survival button", Stage::Play, false, menuSurvival, flow},
        {"menu's survival button", Stage::Options, false, menuSurvival, flow},
        {"menu's survival button", Stage::Menu, true, menuSurvival, flow},
    };
    const char* stages[] = {"menu", "options opening", "options", "play", "paused"};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.control) + " in " + stages[int(row.stage)]);
        TearDown();
        SetUp();
        Reach(row.stage);
        std::string before = row.effect();
        row.touch();
        std::string after = row.effect();
        if (row.takes)
            EXPECT_NE(after, before) << "the touch was not taken";
        else
            EXPECT_EQ(after, before) << "the touch was taken";
    }
}

TEST_F(InputGating, ADragWhoseScreenGoesAwayEndsAsAReleaseAndKeepsWhatItSet) {
    Reach(Stage::Options);
    SliderController* music = options()->musicSlider.get();
    Vector2 at = Centre(music);
    Input::InjectTouch(0, TouchPhase::Began, at);
    Frames(2);
    Input::InjectTouch(0, TouchPhase::Moved, at + Vector2{-2000, 0});
    Frames(2);
    ASSERT_TRUE(music->draging);
    ASSERT_FLOAT_EQ(stats->config.musicVolume, 0);
    Key(KeyCode::Escape);  // the options close under the finger
    EXPECT_FALSE(music->draging);
    EXPECT_NE(StoredConfig().find("\"musicVolume\": 0"), std::string::npos) << StoredConfig();
    // The finger goes on moving over the menu: the volume stays.
    Input::InjectTouch(0, TouchPhase::Moved, at + Vector2{2000, 0});
    Frames(2);
    Input::InjectTouch(0, TouchPhase::Ended, at + Vector2{2000, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(stats->config.musicVolume, 0);
}
