/*
 * Runs small animators frame by frame and checks their states, events, curves and sprite frames.
 * Make builds a turret with a looping Idle and a one-shot Fire, joined by a trigger and an
 * exit-time transition; two tests build their own. Clip events append to log, where Count finds
 * them by prefix. Times are counted in ticks of 1/60 s, and many checks sit between two boundaries
 * so that rounding can't tip them.
 */
#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/Time.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {
class AnimatorTest : public SceneTest {
protected:
    // An animator with states Idle (1 s loop) and Fire (0.5 s, once), built inside a template build so
    // the set-up is complete before it wakes.
    Animator* Make() {
        scene->BeginBuild();
        GameObject* g = scene->CreateGameObject("Turret");
        GameObject* barrel = scene->CreateGameObject("Barrel", g->transform);
        barrel->AddComponent<SpriteRenderer>();
        anim = g->AddComponent<Animator>();
        // The first clip added is the state the animator starts in.
        AnimationClip idle;
        idle.name = "Idle";
        idle.length = 1;
        // The frame number after the @ is there for reading a failure; Count looks only at the
        // text before it.
        idle.events.push_back({0, [this] { log.push_back("idle0@" + std::to_string(Time::frameCount())); }});
        idle.events.push_back(
            {0.25f, [this] { log.push_back("idle.25@" + std::to_string(Time::frameCount())); }});
        anim->AddClip(idle);
        AnimationClip fire;
        fire.name = "Fire";
        fire.length = 0.5f;
        fire.loop = false;
        fire.curves.push_back(
            {"Barrel", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 0.5f, -1), nullptr});
        fire.curves.push_back(
            {"Barrel", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 0.5f, 0), nullptr});
        fire.events.push_back(
            {0.5f, [this] { log.push_back("fired@" + std::to_string(Time::frameCount())); }});
        anim->AddClip(fire);
        anim->AddTrigger("shoot");
        anim->AddBool("alert", false);
        // An empty source state means any state, so the trigger works from Fire as well.
        anim->AddTransition({"", "Fire", {{"shoot", AnimatorConditionMode::If}}});
        // No condition, only an exit time of 1, which is one full length of the clip: 0.5 s.
        anim->AddTransition({"Fire", "Idle", {}, true, 1});
        scene->EndBuild();
        return anim;
    }
    int Count(std::string_view prefix) const {
        int n = 0;
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        for (auto& l : log) n += l.rfind(prefix, 0) == 0;
        return n;
    }
    Animator* anim = nullptr;
    std::vector<std::string> log;
};

TEST_F(AnimatorTest, EventsFireWhenThePlayheadPassesThemOnEveryLap) {
    Make();
    Frames(1);
    EXPECT_EQ(Count("idle0"), 1);  // time 0 fires on entering the state
    Frames(13);                    // 14 frames: 0.233 s
    EXPECT_EQ(Count("idle.25"), 0);
    Frames(2);  // 16 frames: 0.267 s
    EXPECT_EQ(Count("idle.25"), 1);
    // 196 frames in all, or 3.27 s. The events at 0 fell at 0, 1, 2 and 3 s, those at 0.25 at
    // 0.25, 1.25, 2.25 and 3.25 s.
    Frames(60 * 3);
    // Three more laps: each event once per lap.
    EXPECT_EQ(Count("idle0"), 4);
    EXPECT_EQ(Count("idle.25"), 4);
}

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
    Make();
    Frames(5);
    EXPECT_TRUE(anim->IsInState("Idle"));
    anim->SetTrigger("shoot");
    // A trigger is kept as a bool that stays set until a transition uses it up.
    EXPECT_TRUE(anim->GetBool("shoot"));
    Frames(1);
    EXPECT_TRUE(anim->IsInState("Fire"));
    EXPECT_FALSE(anim->GetBool("shoot"));
    Frames(1);
    EXPECT_TRUE(anim->IsInState("Fire"));  // consumed: the any-state transition does not restart it
    // The exit-time transition back to Idle after 0.5 s, with the end event fired once.
    Frames(30);
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_EQ(Count("fired"), 1);
}

TEST_F(AnimatorTest, CurvesDriveTheChildsPoseAndColour) {
    Make();
    Frames(1);
    anim->SetTrigger("shoot");
    Frames(16);  // the first tick enters Fire; 15 more ticks are 0.25 s into it
    Transform* barrel = anim->transform->Find("Barrel");
    // Half of the clip's 0.5 s has passed, so both curves are halfway. One tick moves them by
    // 0.033, more than the tolerance, so being a single tick off fails.
    EXPECT_NEAR(barrel->localPosition.x, -0.5f, 0.02f);
    EXPECT_NEAR(barrel->gameObject->GetComponent<SpriteRenderer>()->color.a, 0.5f, 0.02f);
}

TEST_F(AnimatorTest, BoolConditionsGateTransitionsBothWays) {
    Make();
    // Added to the finished animator; with alert false it must not fire during the three frames
    // that follow.
    anim->AddTransition({"Idle", "Fire", {{"alert", AnimatorConditionMode::If}}});
    Frames(3);
    EXPECT_TRUE(anim->IsInState("Idle"));
    anim->SetBool("alert", true);
    Frames(1);
    EXPECT_TRUE(anim->IsInState("Fire"));
    EXPECT_TRUE(anim->GetBool("alert"));  // bools are not consumed
}

TEST_F(AnimatorTest, ReactivationRestartsTheDefaultStateWithDefaultParameters) {
    Make();
    anim->SetBool("alert", true);
    // The trigger is what leads to Fire; alert is set only to see it reset.
    anim->SetTrigger("shoot");
    Frames(2);
    ASSERT_TRUE(anim->IsInState("Fire"));
    anim->gameObject->SetActive(false);
    anim->gameObject->SetActive(true);
    // Checked before any frame runs: the reset happens on activation itself.
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_FALSE(anim->GetBool("alert"));
    EXPECT_FLOAT_EQ(anim->stateTime(), 0);
    // Counted after the reactivation, because Idle's event at time 0 is fired by the next tick.
    int before = Count("idle0");
    Frames(1);
    EXPECT_EQ(Count("idle0"), before + 1);
}

TEST_F(AnimatorTest, UnknownParameterIsLoggedOnceAndIgnored) {
    Make();
    anim->SetBool("nope", true);
    anim->SetTrigger("nope");
    EXPECT_FALSE(anim->GetBool("nope"));
    // Three calls used the unknown name, two setters and a getter, but only one line may mention
    // it.
    int n = 0;
    for (auto& l : logs) n += l.find("'nope'") != std::string::npos;
    EXPECT_EQ(n, 1);
}

TEST_F(AnimatorTest, AnEventThatChangesStateStopsTheRestOfThatPass) {
    scene->BeginBuild();
    GameObject* g = scene->CreateGameObject("Menu");
    anim = g->AddComponent<Animator>();
    AnimationClip change;
    change.name = "Change";
    // Both events lie at 0.1 s and come up in the same tick. The first leaves the state, so the
    // second, which belongs to the state just left, must not run.
    change.events.push_back({0.1f, [this] { anim->Play("Shown"); }});
    change.events.push_back({0.1f, [this] { log.push_back("late"); }});
    anim->AddClip(change);
    AnimationClip shown;
    shown.name = "Shown";
    anim->AddClip(shown);
    scene->EndBuild();
    // 10 frames are 0.167 s, enough to pass both events.
    Frames(10);
    EXPECT_TRUE(anim->IsInState("Shown"));
    EXPECT_EQ(Count("late"), 0);
}

TEST_F(AnimatorTest, SpriteFramesAreShownInTurn) {
    Sprite a, b, c;
    scene->BeginBuild();
    GameObject* g = scene->CreateGameObject("Propeller");
    auto* sr = g->AddComponent<SpriteRenderer>();
    anim = g->AddComponent<Animator>();
    AnimationClip spin;
    spin.name = "Spin";
    spin.length = 0.3f;
    spin.frames = {&a, &b, &c};
    anim->AddClip(spin);
    scene->EndBuild();
    // No frame has run yet, so the renderer never shows a moment without a sprite.
    EXPECT_EQ(sr->sprite, &a);  // the pose is applied on activation
    std::vector<Sprite*> seen;
    for (int i = 0; i < 18; ++i) {
        Frames(1);
        seen.push_back(sr->sprite);
    }
    // 0.1 s per frame = 6 ticks each, then round again.
    EXPECT_EQ(seen[2], &a);
    // seen[8] is taken after 9 ticks, 0.15 s, the middle of the second sprite's turn; the checks
    // on either side are in the middle of theirs too.
    EXPECT_EQ(seen[8], &b);
    EXPECT_EQ(seen[14], &c);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), &b), 6);
}
}  // namespace
