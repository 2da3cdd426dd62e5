/*
 * Runs the small components that move, turn, launch and gate game objects, some called directly
 * and others driven by a TransformController. The controller activates its executor and then calls
 * Execute() each frame or each physics step, subject to an extra condition and the time scale.
 * Recording executors write to one shared journal, so the tests can check order as well as counts.
 * Fixed getters and conditions supply known inputs, and many tests also check that a missing link
 * is logged once and skipped instead of stopping the rest.
 */
#include <cmath>
#include <string>
#include <vector>

#include "BehaviourTestKit.h"
#include "components/BaseExecutor.h"
#include "components/ConditionSystem.h"
#include "components/Group.h"
#include "components/PositionExecutor.h"
#include "components/StartExecution.h"
#include "components/TransformController.h"
#include "components/TransformExecutors.h"
#include "components/ValueComponents.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/SceneFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/PlayerController.h"

namespace {
using behaviourtest::Journal;
using behaviourtest::RecordingExecutor;
using behaviourtest::StartProbe;

// Notes the calls a controller makes instead of moving anything. The journal must be set before
// the first call, since the pointer is used unchecked.
struct RecordingTransformExecutor : BaseTransformExecutor {
    Journal* journal = nullptr;
    void Execute() override { journal->lines.push_back("Execute"); }
    void ActivateExecute() override { journal->lines.push_back("Activate"); }
    void DeactivateExecute() override { journal->lines.push_back("Deactivate"); }
    void FastStopExecute() override { journal->lines.push_back("FastStop"); }
};

struct FixedCondition : BaseConditionSystem {
    bool answer = true;
    // Counts the questions, which lets a test tell a condition that was skipped from one that was
    // asked and answered.
    int asked = 0;
    bool Result() override {
        ++asked;
        return answer;
    }
};

struct FixedDirection : BaseDirectionGetter {
    // Returned exactly as set, at any length, so a test can see whether an executor normalises it.
    Vector2 answer;
    Vector2 Get() override { return answer; }
};

struct FixedRotation : BaseQuaternionGetter {
    float angle = 0;
    Rotation Get() override { return Rotation::AboutZ(angle); }
};

// Counts the physics steps its object sees.
struct StepCounter : MyBehaviour {
    int steps = 0;
    // The number of physics steps need not match the number of frames, so tests compare against
    // this count instead of computing one.
    void FixedUpdate() override { ++steps; }
};

int CountLogged(const std::vector<std::string>& logs, const std::string& text) {
    int n = 0;
    // Adds one for each log line that contains the text, however often the text occurs within that
    // line.
    for (auto& l : logs) n += l.find(text) != std::string::npos;
    return n;
}

float AngleBetween(float a, float b) {
    // Compares the short way round, so 315 and -45 count as equal, and 359.999 is close to 0.
    return std::fabs(Mathf::DeltaAngle(a, b));
}

class Executors : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // A fixed seed makes the random rotation tests repeat exactly. Input is reset too, because
        // its state is static and would carry over from an earlier test.
        Random::InitState(5);
        Input::Reset();
    }
    void TearDown() override {
        // Some tests end while still paused. The time scale is static, so it would freeze the
        // tests that follow if it were not put back.
        Time::SetTimeScale(1);
        SceneTest::TearDown();
    }
    RecordingExecutor* Recorder(GameObject* g, const std::string& id) {
        auto* e = g->AddComponent<RecordingExecutor>();
        e->journal = &journal;
        e->id = id;
        return e;
    }
    // A controller driving a recording executor on a fresh object.
    TransformController* Controller(bool fixed, RecordingTransformExecutor** executorOut = nullptr) {
        // Nothing has started when this returns: Start comes with the first frame, so a test can
        // still change the controller's settings and links before running one.
        GameObject* g = scene->CreateGameObject("Mover");
        auto* e = g->AddComponent<RecordingTransformExecutor>();
        e->journal = &journal;
        auto* c = g->AddComponent<TransformController>();
        c->transformExecutor = e;
        c->fixedUpdate = fixed;
        if (executorOut) *executorOut = e;
        return c;
    }
    // One journal for all recorders of a test, so the order of lines from different components can
    // be compared.
    Journal journal;
};
}  // namespace

// ---- TransformController ----

TEST_F(Executors, ControllerStartsWithItsExtraExecutorThenActivates) {
    TransformController* c = Controller(false);
    c->extraStartingExecutor = Recorder(c->gameObject, "extraStart");
    Frames(1);
    ASSERT_GE(journal.lines.size(), 2u);
    EXPECT_EQ(journal.lines[0], "extraStart");
    EXPECT_EQ(journal.lines[1], "Activate");
    EXPECT_TRUE(c->isActivating);
    Frames(3);
    EXPECT_EQ(journal.Count("extraStart"), 1);
    EXPECT_EQ(journal.Count("Activate"), 1);
    EXPECT_EQ(journal.Count("Execute"), 4);  // one per frame, the first frame included
}

TEST_F(Executors, ControllerThatDoesNotActivateAtStartWaitsForActivate) {
    TransformController* c = Controller(false);
    // Has to be set before the first frame, because the flag is read at Start.
    c->activateWhenStart = false;
    Frames(3);
    EXPECT_EQ(journal.Count("Execute"), 0);
    c->Activate();
    Frames(2);
    EXPECT_EQ(journal.Count("Execute"), 2);
    // FastStop stops the executor first, then deactivates it.
    journal.lines.clear();
    c->FastStop();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"FastStop", "Deactivate"}));
    EXPECT_FALSE(c->isActivating);
    Frames(2);
    EXPECT_EQ(journal.Count("Execute"), 0);
}

TEST_F(Executors, FixedControllerStepsOncePerPhysicsStep) {
    TransformController* c = Controller(true);
    auto* counter = c->gameObject->AddComponent<StepCounter>();
    Frames(60);
    // Guards the comparison below, which would also hold if neither side had run at all.
    ASSERT_GT(counter->steps, 40);
    // The controller's first step comes with its Start, in the same physics step as the counter's first.
    EXPECT_EQ(journal.Count("Execute"), counter->steps);
}

TEST_F(Executors, ExtraConditionGatesEachStep) {
    TransformController* c = Controller(false);
    auto* cond = c->gameObject->AddComponent<FixedCondition>();
    c->extraCondition = cond;
    cond->answer = false;
    Frames(3);
    EXPECT_EQ(journal.Count("Execute"), 0);
    // The gate is asked once per frame even while it refuses. A refusal skips only that step: the
    // controller stays active and resumes without a new Activate().
    EXPECT_EQ(cond->asked, 3);
    cond->answer = true;
    Frames(2);
    EXPECT_EQ(journal.Count("Execute"), 2);
}

TEST_F(Executors, PausedGameStopsControllersUnlessTheyOverrideTheTimeScale) {
    struct Case {
        bool fixed, overrideTimeScale;
        bool stepsWhilePaused;
    };
    // The engine takes no physics steps while paused, so only a per-frame controller can override.
    const Case cases[] = {
        {false, false, false},
        {false, true, true},
        {true, false, false},
        {true, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.fixed ? "fixed" : "frame") + (k.overrideTimeScale ? " override" : ""));
        journal.lines.clear();
        TransformController* c = Controller(k.fixed);
        c->overrideTimeScale = k.overrideTimeScale;
        Frames(3);
        Time::SetTimeScale(0);
        // Steps taken before the pause are dropped here, so what is counted afterwards happened
        // with the time scale at 0.
        journal.lines.clear();
        Frames(5);
        EXPECT_EQ(journal.Count("Execute") > 0, k.stepsWhilePaused);
        // StepCondition() follows the override flag alone. For the fixed controller with an
        // override it says yes, yet nothing executes, because no physics step comes to ask it.
        EXPECT_EQ(c->StepCondition(), k.overrideTimeScale);
        Time::SetTimeScale(1);
        scene->Destroy(c->gameObject);
        // Lets the removal happen before the next case, as two live controllers would write to the
        // same journal. Lines added in this frame are cleared at the top of the loop.
        Frames(1);
    }
}

TEST_F(Executors, OverridingVelocityExecutorSetsZeroVelocityWhilePaused) {
    GameObject* g = scene->CreateGameObject("Bullet");
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    auto* speed = g->AddComponent<Speed>();
    speed->speed = 4;
    auto* dir = g->AddComponent<FixedDirection>();
    dir->answer = {1, 0};
    auto* v = g->AddComponent<VelocityExecutor>();
    v->_rigidbody = rb;
    v->speedComponent = speed;
    v->directionGetter = dir;
    auto* c = g->AddComponent<TransformController>();
    c->transformExecutor = v;
    // Stepping per frame is essential here: a fixed controller gets no step during the pause and
    // could not set the velocity.
    c->fixedUpdate = false;
    c->overrideTimeScale = true;
    Frames(2);
    EXPECT_FLOAT_EQ(rb->velocity().x, 4);
    Time::SetTimeScale(0);
    Frames(1);
    // The override keeps the executor running, and the executor itself answers a zero time scale
    // with zero velocity, in place of the 4 it set before.
    EXPECT_EQ(rb->velocity(), Vector2(0, 0));
}

TEST_F(Executors, ControllerWithoutExecutorLogsOnceAndKeepsRunning) {
    GameObject* g = scene->CreateGameObject("Broken");
    auto* c = g->AddComponent<TransformController>();
    Frames(5);
    EXPECT_TRUE(c->isActivating);
    // Five frames pass with the executor missing, but the message appears once, not once per step.
    EXPECT_EQ(CountLogged(logs, "Can't find transformExecutor"), 1);
}

// ---- Movers and rotators ----

TEST_F(Executors, VelocityExecutorsDoNotNormaliseTheirDirection) {
    GameObject* g = scene->CreateGameObject("Mover");
    auto* rb = g->AddComponent<Rigidbody2D>();
    auto* speed = g->AddComponent<Speed>();
    speed->speed = 6;
    auto* dir = g->AddComponent<FixedDirection>();
    dir->answer = {0.3f, -0.4f};  // length 0.5
    auto* v = g->AddComponent<VelocityExecutor>();
    v->_rigidbody = rb;
    v->speedComponent = speed;
    v->directionGetter = dir;
    v->Execute();
    // The direction's length scales the speed: 6 x 0.5 = 3, and 6 x 0.3 = 1.8 along x. A
    // normalised direction would give 6.
    EXPECT_NEAR(rb->velocity().magnitude(), 3, 1e-5);
    EXPECT_NEAR(rb->velocity().x, 1.8f, 1e-5);

    auto* v2 = g->AddComponent<VelocityExecutor2>();
    v2->_rigidbody = rb;
    v2->speed._float = 6;
    v2->direction.SetGetter(dir);
    v2->Execute();
    EXPECT_NEAR(rb->velocity().magnitude(), 3, 1e-5);
    v2->FastStopExecute();
    EXPECT_EQ(rb->velocity(), Vector2(0, 0));
}

TEST_F(Executors, AddForceUsesTheGetterOnlyWhenAsked) {
    GameObject* g = scene->CreateGameObject("Pushed");
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    auto* dir = g->AddComponent<FixedDirection>();
    dir->answer = {0, 1};
    auto* getter = g->AddComponent<SimpleFloatGetter>();
    getter->value = 50;
    auto* f = g->AddComponent<AddForceExecutor>();
    f->_rigidbody = rb;
    f->directionGetter = dir;
    f->speed = 10;
    // The getter is linked from the start but byGetter is off, so the first run must use 10 and
    // ignore the 50.
    f->speedGetter = getter;
    auto* c = g->AddComponent<TransformController>();
    c->transformExecutor = f;
    auto* counter = g->AddComponent<StepCounter>();
    Frames(6);
    ASSERT_GT(counter->steps, 0);
    // Mass 1: each physics step adds force x step time to the velocity.
    EXPECT_NEAR(rb->velocity().y, 10 * Time::fixedDeltaTime() * counter->steps, 1e-3);
    c->FastStop();
    // The velocity has to be back at zero here, as the second run is measured from rest, with the
    // step counter reset to match.
    EXPECT_EQ(rb->velocity(), Vector2(0, 0));
    f->byGetter = true;
    counter->steps = 0;
    c->Activate();
    Frames(6);
    ASSERT_GT(counter->steps, 0);
    EXPECT_NEAR(rb->velocity().y, 50 * Time::fixedDeltaTime() * counter->steps, 1e-3);
}

TEST_F(Executors, StraightBulletIsLaunchedOnceAlongItsRotation) {
    GameObject* g = scene->CreateGameObject("Bullet");
    g->transform->localEulerAngles.z = 90;
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    // A non-zero drag is set so that the check for 0 below means something. The bullet is pushed
    // only once, and drag would keep slowing it with nothing to restore its speed.
    rb->SetDrag(3);
    auto* speed = g->AddComponent<Speed>();
    speed->speed = 12;
    auto* s = g->AddComponent<StraightBulletExecutor>();
    s->_rigidbody = rb;
    s->_transform = g->transform;
    s->speedComponent = speed;
    s->ActivateExecute();
    EXPECT_EQ(rb->drag(), 0);
    EXPECT_NEAR(rb->velocity().x, 0, 1e-5);
    // A rotation of 90 degrees points the launch along +y, so speed 12 becomes the velocity (0,
    // 12).
    EXPECT_NEAR(rb->velocity().y, 12, 1e-5);
    s->Execute();  // nothing per step
    EXPECT_NEAR(rb->velocity().y, 12, 1e-5);
    s->FastStopExecute();
    EXPECT_EQ(rb->velocity(), Vector2(0, 0));
}

TEST_F(Executors, AngleSpeedRotatorTurnsAtItsTunedRateWhateverTheFrameRate) {
    // `speed` is degrees per 0.02 s: 600 degrees a second, however long the physics step is.
    for (float frame : {1.f / 60.f, 1.f / 25.f}) {
        SCOPED_TRACE(frame);
        GameObject* g = scene->CreateGameObject("Rotor");
        auto* r = g->AddComponent<RotateByAngleSpeedExecutor>();
        r->objectTransform = g->transform;
        r->speed = 12;
        auto* c = g->AddComponent<TransformController>();
        c->transformExecutor = r;
        auto* counter = g->AddComponent<StepCounter>();
        // Frames of different lengths are passed in directly, which changes how many physics steps
        // fall into each.
        for (int i = 0; i < 20; ++i) scene->Frame(frame);
        ASSERT_GT(counter->steps, 5);
        // Scales the tuned 12 degrees to the real step length: with a step of 0.01 s it would be 6
        // degrees, taken twice as often.
        float perStep = 12.f * Time::fixedDeltaTime() / Time::tuningPhysicsStep;
        // The expected total may exceed a full turn, while the transform's angle wraps: 396
        // degrees has to match 36.
        EXPECT_LT(AngleBetween(g->transform->rotationZ(), perStep * float(counter->steps)), 1e-2);
        scene->Destroy(g);
        Frames(1);
    }
}

TEST_F(Executors, AngleSpeedRotatorReadsItsGetterAndCanStartAtRandom) {
    GameObject* g = scene->CreateGameObject("Rotor");
    auto* getter = g->AddComponent<SimpleFloatGetter>();
    getter->value = -7;
    auto* r = g->AddComponent<RotateByAngleSpeedExecutor>();
    r->objectTransform = g->transform;
    r->getAngleSpeedByAGetter = true;
    r->angleSpeedGetter = getter;
    r->randomStartRotation = true;
    r->ActivateExecute();
    float start = g->transform->rotationZ();
    EXPECT_GE(start, 0);
    EXPECT_LE(start, 360);
    r->Execute();
    // The getter's value is written into `speed` itself and replaces what was there.
    EXPECT_EQ(r->speed, -7);
    // A start angle of 3 would end at -4, which reads as 356; AngleBetween() treats the two as the
    // same.
    EXPECT_LT(AngleBetween(g->transform->rotationZ(), start - 7), 1e-3);
    // Paused: no turn even when stepped.
    Time::SetTimeScale(0);
    r->Execute();
    EXPECT_LT(AngleBetween(g->transform->rotationZ(), start - 7), 1e-3);
}

TEST_F(Executors, RotateTowardTurnsTheShortWayAndNeverOvershoots) {
    struct Case {
        // All in degrees; maxStep is the most that one Execute() may turn.
        float from, target, maxStep, expected;
    };
    const Case cases[] = {
        {350, 10, 5, 355},   // across 0, the short way
        {350, 10, 30, 10},   // within reach: lands exactly
        {10, 350, 5, 5},     // the other way round
        {0, 180, 200, 180},  // never past the target
        {90, 90, 5, 90},
    };
    GameObject* g = scene->CreateGameObject("Turret");
    auto* speed = g->AddComponent<Speed>();
    auto* target = g->AddComponent<FixedRotation>();
    auto* r = g->AddComponent<RotateTowardExecutor>();
    r->objectTransform = g->transform;
    r->speedComponent = speed;
    r->quaternionGetter = target;
    auto* rateGetter = g->AddComponent<SimpleFloatGetter>();
    // The second variant takes its rate from a float getter instead of a Speed component and must
    // give the same result in each case.
    auto* r2 = g->AddComponent<RotateTowardExecutor2>();
    r2->objectTransform = g->transform;
    r2->rotationSpeedGetter = rateGetter;
    r2->quaternionGetter = target;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.from) + " -> " + std::to_string(k.target));
        target->angle = k.target;
        speed->speed = k.maxStep;
        rateGetter->value = k.maxStep;
        g->transform->SetRotationZ(k.from);
        // From 350 to 10 the short way is +20. A step of 5 gives 355, while a step of 30 is cut to
        // 20 and lands on the target.
        r->Execute();
        EXPECT_LT(AngleBetween(g->transform->rotationZ(), k.expected), 1e-3);
        // The first executor has already turned the shared transform, so the start angle is set
        // again before the second one runs.
        g->transform->SetRotationZ(k.from);
        r2->Execute();
        EXPECT_LT(AngleBetween(g->transform->rotationZ(), k.expected), 1e-3);
    }
}

TEST_F(Executors, TargetPositionAndAbsoluteRotationFollowTheirGetters) {
    GameObject* follower = scene->CreateGameObject("Follower");
    GameObject* target = scene->CreateGameObject("Target");
    target->transform->localPosition = {2, 3, 0};
    auto* getter = follower->AddComponent<SceneTransformGetter>();
    getter->_transform = target->transform;
    auto* move = follower->AddComponent<TargetPositionExecutor>();
    move->objectTransform = follower->transform;
    move->Execute();  // no getter: holds still
    EXPECT_EQ(follower->transform->position(), Vector3(0, 0, 0));
    move->transformGetter = getter;
    move->Execute();
    EXPECT_EQ(follower->transform->position(), Vector3(2, 3, 0));
    // The target gone: the getter answers none and the follower stays where it was.
    scene->Destroy(target);
    // The frame completes the removal, so that the getter's link reads as empty in the next call.
    Frames(1);
    move->Execute();
    EXPECT_EQ(follower->transform->position(), Vector3(2, 3, 0));

    auto* rot = follower->AddComponent<FixedRotation>();
    rot->angle = 135;
    auto* abs = follower->AddComponent<AbsoluteRotationExecutor>();
    abs->objectTransform = follower->transform;
    abs->quaternionGetter = rot;
    // Takes on the whole angle in a single call, unlike the toward-rotators, which are limited per
    // step.
    abs->Execute();
    EXPECT_LT(AngleBetween(follower->transform->rotationZ(), 135), 1e-3);
}

TEST_F(Executors, MoversWithMissingLinksLogOnceAndDoNothing) {
    GameObject* g = scene->CreateGameObject("Broken");
    auto* v = g->AddComponent<VelocityExecutor>();
    auto* s = g->AddComponent<StraightBulletExecutor>();
    auto* r = g->AddComponent<RotateTowardExecutor>();
    auto* a = g->AddComponent<AddForceExecutor>();
    for (int i = 0; i < 3; ++i) {
        v->Execute();
        // This executor does its work on activation, so that is the call which has to find the
        // missing body.
        s->ActivateExecute();
        r->Execute();
        a->Execute();
    }
    // Each component remembers that it has already logged: three rounds over three components give
    // 3 lines, not 9.
    EXPECT_EQ(CountLogged(logs, "Can't find _rigidbody"), 3);  // velocity, bullet and force, once each
    EXPECT_EQ(CountLogged(logs, "Can't find objectTransform"), 1);
}

// ---- Other executors ----

TEST_F(Executors, MultiExecutorLogsAnEmptyEntryAndRunsTheRest) {
    GameObject* g = scene->CreateGameObject("Chain");
    auto* multi = g->AddComponent<MultiExecutor>();
    auto* gone = Recorder(g, "gone");
    multi->executors = {Recorder(g, "a"), nullptr, gone, Recorder(g, "b")};
    scene->Destroy(gone);  // a destroyed entry reads as empty too
    Frames(1);
    multi->Execute();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a", "b"}));
    // Two lines: one for the null entry and one for the destroyed recorder. Neither keeps "b",
    // which comes after them, from running.
    EXPECT_EQ(CountLogged(logs, "Null element: Chain"), 2);
}

TEST_F(Executors, RandomRotationAndRotateToPlayer) {
    GameObject* g = scene->CreateGameObject("Spinner");
    auto* rnd = g->AddComponent<RandomRotationExecutor>();
    rnd->objectTransform = g->transform;
    // The value -1 means no angle has been seen yet; it cannot clash with a real one, since those
    // lie between 0 and 360.
    float first = -1;
    bool changed = false;
    for (int i = 0; i < 10; ++i) {
        rnd->Execute();
        float z = g->transform->rotationZ();
        EXPECT_GE(z, 0);
        EXPECT_LE(z, 360);
        if (first >= 0 && z != first) changed = true;
        if (first < 0) first = z;
    }
    EXPECT_TRUE(changed);

    GameObject* gun = scene->CreateGameObject("EnemyGun");
    gun->transform->localPosition = {0, 5, 0};
    gun->transform->localEulerAngles.z = 33;
    auto* aim = gun->AddComponent<RotateToPlayerExecutor>();
    aim->Execute();  // no tank yet: logged, rotation kept
    EXPECT_TRUE(Logged("Can't find player"));
    EXPECT_LT(AngleBetween(gun->transform->rotationZ(), 33), 1e-3);

    GameObject* tank = scene->CreateGameObject("Player");
    tank->transform->localPosition = {5, 0, 0};
    tank->AddComponent<PlayerController>();  // registers itself
    // No frame is needed in between: adding the component is enough to make the instance available
    // to the aiming executor.
    ASSERT_NE(PlayerController::instance, nullptr);
    aim->Execute();
    // From the gun at (0, 5) to the tank at (5, 0) the direction is (5, -5), which is an angle of
    // -45 degrees.
    EXPECT_LT(AngleBetween(gun->transform->rotationZ(), -45), 1e-3);
    aim->maxRandomAngle = 10;
    for (int i = 0; i < 20; ++i) {
        aim->Execute();
        // The random offset may go up to 10 degrees either way from the exact aim; the extra 0.001
        // allows for float rounding.
        EXPECT_LE(AngleBetween(gun->transform->rotationZ(), -45), 10.001f);
    }
}

TEST_F(Executors, GroupShowsOnlyTheNamedEntry) {
    GameObject* holder = scene->CreateGameObject("Faces");
    auto* group = holder->AddComponent<Group>();
    std::vector<GameObject*> faces;
    for (const char* n : {"Happy", "Angry", "Sad"})
        faces.push_back(scene->CreateGameObject(n, holder->transform));
    // The null entry sits before the wanted one, so Show() has to step over it to reach "Angry".
    group->gameObjects = {faces[0], nullptr, faces[1], faces[2]};
    group->Show("Angry");
    EXPECT_FALSE(faces[0]->activeSelf());
    EXPECT_TRUE(faces[1]->activeSelf());
    EXPECT_FALSE(faces[2]->activeSelf());
    // A name that matches no entry hides them all, including the one shown before.
    group->Show("Nobody");
    for (GameObject* f : faces) EXPECT_FALSE(f->activeSelf());
}

TEST_F(Executors, AutorunStartExecutionHandsTheOwnerToItsScript) {
    GameObject* bullet = scene->CreateGameObject("Bullet");
    GameObject* boss = scene->CreateGameObject("Boss");
    auto* probe = bullet->AddComponent<StartProbe>();
    auto* start = bullet->AddComponent<AutorunStartExecution>();
    BaseStartExecution* asBase = start;
    asBase->Execute(boss);  // no script yet
    EXPECT_TRUE(Logged("Can't find script"));
    start->script = probe;
    asBase->Execute(boss);
    // The earlier call without a script only logged, so the probe has seen exactly one call.
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(probe->owner, boss);
}

TEST_F(Executors, MultiPositionExecutorRunsEveryEntryAtThePosition) {
    struct At : BasePositionExecutor {
        std::vector<Vector3>* seen = nullptr;
        void Execute(Vector3 p) override { seen->push_back(p); }
    };
    std::vector<Vector3> seen;
    GameObject* g = scene->CreateGameObject("Sparks");
    auto* a = g->AddComponent<At>();
    a->seen = &seen;
    auto* multi = g->AddComponent<MultiPositionExecutor>();
    // The same executor is listed twice and runs twice, as entries are not merged; the null
    // between them is logged and passed over.
    multi->executors = {a, nullptr, a};
    multi->Execute({1, 2, 0});
    EXPECT_EQ(seen, (std::vector<Vector3>{{1, 2, 0}, {1, 2, 0}}));
    EXPECT_TRUE(Logged("Null element: Sparks"));
}

// ---- Conditions ----

TEST_F(Executors, MultiConditionIsAnAndThatStopsAtTheFirstNo) {
    GameObject* g = scene->CreateGameObject("Gate");
    auto* multi = g->AddComponent<MultiConditionSystem>();
    EXPECT_TRUE(multi->Result());  // empty: yes
    auto* yes = g->AddComponent<FixedCondition>();
    auto* no = g->AddComponent<FixedCondition>();
    no->answer = false;
    auto* never = g->AddComponent<FixedCondition>();
    // The null entry is skipped and does not count as a no; otherwise the second Result() below
    // could not be true.
    multi->conditions = {yes, nullptr, no, never};
    EXPECT_FALSE(multi->Result());
    EXPECT_EQ(yes->asked, 1);
    EXPECT_EQ(no->asked, 1);
    // Order matters: once `no` has refused, later conditions are not asked, so anything they do as
    // a side effect does not happen either.
    EXPECT_EQ(never->asked, 0);
    no->answer = true;
    EXPECT_TRUE(multi->Result());
    EXPECT_EQ(never->asked, 1);
    EXPECT_EQ(CountLogged(logs, "Null element: Gate"), 1);  // once, though asked twice
}

// A touch that is cancelled, or that vanishes, never reads as held afterwards.
TEST_F(Executors, TouchConditionFollowsTheFirstTouchsBeginEndAndCancel) {
    // Hooks input into the scene's frames. An injected touch is seen by the condition in the frame
    // that follows it, which is why each injection comes before a Frames() call.
    Input::Install(*scene);
    GameObject* g = scene->CreateGameObject("Touch");
    auto* touch = g->AddComponent<IsTouchingConditionSystem>();
    Frames(1);
    EXPECT_FALSE(touch->Result());
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Frames(1);
    EXPECT_TRUE(touch->Result());
    Input::InjectTouch(0, TouchPhase::Moved, {120, 100});
    Frames(3);  // moving and stationary leave it set
    EXPECT_TRUE(touch->Result());
    Input::InjectTouch(0, TouchPhase::Ended, {120, 100});
    Frames(1);
    EXPECT_FALSE(touch->Result());
    Frames(2);
    EXPECT_FALSE(touch->Result());
    // Sets the held state by hand, without a touch behind it. It answers yes at once but lasts
    // only until the next frame finds no touch.
    touch->ManualOnTouchDown();
    EXPECT_TRUE(touch->Result());
    Frames(1);  // no touch remains: cleared
    EXPECT_FALSE(touch->Result());
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Frames(1);
    EXPECT_TRUE(touch->Result());
    Input::InjectTouch(0, TouchPhase::Canceled, {100, 100});
    Frames(1);
    EXPECT_FALSE(touch->Result());
    Frames(2);
    EXPECT_FALSE(touch->Result());
}

TEST_F(Executors, JoystickConditionWithoutAJoystickAnswersNo) {
    GameObject* g = scene->CreateGameObject("Stick");
    auto* cond = g->AddComponent<JoystickConditionSystem>();
    EXPECT_FALSE(cond->Result());
    // Asked twice to show that the answer stays no and the message is not repeated.
    EXPECT_FALSE(cond->Result());
    EXPECT_EQ(CountLogged(logs, "Can't find joystick"), 1);
}

TEST_F(Executors, SetMaxHealthCopiesTheHealth) {
    GameObject* g = scene->CreateGameObject("Boss");
    auto* h = g->AddComponent<Health>();
    auto* m = g->AddComponent<MaxHealth>();
    auto* set = g->AddComponent<SetMaxHealthExecutor>();
    set->health = h;
    set->Execute();  // no max health linked yet
    EXPECT_TRUE(Logged("Can't find maxHealth"));
    set->maxHealth = m;
    // Changed after linking, so the 250 expected below shows that the value is read at Execute()
    // time.
    h->health = 250;
    set->Execute();
    EXPECT_EQ(m->maxHealth, 250);
}
