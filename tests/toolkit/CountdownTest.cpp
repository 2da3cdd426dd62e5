/*
 * Drives countdowns frame by frame and checks when they tick, complete, restart and disappear. The
 * fixture makes a frame and a physics step equally long at 1/8 s, so an expected result can be
 * worked out as a number of frames. Countdowns are components on a host object, while their
 * callbacks belong to an owner component that can be destroyed separately. Completion and removal
 * are two moments: a callback runs during a tick, but the component goes only at the end of the
 * step, so many tests run one more frame before they count what is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BaseGameController.h"
#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "toolkit/Countdown.h"
#include "toolkit/CountdownGroup.h"
#include "toolkit/Countdowns.h"
#include "toolkit/FlashCountdown.h"

namespace {
// Has no behaviour of its own. It lets a test destroy the owner of the callbacks while the host
// and its countdowns live on.
struct Owner : Component {};

// Frames of 1/8 s keep every sum of times exact in binary.
constexpr float kFrame = 0.125f;
}  // namespace

class CountdownTest : public SceneTest {
protected:
    // With the physics step as long as the frame, timers in the physics step and in the frame tick
    // equally often, and a frame count holds for both.
    void SetUp() override {
        SceneTest::SetUp();
        Time::SetFixedDeltaTime(kFrame);  // one simulation step per frame
        host = scene->CreateGameObject("host");
        owner = host->AddComponent<Owner>();
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) scene->Frame(kFrame);
    }
    // Counts a countdown until it is really removed, so one that completed or was killed in the
    // current frame may still be included.
    int CountdownsOn(GameObject* g) const { return int(g->GetComponents<Countdown>().size()); }

    GameObject* host = nullptr;
    Owner* owner = nullptr;
};

TEST_F(CountdownTest, ZeroDurationCompletesOnItsFirstTickWithTheSmoothAtOne) {
    std::vector<float> values;
    int completions = 0;
    // Creating it applies no value: the first call comes with the first tick, where a length of
    // zero counts as finished and gives the end value 10 directly.
    Countdown* c = Countdowns::Float(
        owner, [&](float v) { values.push_back(v); }, 0, 10, 0);
    c->SetCompleteFunction([&] { ++completions; });
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(values, std::vector<float>{10});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CountdownsOn(host), 0);  // removed at the end of that frame
}

TEST_F(CountdownTest, StartDelayEndsOnATickThatAlreadyCountsTheDurationDown) {
    std::vector<float> values;
    // The frame number is declared outside the loop so that the callback can note the frame in
    // which it ran.
    int completedAtFrame = 0, frame = 0;
    Countdowns::Float(
        owner, [&](float v) { values.push_back(v); }, 0, 1, 0.5f)
        ->SetEasing(Easing::_0_Linear)
        ->SetDelay(0.25f)
        ->SetCompleteFunction([&] { completedAtFrame = frame; });
    for (frame = 1; frame <= 8; ++frame) {
        Step();
        if (frame == 1) {
            EXPECT_TRUE(values.empty());  // nothing before the delay has ended
        }
    }
    // Frame 2 ends the delay and already counts 1/8 s of the duration: 0.25 + 0.5 is reached on frame 6,
    // but the countdown completes on frame 5.
    EXPECT_EQ(completedAtFrame, 5);
    // Each tick is 0.125 of 0.5 s, a quarter of the way, so frames 2 to 5 give these four values.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
}

TEST_F(CountdownTest, PercentAtTheEnds) {
    Countdown* c = Countdown::New(host, 2);
    struct Case {
        float countdown, initial, expected;
    };
    // The percent is the part already run: 1.5 left of 2 gives 1 - 0.75 = 0.25. More time left
    // than the full length (3 of 2) is held at 0. A length of zero cannot be divided by, so it
    // gives 1 with nothing left and 0 otherwise.
    for (Case k :
         std::vector<Case>{{2, 2, 0}, {0, 2, 1}, {1.5f, 2, 0.25f}, {3, 2, 0}, {0, 0, 1}, {1, 0, 0}}) {
        c->countdown = k.countdown;
        c->initialCountdown = k.initial;
        EXPECT_FLOAT_EQ(c->percent(), k.expected) << k.countdown << " of " << k.initial;
    }
    // While paused a tick takes no time, so a fresh countdown hands its smooth exactly 0.
    std::vector<float> values;
    Countdowns::Lerp(
        owner, [&](float l) { values.push_back(l); }, 1);
    Time::SetTimeScale(0);
    Step();
    EXPECT_EQ(values, std::vector<float>{0});
}

TEST_F(CountdownTest, IsReadyAndRestartIsTheCooldownIdiom) {
    // Ready at once without a first wait. Each call that answers true also starts the next 0.25 s,
    // which is why an immediate second call is refused.
    Countdown* c = Countdown::New(host, 0.25f)->ReadyAtStart();
    EXPECT_TRUE(c->IsReadyAndRestart());
    EXPECT_FALSE(c->IsReadyAndRestart());
    Step();
    EXPECT_FALSE(c->IsReadyAndRestart());
    Step();  // 0.25 s: completed and kept
    EXPECT_EQ(CountdownsOn(host), 1);
    EXPECT_TRUE(c->IsReadyAndRestart());
    // Paused with time left is not ready.
    Step();
    // Half of the 0.25 s is left here. Being inactive is not enough to be ready, so a paused
    // cooldown cannot be used early.
    c->Deactivate();
    EXPECT_FALSE(c->IsReadyAndRestart());
    c->Activate();
    Step();
    EXPECT_TRUE(c->IsReadyAndRestart());
}

TEST_F(CountdownTest, AutoRestartWithDestroyOnCompleteRestartsAndIsStillRemoved) {
    int completions = 0;
    Countdown* c = Countdowns::Function(
        owner, [&] { ++completions; }, 0.25f);
    // Turning auto restart on leaves destroyOnComplete off, while turning destroyOnComplete on
    // later does not touch autoRestart. To have both, the calls must come in this order.
    c->SetAutoRestart(true);
    EXPECT_FALSE(c->destroyOnComplete);
    Step(2);
    Step(2);
    EXPECT_EQ(completions, 2);  // periodic
    c->SetDestroyOnComplete(true);
    EXPECT_TRUE(c->autoRestart);
    // The reference turns false once the countdown is removed, so it can still be tested when the
    // plain pointer may no longer be used.
    Ref<Countdown> ref(c);
    Step();
    EXPECT_TRUE(ref);
    Step();
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(ref);  // restarted, then removed at the end of that frame
}

TEST_F(CountdownTest, RemovalWaitsForTheEndOfTheStepSoLaterHooksStillRun) {
    int completions = 0, frameTicks = 0;
    // A zero-length physics-step timer that restarts itself completes in the physics step; the removal it
    // asked for waits for the end of the simulation step, so a frame timer on the same host still ticks.
    auto* c = Countdowns::Velocity(host->AddComponent<Rigidbody2D>(), {0, 0, 0}, 0);
    // Restarting with a length of zero, it would complete again in each physics step. That the
    // count is still 1 after the second Step shows that it was really removed.
    c->SetCompleteFunction([&] { ++completions; })->SetAutoRestart(true)->SetDestroyOnComplete(true);
    Countdowns::Function(
        owner, [&] { ++frameTicks; }, 0)
        ->SetAutoRestart(true)
        ->SetDestroyOnComplete(false);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(frameTicks, 1);
    EXPECT_EQ(CountdownsOn(host), 1);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(frameTicks, 2);
}

TEST_F(CountdownTest, CompleteTwiceOnAKeptCountdownRunsTheCallbackTwice) {
    int completions = 0;
    std::vector<float> values;
    Countdown* c = Countdowns::Lerp(
        owner, [&](float l) { values.push_back(l); }, 1);
    c->SetDestroyOnComplete(false)->SetCompleteFunction([&] { ++completions; });
    // Complete needs no frame: it hands the smooth 1, runs the callback and leaves the countdown
    // inactive at 0. It does so again on a finished countdown, as long as that one is kept.
    c->Complete();
    c->Complete();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(values, (std::vector<float>{1, 1}));
    EXPECT_FALSE(c->isActivate);
    EXPECT_EQ(c->countdown, 0);
    // Runs the callback alone, without asking for the countdown to be active or to have time left.
    c->ForceExecuteComplete();
    EXPECT_EQ(completions, 3);
}

TEST_F(CountdownTest, FlashEndsAfterItsWholeCycles) {
    struct Case {
        int times;
        int finishFrame;  // 0: never
    };
    // A cycle visits both list values for one frame each, so 3 cycles end on frame 6 and 1 on
    // frame 2. Zero or a negative number means no end, which the loop checks up to frame 12.
    for (Case k : std::vector<Case>{{3, 6}, {1, 2}, {0, 0}, {-2, 0}}) {
        SCOPED_TRACE("times " + std::to_string(k.times));
        std::vector<float> values;
        int completions = 0;
        FlashCountdown* f = Countdowns::FlashFloat(owner, [&](float v) { values.push_back(v); }, {0, 1});
        EXPECT_EQ(values, std::vector<float>{0});  // phase 0 applied at once
        f->SetDeltaTime(kFrame, true)->SetCanLoop(false)->SetTimes(k.times);
        f->SetCompleteFunction([&] { ++completions; });
        int finished = 0;
        for (int frame = 1; frame <= 12 && !finished; ++frame) {
            Step();
            if (f->flashFinished) finished = frame;
        }
        EXPECT_EQ(finished, k.finishFrame);
        EXPECT_EQ(completions, k.finishFrame ? 1 : 0);
        if (k.finishFrame) {
            EXPECT_FALSE(f->isActivate);
            EXPECT_EQ(values.back(), 0);  // the last phase brings the value back to the first element
            // One value from the creation plus one per frame: 3 cycles give 0, 1, 0, 1, 0, 1, 0,
            // seven in all.
            EXPECT_EQ(int(values.size()), 1 + k.finishFrame);
        }
        // An endless flash would go on into the next case. The Step completes the removal while
        // the local variables its callbacks refer to still exist.
        Countdowns::KillAll(owner);
        Step();
    }
}

TEST_F(CountdownTest, OverrideTimeScaleKeepsFrameTimersRunningWhilePaused) {
    int uiDone = 0, playDone = 0, stepDone = 0;
    Countdowns::Function(
        owner, [&] { ++uiDone; }, 0.25f)
        ->SetOverrideTimeScale(true);
    Countdowns::Function(
        owner, [&] { ++playDone; }, 0.25f);
    Countdowns::Velocity(host->AddComponent<Rigidbody2D>(), {1, 0, 0}, 0.25f)
        ->SetOverrideTimeScale(true)
        ->SetCompleteFunction([&] { ++stepDone; });
    // Time scale 0 stops the play timer, but the overriding one goes on with the real frame time.
    Time::SetTimeScale(0);
    Step(1);  // each step counts its real 1/8 s: 0.25 s is reached on the second
    EXPECT_EQ(uiDone, 0);
    Step(1);
    EXPECT_EQ(uiDone, 1);
    // 60 frames are 7.5 s of real time, far more than the 0.25 s both remaining timers would need.
    Step(60);
    EXPECT_EQ(playDone, 0);
    EXPECT_EQ(stepDone, 0);  // no physics steps while paused, whatever the flag says
    Time::SetTimeScale(1);
    Step(2);
    EXPECT_EQ(playDone, 1);
}

TEST_F(CountdownTest, KillAllRemovesTheObjectsOwnCountdownsOnly) {
    GameObject* child = scene->CreateGameObject("child", host->transform);
    Countdown::New(host, 1);
    Countdowns::Move(host->transform, {1, 1, 0}, 1);
    Countdowns::FlashScale(host->transform, std::vector<float>{1, 2});
    Countdown::New(child, 1);
    // Works on the object that carries the owner, so it also takes countdowns made without naming
    // the owner, such as the move and the flash, but not those on child objects. It returns the
    // owner so that a new countdown can be chained on.
    EXPECT_EQ(Countdowns::KillAll(owner), owner);
    Step();
    EXPECT_EQ(CountdownsOn(host), 0);
    EXPECT_EQ(CountdownsOn(child), 1);
}

TEST_F(CountdownTest, NegativeDurationsAndDelaysCountAsZero) {
    int completions = 0;
    Countdown* c = Countdowns::Function(
        owner, [&] { ++completions; }, -1);
    // Raised to zero when it is set, so the countdown is an ordinary zero-length one that
    // completes on the next tick.
    EXPECT_EQ(c->initialCountdown, 0);
    c->SetDelay(-5)->SetDestroyOnComplete(false);
    EXPECT_EQ(c->delayStart, 0);
    Step();
    EXPECT_EQ(completions, 1);
    c->RestartCountdown(-3);
    Step();
    EXPECT_EQ(completions, 2);
    // A countdown field written below zero directly still completes.
    c->RestartCountdown(1);
    // Writing the field directly goes past the setter's limit, so the tick itself has to treat
    // anything below zero as finished.
    c->countdown = -2;
    Step();
    EXPECT_EQ(completions, 3);
}

TEST_F(CountdownTest, AutoRestartRearmsTheDelayAndTheTickThatEndsItCountsForTheDuration) {
    std::vector<int> frames;
    int frame = 0;
    Countdowns::Function(
        owner, [&] { frames.push_back(frame); }, 0.25f)
        ->SetDelay(0.25f)
        ->SetAutoRestart(true);
    for (frame = 1; frame <= 12; ++frame) Step();
    // 0.25 s of delay and 0.25 s of duration at 1/8 s a tick: the delay ends on the 2nd tick of each
    // period, and that tick's 1/8 s already counts for the duration, so a period is 3 ticks, not 4.
    EXPECT_EQ(frames, (std::vector<int>{3, 6, 9, 12}));
}

TEST_F(CountdownTest, GroupCompletionSurvivesCallbacksThatChangeTheGroup) {
    // Three countdowns of 10 s are completed by hand. The first callback destroys the second
    // countdown and adds a new one, so the group changes while it is being worked through.
    CountdownGroup group;
    std::vector<int> order;
    Countdown* late = nullptr;
    Countdown* made[3] = {};
    for (int i = 0; i < 3; ++i) {
        made[i] = Countdowns::AddTo(Countdowns::Function(
                                        owner,
                                        [&, i] {
                                            // The index is captured by copy, since the loop
                                            // variable is gone by the time the callbacks run.
                                            order.push_back(i);
                                            if (i != 0) return;
                                            Countdowns::Destroy(made[1]);  // a removed one is skipped
                                            late = Countdowns::AddTo(Countdown::New(host, 5), group);
                                        },
                                        10),
                                    group);
    }
    group.CompleteCountdowns();
    EXPECT_EQ(order, (std::vector<int>{0, 2}));
    // The finished and destroyed members have left the group, and the newcomer was not completed
    // along with them.
    ASSERT_EQ(group.countdowns.size(), 1u);  // added by a callback: still in the group
    EXPECT_EQ(group.countdowns[0].get(), late);
    Step();
    group.DestroyCountdowns();
    Step();
    EXPECT_EQ(CountdownsOn(host), 0);
    group.CompleteCountdowns();  // nothing left: harmless
}

TEST_F(CountdownTest, CallbacksOfADestroyedOwnerNeverRun) {
    int fired = 0;
    std::vector<float> values;
    Countdowns::Function(
        owner, [&] { ++fired; }, 0.25f);
    Countdowns::Float(
        owner, [&](float v) { values.push_back(v); }, 0, 1, 0.25f);
    Ref<Countdown> kept = Countdowns::Function(
                              owner, [&] { ++fired; }, 0.25f)
                              ->SetDestroyOnComplete(false);
    // Only the owner is destroyed; the host keeps the countdowns. Destruction waits for the end of
    // the frame, so the float timer still delivers one value, and from then on no callback may
    // run.
    scene->Destroy(owner);
    Step();  // the owner lives to the end of this frame
    EXPECT_EQ(values.size(), 1u);
    Step(4);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_FALSE(kept);  // removed itself
    // Both calls accept a reference whose countdown is gone and do nothing.
    Countdowns::Complete(kept);
    Countdowns::Destroy(kept);
    EXPECT_EQ(fired, 0);
}

TEST_F(CountdownTest, ACallbackMayReplaceOrClearItsOwnExecutor) {
    int first = 0, second = 0;
    Countdown* c = Countdown::New(host, 0.125f)->SetDestroyOnComplete(false);
    c->SetCompleteFunction([&, c] {
        ++first;
        // Replaces the function that is running at this moment, so the countdown must keep that
        // function alive until it returns. The restart gives the new one 0.125 s, and it runs on
        // the second Step.
        c->SetCompleteFunction([&] { ++second; })->RestartCountdown();
    });
    Step();
    Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    c->SetCompleteFunction([c] { c->SetCompleteFunction(nullptr); });
    c->Complete();
    EXPECT_EQ(c->completeExecutor, nullptr);
}

TEST_F(CountdownTest, PauseResumeAndHostDeactivation) {
    int completions = 0;
    Countdown* c = Countdowns::Function(
        owner, [&] { ++completions; }, 0.5f);
    Step();
    c->Deactivate();
    Step(8);
    EXPECT_EQ(completions, 0);
    // One tick was counted before the pause: 0.5 - 0.125 = 0.375. Neither the pause nor the
    // inactive host takes anything off, so three more ticks complete it.
    EXPECT_FLOAT_EQ(c->countdown, 0.375f);
    c->Activate();
    host->SetActive(false);
    Step(8);
    EXPECT_FLOAT_EQ(c->countdown, 0.375f);
    host->SetActive(true);
    Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(CountdownTest, SetEasingWithoutASmoothLogsTheCountdownsDescription) {
    Countdown* c = Countdown::New(host, 1);
    // Without a smooth there is nothing to ease: the call is logged with the host's name and still
    // returns the countdown, so the chain goes on.
    c->SetEasing(Easing::_1_Sine)->SetInOut(Easing::In);
    EXPECT_TRUE(Logged("[Countdown.GoInfo(): \"host\"]"));
    EXPECT_TRUE(Logged("SetEasing: no smooth"));
    Countdown* s = Countdowns::Lerp(
                       owner, [](float) {}, 1)
                       ->SetEasing(Easing::_1_Sine)
                       ->SetInOut(Easing::In);
    EXPECT_EQ(s->smooth->easingType, Easing::_1_Sine);
    EXPECT_EQ(s->smooth->inOutType, Easing::In);
}

TEST_F(CountdownTest, MissingHostGivesAHarmlessCountdown) {
    int fired = 0;
    Countdown* c = Countdowns::Move(nullptr, {1, 1, 0}, 0);
    // Never null, so callers can chain setters without a check. This countdown does not fire,
    // despite its zero length, and is gone within a few frames.
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(Logged("Move: no object to attach the countdown to"));
    c->SetDelay(0)->SetCompleteFunction([&] { ++fired; });
    Ref<Countdown> ref(c);
    Step(3);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(ref);
    // An empty list is handled the same way: a usable object comes back, the callback stays unused
    // and nothing is left on the host.
    FlashCountdown* f = Countdowns::FlashFloat(owner, [&](float) { ++fired; }, {});
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Logged("FlashFloat: empty list"));
    f->SetDeltaTime(1, true)->SetEasing(Easing::_1_Sine, 0);
    Step();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(CountdownsOn(host), 0);
}

TEST_F(CountdownTest, DebugLinesOnlyWithTheSwitchOn) {
    struct Line {
        std::string id, text;
        DebugPositionId column;
    };
    std::vector<Line> lines;
    // A static hook whose lambda writes to a local list. It is cleared before the ASSERT below,
    // which could otherwise leave the test with the hook still set.
    Countdown::debugLinePoster = [&](const std::string& id, const std::string& text, Color,
                                     DebugPositionId col) {
        lines.push_back({id, text, col});
    };
    auto* controller = scene->CreateGameObject("controller")->AddComponent<BaseGameController>();
    Countdown::New(host, 1)->DebugText("Cool", DebugPositionId::Right);
    Countdowns::Lerp(
        owner, [](float) {}, 1)
        ->DebugText(Color{1, 0, 0, 1});
    // The controller exists but its switch is off, so this tick posts nothing; it still takes 1/8
    // s off both countdowns.
    Step();
    EXPECT_TRUE(lines.empty());
    controller->showDebugText = true;
    Step();
    Countdown::debugLinePoster = nullptr;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].id, "Cool");
    // After two ticks 0.75 s is left, shown with one decimal and not rounded up.
    EXPECT_EQ(lines[0].text, "0.7");
    EXPECT_EQ(lines[0].column, DebugPositionId::Right);
    EXPECT_EQ(lines[1].id, "LerpSmooth");  // unnamed: the smooth's kind
}

TEST_F(CountdownTest, SettersChainAndKeepTheirValues) {
    Countdown* c = Countdown::New(host, 1);
    // The first setter writes both flags at once, and SetTime changes the time left together with
    // the full length, so the percent starts again from 0.
    c->SetActivateAndDestroyOnComplete(false)->SetFixedUpdate(true)->SetCountdownName("n")->SetTime(2);
    EXPECT_FALSE(c->isActivate);
    EXPECT_FALSE(c->destroyOnComplete);
    EXPECT_TRUE(c->isFixedUpdate);
    EXPECT_EQ(c->countdownName, "n");
    EXPECT_EQ(c->countdown, 2);
    EXPECT_EQ(c->initialCountdown, 2);
    c->ForceExecuteSmooth();  // no smooth, no callback: harmless
    EXPECT_EQ(c->countdown, 2);
}
