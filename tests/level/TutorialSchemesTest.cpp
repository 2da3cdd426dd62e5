// The tutorial played with each scheme and device as a player would: every step done with that
// scheme's controls, its texts naming them; a change of scheme mid-step; Skip asks first.
#include <cmath>
#include <functional>
#include <string>

#include "../platform/SceneFixture.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "enemies/EnemyController.h"
#include "level/TutorialController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "player/ControlTexts.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "ui/InGameScreenController.h"
#include "ui/OptionScreenControllers.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

namespace {
using State = GameController::State;
using D = InputDevice;

// Acts as the player: Drive, Shoot and Bomb turn a Player row into injected input for that device
// and scheme, and judge progress by the tutorial's step. The pointers belong to the current scene,
// so they are fetched again in each SetUp.
class TutorialSchemes : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        BuildGameScene(*scene);
        Frames(2);
        gc = scene->FindObjectOfType<GameController>();
        ui = scene->FindObjectOfType<UIController>();
        hud = ui->inGameScreen;
        tank = PlayerController::instance;
        ASSERT_TRUE(gc && ui && hud && tank);
    }
    void TearDown() override {
        // Injected keys, sticks and touches live in Input and not in the scene, so they would
        // carry over into the next run unless cleared.
        Input::Reset();
        SceneTest::TearDown();
    }
    TutorialController* tutorial() { return gc->tutorialController.get(); }
    // Once the tutorial is gone, -99 matches no awaited step, ends the loop in Shoot and makes its
    // `Step() > 2` false.
    int Step() { return tutorial() ? tutorial()->step : -99; }
    bool FramesUntil(const std::function<bool()>& done, int limit) {
        // The condition is tested before each frame and once more after the last, so a condition
        // that already holds costs no frame and the limit counts frames played.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    Vector2 ViewOf(Vector3 world) {
        // World points are flattened to z 0 before projection; the result is the screen position
        // that mouse and touch input expect.
        Vector3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    static Vector2 CentreOf(Selectable* s) {
        auto* r = s->GetComponent<RectTransform>();
        return Canvas::LocalToScreen(r, r->rect().center());
    }
    Transform* Gun() { return tank->gunSpriteRenderer->transform; }
    // The practice plane to shoot at: the first one on screen.
    NormalEnemyController* Plane() {
        // Emptied references are skipped, and so are planes 5 units or more to either side of the
        // centre, which may be listed before they have flown into view.
        for (auto& e : tutorial()->normalEnemyControllers)
            if (NormalEnemyController* p = e.get(); p && std::fabs(p->transform->position().x) < 5) return p;
        return nullptr;
    }
    void Key(KeyCode key, bool down, bool& held) {
        // Injects changes alone. The caller keeps one `held` flag per key, so Shoot can call this
        // each frame without repeating a press, and releasing a key that is not down does nothing.
        if (held != down) Input::InjectKey(key, down);
        held = down;
    }

    // ---- One player: a scheme (0: none chosen) and a device ----
    struct Player {
        const char* name;
        // The number passed to OnClickChangeTouch; with 0 that call is left out and the game picks
        // a scheme from the device used.
        int chosen;
        D device;
        int scheme;  // the scheme the game plays with
    };

    // Drives until the step after `step` (right in step 0, left in step 1).
    bool Drive(const Player& p, bool right) {
        // Taken before any input, because the step changes as soon as the tank arrives.
        const int next = Step() + 1;
        const float dir = right ? 1.f : -1.f;
        bool held = false;
        // Looked up from the scheme in force before this input. A scheme without a movement stick
        // gives null, and `from` then stays at the origin.
        Joystick* move = PlayerActivator::JoystickOf(PlayerActivator::MovementDriver(tank->currentControlId));
        Vector2 from = move ? CentreOf(move) : Vector2{};
        switch (p.device) {
            case D::Keyboard:
                Key(right ? KeyCode::RightArrow : KeyCode::LeftArrow, true, held);
                break;
            case D::Gamepad:
                Input::InjectStick({dir, 0});
                break;
            case D::Mouse:
                Input::InjectMouse(Input::MouseAction::Down, from);
                break;
            default:
                // Direct touch has no stick to drag: the finger goes down at the place to drive
                // to, 5 units left or right of the centre. The other schemes start at the stick's
                // centre and are dragged below.
                if (p.scheme == 2)
                    Input::InjectTouch(1, TouchPhase::Began, ViewOf({dir * 5, -3, 0}));
                else
                    Input::InjectTouch(1, TouchPhase::Began, from);
        }
        // The press has to be seen at the stick's centre before the drag, so that the 200 pixels
        // to the side count as a deflection.
        Frames(2);
        if (p.device == D::Mouse) Input::InjectMouse(Input::MouseAction::Move, from + Vector2{dir * 200, 0});
        if (p.device == D::Touch && p.scheme != 2)
            Input::InjectTouch(1, TouchPhase::Moved, from + Vector2{dir * 200, 0});
        // The result is kept while the controls are released below, so a step that times out does
        // not leave a key, stick or finger held.
        bool reached = FramesUntil([&] { return Step() == next; }, 10 * 60);
        switch (p.device) {
            case D::Keyboard:
                Key(right ? KeyCode::RightArrow : KeyCode::LeftArrow, false, held);
                break;
            case D::Gamepad:
                Input::InjectStick({0, 0});
                break;
            case D::Mouse:
                Input::InjectMouse(Input::MouseAction::Up, from);
                break;
            default:
                Input::InjectTouch(1, TouchPhase::Ended, from);
        }
        Frames(3);
        return reached;
    }

    // Aims at the planes with the device's controls until the shooting step is over.
    bool Shoot(const Player& p) {
        // `j`, `k` and `up` record which keys are down; `pressed` tells the first mouse or touch
        // event, a press, from the later ones, which are moves.
        bool j = false, k = false, up = false, pressed = false;
        Joystick* aim = PlayerActivator::JoystickOf(PlayerActivator::GunDriver(1));
        // Aims anew each frame, since planes move and get shot down. The limit of 3600 frames
        // turns a step that cannot be finished into a failure instead of a hang.
        for (int frame = 0; frame < 60 * 60 && Step() == 2; ++frame) {
            NormalEnemyController* plane = Plane();
            Vector3 g = Gun()->position();
            // Without a plane in view, straight up into the sky.
            Vector3 t = plane ? plane->transform->position() : Vector3{g.x, g.y + 10, 0};
            Vector2 d{t.x - g.x, t.y - g.y};
            // The floor of 0.01 avoids a division by zero when the target lies on the gun.
            float len = std::max(0.01f, d.magnitude());
            switch (p.device) {
                case D::Keyboard: {
                    // Leaves the switch and not the loop, so the frame is still played while no
                    // key is touched.
                    if (p.scheme == 3) break;  // the gun aims by itself
                    // A plane 3 to the right and 4 up wants about 53 degrees. With the gun at 90,
                    // K is held until the gun is within 4 degrees of that, at 57 or less; then K
                    // is released and the Up arrow held. The margin keeps J and K from alternating
                    // around the exact angle.
                    float want = std::atan2(d.y, d.x) * Mathf::Rad2Deg, have = Gun()->rotationZ();
                    Key(KeyCode::J, want > have + 4, j);
                    Key(KeyCode::K, want < have - 4, k);
                    Key(KeyCode::UpArrow, std::fabs(want - have) <= 4, up);
                    break;
                }
                case D::Gamepad:
                    Input::InjectRightStick({d.x / len, d.y / len});
                    break;
                case D::Mouse:
                    // One press followed by moves keeps the button down while the pointer follows
                    // the plane.
                    Input::InjectMouse(pressed ? Input::MouseAction::Move : Input::MouseAction::Down,
                                       ViewOf(t));
                    pressed = true;
                    break;
                default:
                    if (p.scheme == 1) {
                        // The finger lands on the stick's centre and from the next frame is held
                        // 100 pixels away in the plane's direction: an offset of (3, 4) has length
                        // 5 and gives (60, 80).
                        Vector2 c = CentreOf(aim);
                        Input::InjectTouch(1, pressed ? TouchPhase::Moved : TouchPhase::Began,
                                           pressed ? c + Vector2{d.x / len, d.y / len} * 100.f : c);
                    } else {
                        // Without an aiming stick, the finger follows the plane's own place on the
                        // screen.
                        Input::InjectTouch(1, pressed ? TouchPhase::Moved : TouchPhase::Began, ViewOf(t));
                    }
                    pressed = true;
            }
            Frames(1);
        }
        // Lets go of everything whichever way the loop ended, so that no aiming input reaches the
        // bomb step.
        Key(KeyCode::J, false, j);
        Key(KeyCode::K, false, k);
        Key(KeyCode::UpArrow, false, up);
        if (p.device == D::Gamepad) Input::InjectRightStick({0, 0});
        if (p.device == D::Mouse) Input::InjectMouse(Input::MouseAction::Up, {0, 0});
        if (p.device == D::Touch) Input::InjectTouch(1, TouchPhase::Ended, {0, 0});
        Frames(3);
        return Step() > 2;
    }

    void Bomb(const Player& p) {
        if (p.device == D::Touch) {
            // Finger 2 keeps this tap apart from finger 1, which drives and aims. Mouse and
            // gamepad players use the Space key here, as the keyboard does.
            Input::InjectTap(2, CentreOf(hud->bombs.bombButton->uiButton.get()));
        } else {
            Input::InjectKey(KeyCode::Space, true);
            // The key stays down for one frame so that the game can see the press before the
            // release.
            Frames(1);
            Input::InjectKey(KeyCode::Space, false);
        }
        Frames(3);
    }

    GameController* gc = nullptr;
    UIController* ui = nullptr;
    InGameScreenController* hud = nullptr;
    PlayerController* tank = nullptr;
};
}  // namespace

TEST_F(TutorialSchemes, EveryStepCanBeDoneWithTheControlsOfEachSchemeAndDevice) {
    // With nothing chosen, keyboard and mouse are expected to end in scheme 4 and the gamepad in
    // scheme 1. The other rows expect the scheme they choose.
    const Player players[] = {
        {"keyboard, nothing chosen", 0, D::Keyboard, 4},
        {"mouse, nothing chosen", 0, D::Mouse, 4},
        {"gamepad, nothing chosen", 0, D::Gamepad, 1},
        {"two sticks by touch", 1, D::Touch, 1},
        {"direct touch", 2, D::Touch, 2},
        {"one stick, keyboard", 3, D::Keyboard, 3},
        {"keyboard and mouse scheme by touch", 4, D::Touch, 4},
    };
    for (const Player& p : players) {
        SCOPED_TRACE(p.name);
        // The test framework sets up and tears down once per test, so each player gets a new scene
        // by hand. TearDown comes first to close the scene already open, and the last one is left
        // to the framework.
        TearDown();
        SetUp();
        // Chosen before the tutorial starts, so its first step already runs under that scheme.
        if (p.chosen) PlayerActivator::OnClickChangeTouch(p.chosen);
        gc->OnClickMission_MenuScreen();
        ASSERT_EQ(gc->state, State::TUTORIAL);
        ASSERT_TRUE(FramesUntil([&] { return Step() == 0; }, 20 * 60));
        ASSERT_TRUE(Drive(p, true));
        // Checked after the first drive, because in the rows without a choice it is the input
        // itself that settles scheme and device.
        EXPECT_EQ(tank->currentControlId, p.scheme);
        EXPECT_EQ(Input::lastDevice(), p.device);
        ASSERT_TRUE(Drive(p, false));
        EXPECT_EQ(tutorial()->shownTextKey(), ControlTexts::TutorialKey("TUTORIAL2", p.scheme, p.device));
        ASSERT_TRUE(Shoot(p)) << "killed " << tutorial()->enemyKilled;
        ASSERT_TRUE(FramesUntil([&] { return Step() == 6; }, 120));
        EXPECT_EQ(
            tutorial()->shownTextKey(),
            ControlTexts::TutorialKey("TUTORIAL3", p.scheme, p.device == D::Touch ? D::Touch : p.device));
        Bomb(p);
        EXPECT_EQ(Step(), 7);
        ASSERT_TRUE(FramesUntil([&] { return gc->state == State::BRIEFING; }, 8 * 60));
    }
}

// Changing scheme or device in the middle of a step tells the same task anew, and the step can still
// be done: the keyboard's aiming step taken over by the self-aiming scheme ends by itself.
TEST_F(TutorialSchemes, ChangingSchemeMidStepRetargetsTheStep) {
    gc->OnClickMission_MenuScreen();
    ASSERT_TRUE(FramesUntil([&] { return Step() == 0; }, 20 * 60));
    Input::InjectKey(KeyCode::RightArrow, true);
    ASSERT_TRUE(FramesUntil([&] { return Step() == 1; }, 600));
    Input::InjectKey(KeyCode::RightArrow, false);
    Input::InjectKey(KeyCode::LeftArrow, true);
    ASSERT_TRUE(FramesUntil([&] { return Step() == 2; }, 600));
    Input::InjectKey(KeyCode::LeftArrow, false);
    Frames(2);
    EXPECT_EQ(tutorial()->shownTextKey(), "TUTORIAL2 KEYS");
    // Moving the pointer is enough to change the device; no button is pressed.
    Input::InjectMouse(Input::MouseAction::Move, ViewOf({0, 0, 0}));
    Frames(2);
    EXPECT_EQ(tutorial()->shownTextKey(), "TUTORIAL2 MOUSE");
    // The left stick brings in the gamepad and with it scheme 1. It is centred again before the
    // checks, which shows that the change outlasts the input.
    Input::InjectStick({0.5f, 0});
    Frames(2);
    Input::InjectStick({0, 0});
    EXPECT_EQ(tank->currentControlId, 1);
    EXPECT_EQ(tutorial()->shownTextKey(), "TUTORIAL2 PAD");
    EXPECT_TRUE(hud->gunJoystick->gameObject->activeSelf())
        << "the two-stick scheme's aiming stick, for this step";
    // An explicit choice replaces the scheme that the gamepad brought in, while the step stays at
    // shooting.
    PlayerActivator::OnClickChangeTouch(3);
    Frames(2);
    EXPECT_EQ(tutorial()->shownTextKey(), "TUTORIAL2 AUTO");
    EXPECT_FALSE(hud->gunJoystick->gameObject->activeSelf());
    // No input is injected from here on, so the kills that end the step have to come from the gun
    // aiming by itself.
    EXPECT_TRUE(FramesUntil([&] { return Step() > 2; }, 60 * 60))
        << "the gun shoots the planes down by itself";
}

// Enter presses Skip; Skip asks; a second Enter is needed to skip, and the back key keeps the tutorial.
TEST_F(TutorialSchemes, SkipAsksForConfirmationAndEnterAloneDoesNotSkip) {
    gc->OnClickMission_MenuScreen();
    ASSERT_TRUE(FramesUntil([&] { return Step() == 0; }, 20 * 60));
    Input::InjectKey(KeyCode::Return, true);
    Frames(1);
    Input::InjectKey(KeyCode::Return, false);
    // Gives the question time to open. Frames go on being played although the time scale is 0.
    Frames(60);
    EXPECT_EQ(gc->state, State::TUTORIAL);
    ASSERT_TRUE(tutorial());
    EXPECT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->confirmScreen));
    EXPECT_EQ(Time::timeScale(), 0) << "play holds still while asking";
    Input::InjectKey(KeyCode::Escape, true);
    Frames(1);
    Input::InjectKey(KeyCode::Escape, false);
    Frames(60);
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
    ASSERT_TRUE(tutorial());
    // Turning down the question returns to the same step, with the tutorial object still alive.
    EXPECT_EQ(Step(), 0);

    // The question was closed, so this Enter merely opens it again, and the one after the 60
    // frames confirms it.
    Input::InjectKey(KeyCode::Return, true);
    Frames(1);
    Input::InjectKey(KeyCode::Return, false);
    Frames(60);
    Input::InjectKey(KeyCode::Return, true);
    Frames(1);
    Input::InjectKey(KeyCode::Return, false);
    Frames(60);
    EXPECT_FALSE(tutorial());
    EXPECT_EQ(gc->state, State::BRIEFING);
}
