/*
 * Checks the small components that answer a question for other behaviours (which transform,
 * direction, float, rotation or controller) and the value holders that choose between a literal, a
 * random value and such a component. The tests build objects, link the getters by hand through
 * their public fields, ask them, and compare both the answer and the log. Fakes that count their
 * searches make caching visible, because a cached answer and a repeated search can return the same
 * pointer. Singletons, time scale and input are global, so a test that replaces a singleton or
 * changes the time scale puts it back before it ends.
 */
#include <cmath>
#include <set>
#include <string>

#include "backgrounds/BackgroundsControllerGetter.h"
#include "components/BaseDirectionGetter.h"
#include "components/BaseFloatGetter.h"
#include "components/BaseQuaternionGetter.h"
#include "components/BaseTransformGetter.h"
#include "components/ValueHolders.h"
#include "core/GameController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneFixture.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Joystick.h"
#include "player/PlayerController.h"

namespace {
// Answers `answer` and counts its searches.
struct CountingGetter : BaseTransformGetter {
    // Null stands for a search that finds nothing. Changing it between calls tells a new search
    // from a cached answer.
    Transform* answer = nullptr;
    // Counts runs of the search hook, not calls of Get, so a Get answered from the cache leaves it
    // unchanged.
    int searches = 0;
    Transform* GetTransformCode() override {
        ++searches;
        return answer;
    }
};

// Returns its own input as the result, so the transform that comes back shows which call's input
// was really searched.
struct EchoInputGetter : InputTransformTransformGetter {
    int searches = 0;
    Transform* GetTransformCode(Transform* input) override {
        ++searches;
        return input;
    }
};

// Hands out a given backgrounds controller.
struct FixedBackgroundsGetter : BackgroundsControllerGetter {
    BackgroundsController* answer = nullptr;
    // Replaces Get itself, so neither a cache nor the game controller is involved and a changed
    // answer shows at the next call.
    BackgroundsController* Get() override { return answer; }
};

// Counts log lines that contain the text, not occurrences: a line holding it twice counts once.
int CountLogged(const std::vector<std::string>& logs, const std::string& text) {
    int n = 0;
    // The comparison binds tighter than +=, so a match adds 1 and a miss adds 0.
    for (auto& l : logs) n += l.find(text) != std::string::npos;
    return n;
}

class Getters : public SceneTest {
protected:
    // The fixed seed gives the random tests the same draws in each run, and the reset drops
    // touches and sticks that an earlier test may have injected.
    void SetUp() override {
        SceneTest::SetUp();
        Random::InitState(11);
        Input::Reset();
    }
    // The rotation is in degrees about z. No test here gives an object a parent, so the local
    // position set here also serves as the world position in the expected values.
    GameObject* Make(const char* name, Vector3 position = {}, float rotationZ = 0) {
        GameObject* g = scene->CreateGameObject(name);
        g->transform->localPosition = position;
        g->transform->localEulerAngles.z = rotationZ;
        return g;
    }
};
}  // namespace

TEST_F(Getters, TransformGetterKeepsItsAnswerWhileActiveAndSearchesAgainWhenNot) {
    GameObject* host = Make("Missile");
    GameObject* enemy = Make("Enemy");
    auto* g = host->AddComponent<CountingGetter>();
    g->answer = enemy->transform;
    EXPECT_EQ(g->Get(), enemy->transform);
    EXPECT_EQ(g->Get(), enemy->transform);
    // The second Get was answered from the cache, because the enemy is still active.
    EXPECT_EQ(g->searches, 1);
    // The enemy goes back to the pool (inactive): the parked object is not chased.
    enemy->SetActive(false);
    GameObject* other = Make("Other");
    g->answer = other->transform;
    EXPECT_EQ(g->Get(), other->transform);
    EXPECT_EQ(g->searches, 2);
    // ReGet always searches; clearing the cache forces the next Get to search.
    g->ReGet();
    EXPECT_EQ(g->searches, 3);
    // Clearing the cached result is enough; the object it pointed to is still active.
    g->result = nullptr;
    g->Get();
    EXPECT_EQ(g->searches, 4);
    // A destroyed answer reads as none and is searched again.
    scene->Destroy(other);
    // Destruction takes effect at the end of a frame, so one must pass before the cached answer
    // reads as none.
    Frames(1);
    // The fake still holds the transform of the destroyed object and would hand it out again at
    // the next search.
    g->answer = nullptr;
    EXPECT_EQ(g->Get(), nullptr);
    EXPECT_EQ(g->searches, 5);
}

TEST_F(Getters, InputTransformGetterHandsTheInputThrough) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    auto* g = Make("Host")->AddComponent<EchoInputGetter>();
    EXPECT_EQ(g->Get(a->transform), a->transform);
    EXPECT_EQ(g->Get(b->transform), a->transform);  // cached while active
    // ReGet ignores the cached A although it is active, and searches with the new input.
    EXPECT_EQ(g->ReGet(b->transform), b->transform);
    // One search for the first Get and one for ReGet; the Get with B ran none.
    EXPECT_EQ(g->searches, 2);
}

TEST_F(Getters, SceneAndPlayerTransformGetters) {
    GameObject* spot = Make("Spot");
    auto* scenic = Make("Host")->AddComponent<SceneTransformGetter>();
    // An unset link is a valid state that answers null.
    EXPECT_EQ(scenic->Get(), nullptr);
    scenic->_transform = spot->transform;
    EXPECT_EQ(scenic->Get(), spot->transform);

    auto* player = Make("Host2")->AddComponent<PlayerTransformGetter>();
    // The instance is shared by the whole test program, so it is kept here and restored at the
    // end.
    PlayerController* saved = PlayerController::instance;
    PlayerController::instance = nullptr;
    EXPECT_EQ(player->Get(), nullptr);
    EXPECT_EQ(player->Get(), nullptr);
    EXPECT_EQ(CountLogged(logs, "Can't find player"), 1);  // once, not at every ask
    GameObject* tank = Make("Player");
    PlayerController::instance = tank->AddComponent<PlayerController>();
    // The earlier null was not kept as an answer: once a player exists, the next ask finds it.
    EXPECT_EQ(player->Get(), tank->transform);
    PlayerController::instance = saved;
}

// The base class can be added as a component by itself; asking it gives null rather than an error.
TEST_F(Getters, Rigidbody2DGetterBaseAnswersNone) {
    auto* g = Make("Host")->AddComponent<Rigidbody2DGetter>();
    EXPECT_EQ(g->Get(), nullptr);
}

TEST_F(Getters, DirectionGetters) {
    // Turned by 90 degrees, the gun's x axis (1, 0) becomes (0, 1), which is the direction
    // expected below. The comparison is approximate because the float cosine of 90 degrees is not
    // exactly zero.
    GameObject* gun = Make("Gun", {1, 1, 0}, 90);
    auto* along = gun->AddComponent<AsTransformDirectionGetter>();
    along->_transform = gun->transform;
    Vector2 d = along->Get();
    EXPECT_NEAR(d.x, 0, 1e-5);
    EXPECT_NEAR(d.y, 1, 1e-5);

    GameObject* target = Make("Target", {4, 5, 0});
    auto* to = gun->AddComponent<ToTargetDirectionGetter>();
    to->objectTransform = gun->transform;
    to->target = target->transform;
    // Target minus gun: (4, 5) - (1, 1) = (3, 4), with its length of 5 kept.
    EXPECT_EQ(to->Get(), Vector2(3, 4));  // not normalised
    auto* byGetter = gun->AddComponent<CountingGetter>();
    byGetter->answer = Make("Other", {1, -1, 0})->transform;
    to->targetTransformGetter = byGetter;
    // The literal target stays set, so the next result shows that the getter wins over it: (1, -1)
    // - (1, 1) = (0, -2).
    to->byGetter = true;
    EXPECT_EQ(to->Get(), Vector2(0, -2));
}

TEST_F(Getters, MissingTargetLogsOnceUntilFoundAgain) {
    GameObject* gun = Make("Gun");
    auto* to = gun->AddComponent<ToTargetDirectionGetter>();
    to->objectTransform = gun->transform;
    // A missing target gives the zero vector at each ask, while the message is written at the
    // first one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(to->Get(), Vector2(0, 0));
    EXPECT_EQ(CountLogged(logs, "Can't find target in Gun (ToTargetDirectionGetter)"), 1);
    to->target = Make("T", {1, 0, 0})->transform;
    // Finding a target also re-arms the message, which the loss below relies on.
    EXPECT_EQ(to->Get(), Vector2(1, 0));
    to->target = nullptr;
    to->Get();
    // The log was not cleared, so this is the first message plus one for the second loss.
    EXPECT_EQ(CountLogged(logs, "Can't find target"), 2);

    auto* along = gun->AddComponent<AsTransformDirectionGetter>();
    EXPECT_EQ(along->Get(), Vector2(0, 0));
    EXPECT_TRUE(Logged("Can't find _transform"));
}

// The square limits x and y separately, so a corner can have a length of about 1.41; the disc
// limits the length itself. The small tolerances on the disc allow for float rounding.
TEST_F(Getters, RandomDirectionsStayInTheirShapes) {
    GameObject* host = Make("Host");
    auto* square = host->AddComponent<RandomDirectionGetter>();
    auto* disc = host->AddComponent<CircularRandomDirectionGetter>();
    std::set<float> xs;
    for (int i = 0; i < 200; ++i) {
        Vector2 s = square->Get();
        EXPECT_LE(std::fabs(s.x), 1.f);
        EXPECT_LE(std::fabs(s.y), 1.f);
        EXPECT_LE(disc->Get().magnitude(), 1.f + 1e-5f);
        xs.insert(s.x);
    }
    // Many different values show a draw spread over the range rather than a choice among a few
    // fixed directions.
    EXPECT_GT(xs.size(), 150u);
    square->customMagnitude = disc->customMagnitude = true;
    // With customMagnitude set, this value replaces 1 as the half side of the square and the
    // radius of the disc.
    square->magnitude = disc->magnitude = 3;
    bool beyondOne = false;
    for (int i = 0; i < 200; ++i) {
        Vector2 s = square->Get();
        EXPECT_LE(std::fabs(s.x), 3.f);
        float r = disc->Get().magnitude();
        EXPECT_LE(r, 3.f + 1e-4f);
        // The upper bound alone would also hold if the disc ignored its magnitude, so at least one
        // draw must lie well outside the unit disc.
        beyondOne |= r > 1.5f;
    }
    EXPECT_TRUE(beyondOne);
}

TEST_F(Getters, TouchGettersReadTheFirstTouchAndLogWithoutOne) {
    GameObject* cam = Make("Camera");
    cam->tag = "MainCamera";
    // Touches are injected in pixels and the getter answers in world units, so the scene needs a
    // camera for the conversion.
    cam->AddComponent<Camera>();
    GameObject* tank = Make("Tank", {0, -8, 0});
    auto* touch = tank->AddComponent<TouchPositionGetter>();
    // No touch has been seen yet, so there is no last position to fall back on and the answer is
    // zero.
    EXPECT_EQ(touch->Get(), Vector2(0, 0));
    EXPECT_TRUE(Logged("Can't find touch"));

    // The top-right corner of the view is the play zone's corner.
    Input::InjectTouch(0, TouchPhase::Began,
                       {float(Camera::kDefaultPixelWidth), float(Camera::kDefaultPixelHeight)});
    Input::Step();
    Vector2 p = touch->Get();
    EXPECT_NEAR(p.x, 5.625f, 1e-3);
    EXPECT_NEAR(p.y, 10.f, 1e-3);

    auto* dir = tank->AddComponent<ToTouchDirectionGetter>();
    dir->objectTransform = tank->transform;
    dir->touchPositionGetter = touch;
    Vector2 d = dir->Get();
    // Touch minus tank: (5.625, 10) - (0, -8) = (5.625, 18).
    EXPECT_NEAR(d.x, 5.625f, 1e-3);
    EXPECT_NEAR(d.y, 18.f, 1e-3);
    auto* aim = tank->AddComponent<ToTouchQuaternionGetter>();
    aim->toTouchDirectionGetter = dir;
    // The factor turns radians into degrees; the angle of (5.625, 18) is about 72.6 degrees.
    EXPECT_NEAR(aim->Get().z(), std::atan2(18.f, 5.625f) * 57.29578f, 1e-3);

    // Lifted: the last position seen, logged again since the touch was found in between.
    Input::InjectTouch(0, TouchPhase::Ended, {0, 0});
    Input::Step();
    Input::Step();
    ASSERT_EQ(Input::touchCount(), 0);
    // The same message was logged at the start of the test and would satisfy the check below.
    logs.clear();
    Vector2 last = touch->Get();
    EXPECT_NEAR(last.x, 5.625f, 1e-3);
    EXPECT_TRUE(Logged("Can't find touch"));
}

TEST_F(Getters, JoystickGetterAddsTheInputAxes) {
    GameObject* host = Make("Tank");
    auto* getter = host->AddComponent<JoystickDirectionGetter>();
    Input::InjectStick({0.6f, -1.f});  // a gamepad
    Input::Step();
    Vector2 axes = getter->Get();
    // The bounds are loose because the axis need not equal the raw stick value; the exact check
    // compares with the input axes themselves.
    EXPECT_GT(axes.x, 0.3f);
    EXPECT_LT(axes.y, -0.5f);
    EXPECT_EQ(axes, Vector2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")));
    // The missing joystick is reported, yet the axes were still delivered.
    EXPECT_TRUE(Logged("Can't find joystick"));
    // A stick nobody holds adds nothing.
    getter->joystick = host->AddComponent<Joystick>();
    EXPECT_EQ(getter->Get(), axes);
    Input::Reset();
}

TEST_F(Getters, WheelSpinFollowsTankAndBackgroundAndStopsWhenPaused) {
    GameObject* tank = Make("Tank");
    auto* rb = tank->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    auto* bg = Make("Backgrounds")->AddComponent<BackgroundsController>();
    auto* bgGetter = tank->AddComponent<FixedBackgroundsGetter>();
    bgGetter->answer = bg;
    auto* wheel = tank->AddComponent<WheelRotateFloatGetter>();
    wheel->rigidbody = rb;
    wheel->backgroundControllerGetter = bgGetter;
    // The expected values follow -4.8 * (vx + bgSpeed) * timeScale, with the time scale left out
    // when overrides is set. For vx 2 and bgSpeed 1 that gives -14.4 at full speed, -7.2 at time
    // scale 0.5 and 0 when paused. A tank moving at -1 over a background at 1 cancels out to 0.
    struct Case {
        float vx, bgSpeed, timeScale;
        bool overrides;
        float expected;
    };
    const Case cases[] = {
        {0, 0, 1, false, 0},     {2, 0, 1, false, -9.6f}, {0, 1, 1, false, -4.8f}, {-1, 1, 1, false, 0},
        {-2, 0, 1, false, 9.6f}, {2, 1, 0, false, 0},     {2, 1, 0, true, -14.4f}, {2, 1, 0.5f, false, -7.2f},
    };
    for (const Case& c : cases) {
        rb->SetVelocity({c.vx, 0});
        bg->speed = c.bgSpeed;
        Time::SetTimeScale(c.timeScale);
        wheel->overridesTimeScale = c.overrides;
        EXPECT_NEAR(wheel->Get(), c.expected, 1e-4) << c.vx << " " << c.bgSpeed << " " << c.timeScale;
    }
    // The last row left the global scale at 0.5, which would leak into later tests.
    Time::SetTimeScale(1);
    // Missing links count as standing still.
    wheel->rigidbody = nullptr;
    bgGetter->answer = nullptr;
    EXPECT_EQ(wheel->Get(), 0.f);
    EXPECT_TRUE(Logged("Can't find rigidbody"));
    EXPECT_TRUE(Logged("Can't find backgrounds controller"));
}

TEST_F(Getters, BackgroundsGettersReadTheGameController) {
    auto* plain = Make("A")->AddComponent<BackgroundsControllerGetter>();
    auto* kept = Make("B")->AddComponent<GameBackgroundsControllerGetter>();
    BaseGameController* saved = BaseGameController::instance;
    BaseGameController::instance = nullptr;
    EXPECT_EQ(plain->Get(), nullptr);
    // Nothing in this test assigns the instance, so the controller registers itself when added;
    // the getters reach it through that instance.
    auto* game = Make("Game")->AddComponent<GameController>();
    auto* first = Make("Bg1")->AddComponent<BackgroundsController>();
    auto* second = Make("Bg2")->AddComponent<BackgroundsController>();
    game->backgroundController = first;
    EXPECT_EQ(plain->Get(), first);
    EXPECT_EQ(kept->Get(), first);
    game->backgroundController = second;
    // The plain getter reads the game controller again at each call, so it follows the
    // replacement.
    EXPECT_EQ(plain->Get(), second);
    EXPECT_EQ(kept->Get(), first);  // cached after the first call
    // The controller added here belongs to this test's scene and must not stay behind as the
    // global instance.
    BaseGameController::instance = saved;
}

TEST_F(Getters, QuaternionGetters) {
    GameObject* turret = Make("Turret", {0, 0, 0}, 33);
    auto* toTarget = turret->AddComponent<ToTargetQuaternionGetter>();
    toTarget->objectTransform = turret->transform;
    // No target getter, or one that finds nothing: the turret's own rotation, so it holds still.
    EXPECT_FLOAT_EQ(toTarget->Get().z(), 33.f);
    auto* finder = turret->AddComponent<CountingGetter>();
    toTarget->targetTransformGetter = finder;
    EXPECT_FLOAT_EQ(toTarget->Get().z(), 33.f);
    finder->answer = Make("Enemy", {-1, 1, 0})->transform;
    toTarget->ReGetTransform();
    // From the origin to (-1, 1) the angle is atan2(1, -1) = 135 degrees.
    EXPECT_FLOAT_EQ(toTarget->Get().z(), 135.f);

    auto* angle = turret->AddComponent<AngleQuaternionGetter>();
    angle->angle = 40;
    EXPECT_FLOAT_EQ(angle->Get().z(), 40.f);
    angle->byGetter = true;  // no getter: logged, the literal angle holds
    EXPECT_FLOAT_EQ(angle->Get().z(), 40.f);
    EXPECT_TRUE(Logged("Can't find floatGetter"));
    auto* f = turret->AddComponent<SimpleFloatGetter>();
    f->value = -15;
    angle->floatGetter = f;
    // byGetter is still set from above, so linking the getter is enough to replace the literal 40.
    EXPECT_FLOAT_EQ(angle->Get().z(), -15.f);

    auto* vel = turret->AddComponent<AsVelocityQuaternionGetter>();
    // Without a body the answer is the default rotation, not the turret's own 33 degrees as with a
    // missing target.
    EXPECT_EQ(vel->Get(), Rotation());
    EXPECT_TRUE(Logged("Can't find rb"));
    auto* rb = turret->AddComponent<Rigidbody2D>();
    rb->SetVelocity({0, -2});
    vel->rb = rb;
    // The angle is signed: straight down reads as -90, not 270.
    EXPECT_FLOAT_EQ(vel->Get().z(), -90.f);

    // The base classes can be added as they are and answer the default value of their type.
    EXPECT_EQ(turret->AddComponent<BaseQuaternionGetter>()->Get(), Rotation());
    EXPECT_EQ(turret->AddComponent<BaseDirectionGetter>()->Get(), Vector2());
    EXPECT_EQ(turret->AddComponent<BaseFloatGetter>()->Get(), 0.f);
}

// The order of precedence is a linked getter with byGetter set, then the random range, then the
// literal.
TEST_F(Getters, MyFloatSources) {
    auto* getter = Make("Host")->AddComponent<SimpleFloatGetter>();
    getter->value = 7;
    struct Case {
        bool random, byGetter, withGetter;
        // Inclusive bounds; equal ones pin the result to a single value.
        float lo, hi;
    };
    // With byGetter set but no getter the random or literal value is used.
    const Case cases[] = {
        {false, false, false, 2, 2}, {true, false, false, 2, 5}, {false, true, true, 7, 7},
        {true, true, true, 7, 7},    {true, true, false, 2, 5},  {false, true, false, 2, 2},
    };
    for (const Case& c : cases) {
        MyFloat f;
        f._float = 2;
        f._floatMax = 5;
        f.random = c.random;
        f.byGetter = c.byGetter;
        if (c.withGetter) f.getter = getter;
        std::set<float> seen;
        for (int i = 0; i < 20; ++i) {
            float v = f.value();
            EXPECT_GE(v, c.lo);
            EXPECT_LE(v, c.hi);
            seen.insert(v);
        }
        // Values may vary just where the random range is really used. Testing withGetter is enough
        // here because the rows that link a getter also set byGetter.
        EXPECT_EQ(seen.size() > 1, c.random && !c.withGetter) << c.random << c.byGetter << c.withGetter;
    }
    MyFloat f;
    f.SetGetter(getter);
    // SetGetter switches byGetter along with the link, and a null getter switches it off again, so
    // the literal counts once more.
    EXPECT_TRUE(f.byGetter);
    EXPECT_EQ(f.value(), 7.f);
    f.SetGetter(nullptr);
    EXPECT_FALSE(f.byGetter);
    f.SetValue(3);
    EXPECT_EQ(f.value(), 3.f);
}

TEST_F(Getters, MyDirectionAndMyQuaternion) {
    MyDirection d;
    d.SetValue3({1, 2, 9});
    EXPECT_EQ(d.value(), Vector2(1, 2));
    // The third component is dropped on storing: 9 comes back as 0.
    EXPECT_EQ(d.value3(), Vector3(1, 2, 0));
    auto* rnd = Make("Host")->AddComponent<RandomDirectionGetter>();
    d.SetGetter(rnd);
    // This cannot fail by chance: the getter keeps y within -1 and 1, so 2 is out of its reach.
    EXPECT_NE(d.value(), Vector2(1, 2));

    MyQuaternion q;
    q._angle = 10;
    q._angleMax = 20;
    EXPECT_FLOAT_EQ(q.value().z(), 10.f);
    q.random = true;
    std::set<float> seen;
    for (int i = 0; i < 20; ++i) {
        float a = q.value().z();
        EXPECT_GE(a, 10.f);
        EXPECT_LE(a, 20.f);
        seen.insert(a);
    }
    EXPECT_GT(seen.size(), 1u);
    // While random is set, the value is drawn from the range instead of read from the literal.
    q.random = false;
    q.SetValue(Rotation::Euler(5, 6, 77));
    // Just the z angle is kept: Euler(5, 6, 77) is stored as 77, and the tilt about x and y is
    // lost.
    EXPECT_FLOAT_EQ(q._angle, 77.f);
    EXPECT_EQ(q.value(), Rotation::AboutZ(77));
}

TEST_F(Getters, MyTransformValueAndCoolValidate) {
    GameObject* literal = Make("Literal");
    GameObject* found = Make("Found");
    auto* getter = Make("Host")->AddComponent<CountingGetter>();
    getter->answer = found->transform;
    struct Case {
        // cannotGive is the expected CoolValidate result: true means the selected source is
        // missing. A getter that is linked while byGetter is off does not count, as the last row
        // shows.
        bool byGetter, withGetter, withLiteral, cannotGive;
    };
    const Case cases[] = {
        {true, false, true, true},   {true, true, false, false}, {false, false, false, true},
        {false, false, true, false}, {false, true, false, true},
    };
    for (const Case& c : cases) {
        MyTransform t;
        t.byGetter = c.byGetter;
        if (c.withGetter) t.getter = getter;
        if (c.withLiteral) t._transform = literal->transform;
        EXPECT_EQ(t.CoolValidate(), c.cannotGive) << c.byGetter << c.withGetter << c.withLiteral;
        // Validation is stricter than value(). In the first row byGetter is set without a getter,
        // so CoolValidate reports it, yet value() still falls back to the literal transform.
        Transform* expected = c.byGetter && c.withGetter ? found->transform
                              : c.withLiteral            ? literal->transform
                                                         : nullptr;
        EXPECT_EQ(t.value(), expected);
    }
}
