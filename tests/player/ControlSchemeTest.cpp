// Which scheme the tank plays with when the player has chosen none, and the desktop controls: aiming
// keys, the mouse, a gamepad.
#include <gtest/gtest.h>

#include <cmath>

#include "TankTestKit.h"
#include "components/TransformController.h"
#include "platform/Camera.h"
#include "platform/Localization.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "player/ControlTexts.h"
#include "player/CustomInputGetters.h"
#include "player/PlayerActivator.h"
#include "toolkit/Helpers.h"
#include "ui/MenuScreenController.h"
#include "ui/UIController.h"

using namespace tanktest;

namespace {
// The steps here inject device input and read the result back from the live tank, so a test can
// state its targets in world units and its expectations in degrees and positions.
class Schemes : public TankGame {
protected:
    // Input is reached through static calls and is not owned by the scene, so a key, button or
    // stick a test leaves down is cleared here, before the base fixture takes its scene apart.
    void TearDown() override {
        Input::Reset();
        TankGame::TearDown();
    }
    // Into play with the menu out of the way of presses on the play.
    void Playing() {
        // Play has to be running first, because the menu is then looked up through the current UI.
        // Either of the two may be null, in which case there is nothing to hide.
        PlayToAction();
        if (UIController* ui = UIController::Current(); ui && ui->menuScreen)
            ui->menuScreen->gameObject->SetActive(false);
        Input::SetMultiTouchEnabled(true);
    }
    // World rotation of the gun in degrees, growing anticlockwise: 0 points right, 90 straight up
    // and 180 left.
    float GunAngle() { return tank->gunSpriteRenderer->transform->rotationZ(); }
    // Mouse events are injected in screen coordinates, so a world point goes through the main
    // camera first and its depth is dropped.
    Vector2 ViewOf(Vector2 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // The two frames after the release let it be processed before returning. A check made after
    // this call therefore sees what the key left behind, such as a new position or scheme, and not
    // the state while it was down.
    void Hold(KeyCode key, float seconds) {
        Input::InjectKey(key, true);
        Seconds(seconds);
        Input::InjectKey(key, false);
        Frames(2);
    }
};
}  // namespace

// A new save has chosen no scheme: the first key makes it the keyboard and mouse scheme, and the keys
// alone drive, aim and fire.
TEST_F(Schemes, ANewSaveThatChoseNoSchemePlaysWithTheKeyboard) {
    // With a scheme already chosen the device would not pick one, and the rest of the test would
    // prove nothing.
    ASSERT_FALSE(stats->config.touchChosen);
    Playing();
    const float x0 = tank->transform->position().x;
    Hold(KeyCode::RightArrow, 0.5f);
    EXPECT_EQ(tank->currentControlId, PlayerActivator::kDesktopScheme);
    EXPECT_GT(tank->transform->position().x, x0 + 1) << "the arrows drive";

    // Pressed directly and not through Hold, because firing has to be checked while the key is
    // still down.
    Input::InjectKey(KeyCode::J, true);
    Frames(2);
    EXPECT_TRUE(PlayerActivator::CanShoot()) << "an aiming key fires";
    // Long enough for the gun to run into its stop, so the tight tolerance below checks the limit
    // and not the turning speed.
    Seconds(2);
    EXPECT_NEAR(GunAngle(), 180, 0.01f) << "J turns the gun left, down to the horizontal and no further";
    Input::InjectKey(KeyCode::J, false);
    Frames(2);
    EXPECT_FALSE(PlayerActivator::CanShoot()) << "no key held, no fire";

    Input::InjectKey(KeyCode::X, true);
    Seconds(0.5f);
    // Turning right lowers the angle, starting from the 180 reached above. At a speed of 90
    // degrees a second, for example, half a second would leave 135. The 2 degrees of slack absorb
    // a frame more or less of turning.
    EXPECT_NEAR(GunAngle(), 180 - 0.5f * KeyAim::kTurnSpeed, 2) << "X turns it right at the key turn speed";
    Input::InjectKey(KeyCode::X, false);
    Frames(2);
    // Read only after the release has been processed, so no remaining turn from X can be mistaken
    // for an effect of the Up key.
    const float held = GunAngle();
    Input::InjectKey(KeyCode::UpArrow, true);
    Seconds(0.5f);
    EXPECT_TRUE(PlayerActivator::CanShoot()) << "Up fires";
    EXPECT_NEAR(GunAngle(), held, 0.01f) << "without turning the gun";
    Input::InjectKey(KeyCode::UpArrow, false);
    Frames(2);
    EXPECT_FALSE(stats->config.touchChosen) << "following the device is not a choice";
}

// Moving, pressing and releasing are separate steps here, which tells apart what each one does:
// the move picks the scheme, the press aims and fires, the release stops the fire. The second half
// shows that where the press lands decides whether it reaches the gun at all.
TEST_F(Schemes, TheMouseAimsAtThePointerAndFiresWhileTheLeftButtonIsHeld) {
    Playing();
    Input::InjectMouse(Input::MouseAction::Move, ViewOf({0, 0}));
    Frames(2);
    ASSERT_EQ(tank->currentControlId, PlayerActivator::kDesktopScheme);
    EXPECT_FALSE(PlayerActivator::CanShoot()) << "moving the mouse does not fire";
    // The angle is measured from the gun's own position, not from the tank's centre, so the target
    // is laid out from there: 4 across and about 6.93 up gives a tangent of 1.732, which is 60
    // degrees.
    const Vector3 gun = tank->gunSpriteRenderer->transform->position();
    const Vector2 target{gun.x + 4, gun.y + 4 * std::sqrt(3.f)};  // high up and to the right: 60 degrees
    Input::InjectMouse(Input::MouseAction::Down, ViewOf(target));
    Seconds(0.5f);
    EXPECT_TRUE(PlayerActivator::CanShoot());
    EXPECT_NEAR(GunAngle(), 60, 1);
    Input::InjectMouse(Input::MouseAction::Up, ViewOf(target));
    Frames(2);
    EXPECT_FALSE(PlayerActivator::CanShoot());

    // A press on the movement stick's area steers, and neither aims nor fires.
    Joystick* move = PlayerActivator::JoystickOf(tank->desktopMovementController.get());
    // If the stick were missing or hidden, the press below would land on the play and fire, so
    // this is required before going on.
    ASSERT_TRUE(move && move->gameObject->activeInHierarchy());
    auto* area = move->GetComponent<RectTransform>();
    // The rectangle's centre is in the area's local space and has to be converted to screen
    // coordinates for the press to fall inside it.
    const Vector2 at = Canvas::LocalToScreen(area, area->rect().center());
    const float x0 = tank->transform->position().x;
    Input::InjectMouse(Input::MouseAction::Down, at);
    Frames(2);
    // The drag comes as a separate event, two frames after the press, so the stick has already
    // taken hold of the pointer when it moves 200 to the right.
    Input::InjectMouse(Input::MouseAction::Move, at + Vector2{200, 0});
    Seconds(0.5f);
    EXPECT_TRUE(move->isHeld());
    EXPECT_FALSE(PlayerActivator::CanShoot());
    EXPECT_GT(tank->transform->position().x, x0 + 1) << "dragged right, the tank drives right";
    Input::InjectMouse(Input::MouseAction::Up, at + Vector2{200, 0});
    Frames(2);
}

// A gamepad takes the two-stick scheme: the left stick drives, the right one aims and fires.
TEST_F(Schemes, AGamepadTakesTheTwoSticksAndAChoiceStays) {
    Playing();
    // Starting from the keyboard scheme makes the later change to scheme 1 attributable to the
    // stick alone.
    Hold(KeyCode::LeftArrow, 0.1f);
    ASSERT_EQ(tank->currentControlId, PlayerActivator::kDesktopScheme);
    // Taken after the drive to the left, so only the distance covered with the stick is counted.
    const float x0 = tank->transform->position().x;
    Input::InjectStick({1, 0});
    Seconds(0.5f);
    // The stick is centred before the scheme is read: letting go of it does not hand the scheme
    // back.
    Input::InjectStick({0, 0});
    EXPECT_EQ(tank->currentControlId, 1);
    EXPECT_GT(tank->transform->position().x, x0 + 1);
    Input::InjectRightStick({0, 1});
    Seconds(0.3f);
    EXPECT_TRUE(PlayerActivator::CanShoot());
    EXPECT_NEAR(GunAngle(), 90, 0.01f);
    Input::InjectRightStick({0, 0});
    Frames(2);

    // The player's choice holds whatever device is used, until AUTO gives it back to the device.
    PlayerActivator::OnClickChangeTouch(3);
    EXPECT_TRUE(stats->config.touchChosen);
    // The same kind of key press switched to the desktop scheme at the start of this test; now
    // that a choice is stored it must leave scheme 3 in place.
    Hold(KeyCode::RightArrow, 0.1f);
    EXPECT_EQ(tank->currentControlId, 3);
    PlayerActivator::OnClickAutoScheme();
    EXPECT_FALSE(stats->config.touchChosen);
    // No frame runs between the click and this check, so the scheme has to be picked within the
    // call itself. The gamepad was used earlier in the test, but the right arrow came after it.
    EXPECT_EQ(tank->currentControlId, PlayerActivator::kDesktopScheme) << "the keyboard was used last";
}

// What the options and the tutorial name for each scheme and device.
TEST(ControlTextsTest, EachSchemeAndDeviceHasItsOwnWords) {
    using D = InputDevice;
    // One row gives the text keys expected for a scheme on a device: the options summary, then the
    // tutorial lines for driving, aiming and bombing. Both inputs matter: scheme 3 keeps the same
    // aiming line on keyboard and touch, while its driving line changes.
    struct Case {
        int scheme;
        D device;
        const char *help, *drive, *aim, *bomb;
    } cases[] = {
        {4, D::None, "CONTROLS KEYS", "TUTORIAL0 KEYS", "TUTORIAL2 KEYS", "TUTORIAL3 KEYS"},
        {4, D::Mouse, "CONTROLS MOUSE", "TUTORIAL0 MOUSE", "TUTORIAL2 MOUSE", "TUTORIAL3 KEYS"},
        {4, D::Touch, "CONTROLS MOUSE", "TUTORIAL0", "TUTORIAL2 TOUCH", "TUTORIAL3"},
        {1, D::Touch, "CONTROLS STICKS", "TUTORIAL0", "TUTORIAL2", "TUTORIAL3"},
        {1, D::Gamepad, "CONTROLS PAD", "TUTORIAL0 PAD", "TUTORIAL2 PAD", "TUTORIAL3 PAD"},
        {2, D::Touch, "CONTROLS TOUCH", "TUTORIAL0 TOUCH", "TUTORIAL2 TOUCH", "TUTORIAL3"},
        {3, D::Keyboard, "CONTROLS KEYS AUTO", "TUTORIAL0 KEYS", "TUTORIAL2 AUTO", "TUTORIAL3 KEYS"},
        {3, D::Touch, "CONTROLS ONE STICK", "TUTORIAL0", "TUTORIAL2 AUTO", "TUTORIAL3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scheme) + " / " + std::to_string(int(c.device)));
        // Compares the characters, since two equal C strings may lie at different addresses.
        EXPECT_STREQ(ControlTexts::HelpKey(c.scheme, c.device), c.help);
        EXPECT_EQ(ControlTexts::TutorialKey("TUTORIAL0", c.scheme, c.device), c.drive);
        EXPECT_EQ(ControlTexts::TutorialKey("TUTORIAL2", c.scheme, c.device), c.aim);
        EXPECT_EQ(ControlTexts::TutorialKey("TUTORIAL3", c.scheme, c.device), c.bomb);
    }
    // Keys the player bound are not the ones the summary names: it points to the page instead.
    InputBindings b = InputBindings::Defaults();
    // Changing the copy has no effect on the game until it is handed to SetBindings.
    b.BindKey(InputAction::Bomb, KeyCode::B);
    Input::SetBindings(b);
    EXPECT_STREQ(ControlTexts::HelpKey(4, D::Keyboard), "CONTROLS KEYS BOUND");
    EXPECT_STREQ(ControlTexts::HelpKey(3, D::Keyboard), "CONTROLS KEYS BOUND");
    // Only a key differs from the defaults so far, so the gamepad summary keeps its plain wording
    // until a pad button is rebound as well.
    EXPECT_STREQ(ControlTexts::HelpKey(1, D::Gamepad), "CONTROLS PAD");
    b.BindPad(InputAction::Fire, PadButton::LeftShoulder);
    Input::SetBindings(b);
    EXPECT_STREQ(ControlTexts::HelpKey(1, D::Gamepad), "CONTROLS PAD BOUND");
    // These tests have no fixture to clean up after them, so the shared bindings are put back by
    // hand; the last check shows that the plain wording returns with them.
    Input::SetBindings(InputBindings::Defaults());
    EXPECT_STREQ(ControlTexts::HelpKey(4, D::Keyboard), "CONTROLS KEYS");
}

// The tutorial names the keys and buttons the player bound, in either language, and the game's own
// words while nothing is rebound.
TEST(ControlTextsTest, TheTutorialNamesTheBoundKeysAndButtons) {
    Input::SetBindings(InputBindings::Defaults());
    for (const char* key : {"TUTORIAL0 KEYS", "TUTORIAL2 KEYS", "TUTORIAL0 MOUSE", "TUTORIAL3 PAD"})
        EXPECT_EQ(ControlTexts::TutorialText(key), Helpers::Localize(key)) << key;

    InputBindings b = InputBindings::Defaults();
    // A refused binding would make the text checks below fail for the wrong reason, so each one
    // must report success first.
    ASSERT_EQ(b.BindKey(InputAction::SteerRight, KeyCode::L), InputBindings::Bind::Done);
    ASSERT_EQ(b.BindKey(InputAction::AimLeft, KeyCode::Q), InputBindings::Bind::Done);
    ASSERT_EQ(b.BindPad(InputAction::Bomb, PadButton::LeftShoulder), InputBindings::Bind::Done);
    Input::SetBindings(b);
    // The label may name more than one key for the action, so the new key is searched for in it
    // and not compared with the whole.
    const std::string right = ControlTexts::KeysLabel(b.keys[int(InputAction::SteerRight)]);
    ASSERT_NE(right.find('L'), std::string::npos) << right;
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        const std::string drive = ControlTexts::TutorialText("TUTORIAL0 KEYS");
        EXPECT_NE(drive.find(right), std::string::npos) << drive;
        // A brace left in the text would mean that a placeholder was not filled in.
        EXPECT_EQ(drive.find('{'), std::string::npos) << drive;
        EXPECT_NE(drive, Helpers::Localize("TUTORIAL0 KEYS"));
        const std::string aim = ControlTexts::TutorialText("TUTORIAL2 KEYS");
        EXPECT_NE(aim.find(ControlTexts::KeysLabel(b.keys[int(InputAction::AimLeft)])), std::string::npos)
            << aim;
        // The mouse only aims and fires while keys still drive, so the rebound steering key has to
        // show up in this line too.
        EXPECT_NE(ControlTexts::TutorialText("TUTORIAL0 MOUSE").find(right), std::string::npos);
        const std::string bomb = ControlTexts::TutorialText("TUTORIAL3 PAD");
        EXPECT_NE(bomb.find("LB"), std::string::npos) << bomb;
        // The new button replaces the other one in the line and is not listed beside it.
        EXPECT_EQ(bomb.find("RB"), std::string::npos) << bomb;
        // A line that names no key stays as it is.
        EXPECT_EQ(ControlTexts::TutorialText("TUTORIAL2 MOUSE"), Helpers::Localize("TUTORIAL2 MOUSE"));
    }
    // Language and bindings are both shared state that would carry over into later tests.
    Localization::SetLanguage("English");
    Input::SetBindings(InputBindings::Defaults());
}
