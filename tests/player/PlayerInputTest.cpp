#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "TankTestKit.h"
#include "components/TransformController.h"
#include "enemies/EnemyController.h"
#include "platform/Camera.h"
#include "platform/Storage.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "player/CustomInputGetters.h"
#include "player/PlayerActivator.h"
#include "ui/MenuScreenController.h"
#include "ui/UIController.h"

using namespace tanktest;

namespace {
// A stick getter fed a fixed horizontal input.
template <class Base>
class FedGetter : public Base {
public:
    // Takes the place of the device reading. Only RawHorizontal is replaced, so the dead zone, the
    // side bands and the push back in Base still run.
    float h = 0;

protected:
    float RawHorizontal() const override { return h; }
};

class FixedDirection : public BaseDirectionGetter {
public:
    // Returned unchanged by Get, so the gun getter can be tested with directions no stick has
    // filtered.
    Vector2 d;
    Vector2 Get() override { return d; }
};

class TankInput : public TankGame {
protected:
    // The tank placed at x with stick input h, through a getter of kind G.
    template <class G>
    float Steer(float x, float h) {
        auto* g = scene->CreateGameObject("Getter")->AddComponent<FedGetter<G>>();
        g->objectTransform = tank->transform;
        g->h = h;
        Vector3 p = tank->transform->position();
        tank->transform->SetPosition({x, p.y, p.z});
        Vector2 d = g->Get();
        EXPECT_EQ(d.y, 0);
        return d.x;
    }
    Vector2 ViewPixelOf(float worldX) {
        Vector3 s = Camera::main()->WorldToScreenPoint({worldX, 0, 0});
        return {s.x, s.y};
    }
    Joystick* StickOf(TransformController* driver) { return PlayerActivator::JoystickOf(driver); }
    // The fixture puts the tank into play under the menu: out of the way of touches on the sticks.
    void HideMenu() {
        if (UIController* ui = UIController::Current(); ui && ui->menuScreen)
            ui->menuScreen->gameObject->SetActive(false);
    }
};
}  // namespace

// Limits with the tank's 0.9 edge distance and 1.2 band on the 11.25-unit-wide screen.
TEST_F(TankInput, StickSteeringSlowsInTheBandsPushesBackBeyondAndHasADeadZone) {
    const TankSideLimits l = TankSideLimits::FromPlayZone();
    ASSERT_FLOAT_EQ(l.leftOfLeft, gc->playZone.left + 0.9f);
    ASSERT_FLOAT_EQ(l.rightOfLeft - l.leftOfLeft, 1.2f);
    struct Case {
        float x, h, expected;
    };
    const Case cases[] = {
        {0, 1, 0.8f},                                     // full deflection gives 0.8
        {0, -0.5f, -0.3f},                                //
        {0, 0.15f, 0},                                    // inside the dead zone
        {l.rightOfLeft, -1, -0.8f},                       // the band starts: f = 1
        {(l.leftOfLeft + l.rightOfLeft) / 2, -1, -0.4f},  // halfway into it: f = 0.5
        {l.leftOfLeft, -1, 0},                            // at the limit it stops
        {l.leftOfLeft, 1, 0.8f},                          // and may leave it inwards
        {l.leftOfLeft - 0.3f, 0, 0.3f * 0.8f},            // beyond it, stick released: pushed back
        {l.leftOfLeft - 0.3f, -1, 0.3f * 0.8f},           // even against the stick
        {(l.leftOfRight + l.rightOfRight) / 2, 1, 0.4f},  // the right band
        {l.rightOfRight + 0.5f, 0, -0.5f * 0.8f},         // beyond the right limit
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Steer<CustomJoystickDirectionGetter>(c.x, c.h), c.expected, 1e-4f)
            << "x " << c.x << " h " << c.h;
}

TEST_F(TankInput, SingleStickSteeringQuantisesItsInput) {
    struct Case {
        float h, expected;
    };
    for (Case c :
         {Case{0.3f, 0.4f}, Case{0.6f, 0.8f}, Case{-0.2f, -0.2f}, Case{-0.5f, -0.8f}, Case{0.05f, 0}})
        EXPECT_NEAR(Steer<CustomJoystick1DirectionGetter>(0, c.h), c.expected, 1e-4f) << "h " << c.h;
}

TEST_F(TankInput, AGroundEnemyKeepsItsSideFree) {
    PlayToAction();
    const TankSideLimits l = TankSideLimits::FromPlayZone();
    auto* ground = scene->CreateGameObject("GroundUnit")->AddComponent<NormalEnemyController>();
    // An enemy that came from the right takes space on the right only.
    ground->isSpawnedLeftSide = false;
    level->currentGround = ground;
    // The right limit moved 2.5 inwards: a tank at the old limit is beyond the new one.
    EXPECT_NEAR(Steer<CustomJoystickDirectionGetter>(l.rightOfRight - 2, 0), -0.5f * 0.8f, 1e-4f);
    // The left limit has not moved: 0.3 outside still gives 0.24.
    EXPECT_NEAR(Steer<CustomJoystickDirectionGetter>(l.leftOfLeft - 0.3f, 0), 0.3f * 0.8f, 1e-4f);
    ground->isSpawnedLeftSide = true;
    // With the enemy on the left the limit lies at leftOfLeft + 2.5, and the tank at + 2 is 0.5
    // short of it.
    EXPECT_NEAR(Steer<CustomJoystickDirectionGetter>(l.leftOfLeft + 2, 0), 0.5f * 0.8f, 1e-4f);
}

TEST_F(TankInput, TheGunNeverAimsBelowTheHorizontal) {
    auto* holder = scene->CreateGameObject("Aim");
    auto* direction = holder->AddComponent<FixedDirection>();
    auto* gun = holder->AddComponent<CustomGunQuaternionGetter>();
    gun->gunDirectionGetter = direction;
    struct Case {
        Vector2 d;
        float angle;
    };
    const Case cases[] = {{{1, 1}, 45}, {{0, 1}, 90}, {{-1, 0.2f}, 168.69f}, {{-1, -1}, 180}, {{1, -0.5f}, 0},
                          {{0, -1}, 0}, {{0, 0}, 0}};
    for (const Case& c : cases) {
        direction->d = c.d;
        EXPECT_NEAR(gun->Get().z(), c.angle, 0.01f) << c.d.x << ", " << c.d.y;
    }
}

TEST_F(TankInput, TheKeyboardSteersAtOnceInEveryScheme) {
    for (int scheme : {1, 2, 3}) {
        PlayerActivator::OnClickChangeTouch(scheme);
        PlayToAction();
        float x0 = tank->transform->position().x;
        Input::InjectKey(KeyCode::RightArrow, true);
        Frames(1);
        float x1 = tank->transform->position().x;
        EXPECT_GT(x1, x0) << "scheme " << scheme << ": moves in the first frame";
        // With the frame above this makes 30 frames, half a second of holding the key.
        Frames(29);
        Input::InjectKey(KeyCode::RightArrow, false);
        Frames(1);
        float x2 = tank->transform->position().x;
        // Half a second at 0.8 of the speed (the dead zone), no ramp.
        EXPECT_NEAR(x2 - x0, 0.5f * 0.8f * tank->moveSpeed, 0.1f) << "scheme " << scheme;
        Frames(10);
        EXPECT_FLOAT_EQ(tank->transform->position().x, x2) << "scheme " << scheme << ": no drift at rest";
        // Leaves the game and gives it 40 frames to finish before the next scheme starts a new
        // one.
        tank->OnPlayerOutGame();
        Frames(40);
    }
}

TEST_F(TankInput, TouchSchemeRunsToTheFingerAndAimsAtIt) {
    PlayerActivator::OnClickChangeTouch(2);
    PlayToAction();
    float x0 = tank->transform->position().x;
    Vector2 finger = ViewPixelOf(x0 + 0.4f);
    Input::InjectTouch(1, TouchPhase::Began, {finger.x, 400});
    Frames(20);
    // The touch is held for 20 frames, so a tank that wanted to move would have left its place by
    // now.
    EXPECT_NEAR(tank->transform->position().x, x0, 0.02f) << "0.4 to the side is too close to move";
    EXPECT_TRUE(PlayerActivator::CanShoot());
    finger = ViewPixelOf(x0 + 3);
    Input::InjectTouch(1, TouchPhase::Moved, {finger.x, 400});
    Seconds(2);
    // The expected place is x0 + 2.5. The wide margin accepts any stop from just under 2 units
    // along to about the finger itself.
    EXPECT_NEAR(tank->transform->position().x, x0 + 3 - 0.5f, 0.55f) << "stops about half a unit short";
    float gunAngle = tank->gunSpriteRenderer->transform->rotationZ();
    EXPECT_GT(gunAngle, 45);  // the finger is high above: the gun points up towards it
    EXPECT_LT(gunAngle, 135);
    Input::InjectTouch(1, TouchPhase::Canceled, {finger.x, 400});
    Frames(2);
    EXPECT_FALSE(PlayerActivator::CanShoot()) << "a cancelled touch stops aiming";
}

TEST_F(TankInput, SwitchingSchemeDuringPlayKeepsTheTankControllableAndSavesIt) {
    PlayToAction();
    ASSERT_EQ(tank->currentControlId, 1);
    Joystick* move1 = StickOf(tank->joystickMovementController.get());
    Joystick* aim1 = StickOf(tank->gunJoystickRotationController.get());
    Joystick* move3 = StickOf(tank->joystick3MovementController.get());
    ASSERT_TRUE(move1 && aim1 && move3);
    EXPECT_TRUE(move1->gameObject->activeSelf());
    EXPECT_FALSE(move3->gameObject->activeSelf());
    // The aiming controller is running when the scheme changes, so the switch has to put away a
    // stick that is in use.
    tank->gunJoystickRotationController->Activate();

    PlayerActivator::OnClickChangeTouch(2);
    EXPECT_FALSE(move1->gameObject->activeSelf());
    EXPECT_FALSE(aim1->gameObject->activeSelf());
    EXPECT_TRUE(tank->touchMovementController->isActivating);
    EXPECT_TRUE(tank->gunTouchRotationController->isActivating);
    EXPECT_FALSE(tank->joystickMovementController->isActivating);
    // The choice is checked both in memory and in the file, because a switch during play has to be
    // saved at once.
    EXPECT_EQ(stats->config.touchId, 2);
    std::string saved;
    ASSERT_TRUE(Storage::ReadFile(Storage::DataFolder() + "/config.json", saved));
    EXPECT_NE(saved.find("\"touchId\": 2"), std::string::npos);

    PlayerActivator::OnClickChangeTouch(3);
    EXPECT_TRUE(move3->gameObject->activeSelf());
    EXPECT_TRUE(tank->joystick3MovementController->isActivating);
    PlayerActivator::OnClickChangeTouch(1);
    EXPECT_TRUE(move1->gameObject->activeSelf() && aim1->gameObject->activeSelf());
    EXPECT_FALSE(move3->gameObject->activeSelf());
    EXPECT_TRUE(tank->joystickMovementController->isActivating);
}

TEST_F(TankInput, AnUnknownStoredSchemeSelectsSchemeOne) {
    for (int stored : {0, 5, -7}) {
        stats->config.touchId = stored;
        tank->ManualStart();
        EXPECT_EQ(tank->currentControlId, 1) << stored;
        EXPECT_EQ(tank->currentMovementController.get(), tank->joystickMovementController.get());
        EXPECT_EQ(stats->config.touchId, 1);
    }
    EXPECT_TRUE(Logged("Unknown control scheme 5, scheme 1 used"));
}

TEST_F(TankInput, TheGunTurnsSmoothlyAtItsTurnSpeed) {
    PlayToAction();
    Transform* gun = tank->gunSpriteRenderer->transform;
    Input::InjectRightStick({0, 1});
    Seconds(0.5f);
    ASSERT_NEAR(gun->rotationZ(), 90, 0.01f);
    Input::InjectRightStick({1, 0});  // a quarter turn to the right
    Frames(1);                        // the stick is read at the start of this frame and the gun turns in it
    const float perFrame = 720.f / 60;
    EXPECT_NEAR(gun->rotationZ(), 90 - perFrame, 0.5f) << "one frame's turn, not a jump";
    Seconds(0.2f);
    EXPECT_NEAR(gun->rotationZ(), 0, 0.01f) << "a quarter turn within an eighth of a second";
    Frames(30);
    EXPECT_NEAR(gun->rotationZ(), 0, 0.01f) << "still at rest";
    Input::InjectRightStick({0, 0});
}

namespace {
// The view pixel at the centre of a stick's touch area.
Vector2 CentreOf(Joystick* stick) {
    auto* area = stick->GetComponent<RectTransform>();
    return Canvas::LocalToScreen(area, area->rect().center());
}
}  // namespace

// The floating aim stick reads zero where the finger lands: the gun keeps its aim until the finger
// moves, rather than swinging to the right and firing sideways.
TEST_F(TankInput, AnAimStickAtRestKeepsTheGunsAim) {
    PlayToAction();
    Transform* gun = tank->gunSpriteRenderer->transform;
    Input::InjectRightStick({-0.3f, 1});
    Seconds(0.5f);
    Input::InjectRightStick({0, 0});
    Frames(2);
    const float aimed = gun->rotationZ();
    ASSERT_GT(aimed, 95);
    Joystick* aim = StickOf(tank->gunJoystickRotationController.get());
    ASSERT_TRUE(aim);
    Vector2 at = CentreOf(aim);
    HideMenu();
    Input::InjectTouch(1, TouchPhase::Began, at);
    Frames(20);
    ASSERT_TRUE(aim->isHeld());
    EXPECT_NEAR(gun->rotationZ(), aimed, 0.01f) << "a stick at rest keeps the aim";
    EXPECT_TRUE(PlayerActivator::CanShoot());
    Input::InjectTouch(1, TouchPhase::Moved, at + Vector2{60, 0});
    Seconds(0.5f);
    EXPECT_NEAR(gun->rotationZ(), 0, 0.01f) << "pushed right, it aims right";
    Input::InjectTouch(1, TouchPhase::Ended, at + Vector2{60, 0});
    Frames(2);
}

// Two fingers in the touch scheme: when the first lifts, the second one leads.
TEST_F(TankInput, TouchSchemeFollowsTheFingerThatStaysDown) {
    PlayerActivator::OnClickChangeTouch(2);
    PlayToAction();
    Input::SetMultiTouchEnabled(true);  // as the in-game screen has it in play
    HideMenu();
    const float x0 = tank->transform->position().x;
    const Vector2 first{ViewPixelOf(x0 + 0.2f).x, 400}, second{ViewPixelOf(x0 + 3).x, 400};
    Input::InjectTouch(1, TouchPhase::Began, first);
    Frames(2);
    Input::InjectTouch(2, TouchPhase::Began, second);
    Frames(2);
    Input::InjectTouch(1, TouchPhase::Ended, first);
    Frames(3);
    EXPECT_TRUE(PlayerActivator::CanShoot()) << "a finger is still on the screen";
    Seconds(2);
    EXPECT_NEAR(tank->transform->position().x, x0 + 3 - 0.5f, 0.55f) << "runs to the remaining finger";
    Input::InjectTouch(2, TouchPhase::Ended, second);
    Frames(3);
    EXPECT_FALSE(PlayerActivator::CanShoot());
}

// The auto-fire assist: once aimed, the gun goes on firing where it points after the aim lets go, in the
// schemes that fire while their aim is held; a new life starts without it; off, letting go stops firing.
TEST_F(TankInput, AutoFireKeepsFiringWhereTheGunWasLastAimed) {
    struct Case {
        int scheme;
        bool autoFire;
    } cases[] = {{1, false}, {1, true}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme) + (c.autoFire ? ", auto-fire" : ""));
        stats->config.autoFire = c.autoFire;
        PlayerActivator::OnClickChangeTouch(c.scheme);
        PlayToAction();
        HideMenu();
        EXPECT_FALSE(PlayerActivator::CanShoot()) << "nothing aimed yet";
        Input::InjectRightStick({-0.3f, 1});  // a gamepad's aim works in both schemes
        Seconds(0.3f);
        ASSERT_TRUE(PlayerActivator::CanShoot());
        Transform* gun = tank->gunSpriteRenderer->transform;
        Input::InjectRightStick({0, 0});
        Frames(2);
        const float aimed = gun->rotationZ();
        Seconds(1);
        EXPECT_EQ(PlayerActivator::CanShoot(), c.autoFire);
        EXPECT_NEAR(gun->rotationZ(), aimed, 0.01f) << "it fires where it points";
    }
    stats->config.autoFire = false;
}
