#include <gtest/gtest.h>

#include <cmath>

#include "bot/BotBrain.h"

using namespace BotBrain;

namespace {
Situation At(float x, const std::vector<Threat>& threats, const std::vector<Target>& targets) {
    Situation s;
    s.tankX = x;
    s.tankY = -8;
    s.minX = -5;
    s.maxX = 5;
    s.threats = &threats;
    s.targets = &targets;
    return s;
}
}  // namespace

TEST(BotBrain, StandsUnderTheTargetWhenNothingThreatens) {
    std::vector<Threat> none;
    std::vector<Target> one{{{3, 4}, 1, {0, 0}}};
    Decision d = Decide(At(-2, none, one));
    EXPECT_NEAR(d.targetX, 3, 0.3f);
    EXPECT_FALSE(d.bomb);
    EXPECT_EQ(d.dangerHere, 0);
}

TEST(BotBrain, StepsAsideFromABulletFallingOntoTheTankButNotFromOneFlyingAway) {
    std::vector<Target> none;
    std::vector<Threat> falling{{{0, -5}, {0, -8}, 0.3f}};
    Decision d = Decide(At(0, falling, none));
    EXPECT_GT(d.dangerHere, 0.5f);
    EXPECT_GT(std::fabs(d.targetX), 1.0f);
    EXPECT_LT(DangerAt(At(0, falling, none), d.targetX), 0.3f);  // a near miss at most
    EXPECT_LT(d.dangerAtTarget, d.dangerHere);

    std::vector<Threat> rising{{{0, -5}, {0, 8}, 0.3f}};
    EXPECT_EQ(DangerAt(At(0, rising, none), 0), 0);
    // A bullet that will cross the tank's row far to the side is no danger here.
    std::vector<Threat> aside{{{4, -5}, {0, -8}, 0.3f}};
    EXPECT_EQ(DangerAt(At(-3, aside, none), -3), 0);
}

TEST(BotBrain, DrivesClearOfAWholeRoadWarningEvenUnderItsTarget) {
    // A walker about to land 2.6 wide on the tank, which stands under the walker it shoots at.
    const float left = -1.3f, right = 1.3f, tankHalf = Situation{}.tankHalfWidth;
    std::vector<Threat> warning{RoadWarning(left, right, -8)};
    std::vector<Target> above{{{0, -2}, 1.5f, {0, 0}}};
    Decision d = Decide(At(0.4f, warning, above));
    EXPECT_GT(d.dangerHere, 0.5f);
    EXPECT_GT(d.targetX, right + tankHalf) << "out by the nearer side";
    EXPECT_FALSE(d.bomb) << "there is room to drive out";
    // Anywhere across the span is dangerous, not only near its middle.
    EXPECT_GT(DangerAt(At(0, warning, above), 1.5f), 0.5f);
}

TEST(BotBrain, NeverDrivesThroughTheSpotWhereABulletIsLanding) {
    // The tank at 3 would like to reach the target at -3, but a bullet lands at 0.5 just as it would
    // pass: it waits on its side instead.
    std::vector<Threat> landing{{{0.5f, -3}, {0, -6}, 0.3f}};
    std::vector<Target> far{{{-3, 4}, 1, {0, 0}}};
    Situation s = At(3, landing, far);
    s.tankSpeed = 4;
    Decision d = Decide(s);
    EXPECT_GT(d.targetX, 1.4f);
    // Once the bullet is gone the way is open.
    std::vector<Threat> none;
    EXPECT_LT(Decide(At(3, none, far)).targetX, -2.5f);
}

TEST(BotBrain, BombsOnlyWhenEveryReachableSpotIsAboutToBeHit) {
    std::vector<Target> none;
    std::vector<Threat> wall;
    for (float x = -5; x <= 5; x += 0.5f) wall.push_back({{x, -7.4f}, {0, -6}, 0.3f});
    Decision d = Decide(At(0, wall, none));
    EXPECT_TRUE(d.bomb);

    std::vector<Threat> gap;
    for (float x = -5; x <= 5; x += 0.5f)
        if (std::fabs(x - 1.5f) > 1.6f) gap.push_back({{x, -6}, {0, -6}, 0.3f});
    Decision escape = Decide(At(0, gap, none));
    EXPECT_FALSE(escape.bomb);
    EXPECT_NEAR(escape.targetX, 1.5f, 0.6f);
}

TEST(BotBrain, LeavesTheLineOfAGunWindingUpOverheadBeforeItFires) {
    // A cannon 4.5 units above the tank glows, pointing straight down, 0.8 s before its shot.
    std::vector<Target> none;
    std::vector<Threat> glowing{WindUpShot({0, -3.5f}, -90, 0.8f, 5.5f, 1.2f)};
    EXPECT_NEAR(glowing[0].position.y, -3.5f + 0.8f * 5.5f, 1e-4f) << "placed behind the muzzle";
    Situation s = At(0, glowing, none);
    s.tankSpeed = 3.6f;
    Decision d = Decide(s);
    EXPECT_GT(d.dangerHere, 0.3f);
    EXPECT_GT(std::fabs(d.targetX), 1.2f + 0.6f) << "out of the volley's width";
    EXPECT_LT(d.dangerAtTarget, 0.1f);
    // Pointing away to the side, the same gun is no reason to move.
    std::vector<Threat> aside{WindUpShot({0, -3.5f}, -30, 0.8f, 5.5f, 1.2f)};
    EXPECT_LT(DangerAt(At(0, aside, none), 0), 0.05f);
}

TEST(BotBrain, KeepsToTheWayOutItChoseWhenBothSidesAreEqual) {
    // A bullet falls straight onto the tank in the middle: left and right are equally good ways out, so
    // the tank keeps to the side it chose a moment ago rather than waver between them.
    std::vector<Target> none;
    std::vector<Threat> falling{{{0, -4}, {0, -6}, 0.3f}};
    for (float planned : {-2.f, 2.f}) {
        Situation s = At(0, falling, none);
        s.hasPlan = true;
        s.plannedX = planned;
        Decision d = Decide(s);
        EXPECT_GT(d.targetX * planned, 0) << "planned " << planned << ", chose " << d.targetX;
        EXPECT_GT(std::fabs(d.targetX), 1.0f);
    }
}

TEST(BotBrain, KeepsClearOfABodyAsWideAsItIsAndIsNotDrawnToGroundTargets) {
    std::vector<Target> none;
    // A 2-unit-wide body on the road at the tank, harmless for the next 0.8 s: the tank leaves it by more
    // than its half-width, which a point threat would not ask for.
    Threat warned{{0, -8}, {0, 0}, 0.1f, 0.8f, {0.9f, 1.2f}};
    std::vector<Threat> spot{warned};
    Situation s = At(0, spot, none);
    s.tankSpeed = 5;
    Decision d = Decide(s);
    EXPECT_GT(std::fabs(d.targetX), 1.6f);
    EXPECT_LT(d.dangerAtTarget, 0.1f);
    // Staying is as bad as the spot once it turns deadly; before then it is no danger.
    EXPECT_GT(DangerAt(s, 0), 0.3f);
    EXPECT_EQ(DangerAt(s, 0, 0.7f), 0);

    // A unit on the road far to the right is shot from where the tank is, not driven to.
    std::vector<Threat> calm;
    std::vector<Target> road{{{4, -8}, 1, {0, 0}, true, true}};
    EXPECT_NEAR(Decide(At(-2, calm, road)).targetX, -2, 0.3f);
}

TEST(BotBrain, LeavesASideForRoomToDodgeUnlessSomethingKeepsItThere) {
    std::vector<Threat> calm;
    std::vector<Target> none;
    EXPECT_GT(Decide(At(-4.8f, calm, none)).targetX, -3.1f);
    // An item by the side is still worth fetching.
    std::vector<Target> item{{{-4.8f, -7}, 2.5f, {0, 0}}};
    EXPECT_LT(Decide(At(-4.8f, calm, item)).targetX, -4.3f);
}
