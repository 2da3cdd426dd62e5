/*
 * Fires guns in simulated time and checks how many volleys a burst sends, when they go out and at
 * what angle. A test arms a gun, adjusts its settings, steps the clock with Run and then reads the
 * recorded Shots. Shots lie in firing order, so the tests that fire many bursts walk them in
 * strides of one burst. Where chance decides an angle, the generator is seeded before the gun is
 * made, to keep the outcome repeatable.
 */
#include <cmath>
#include <set>
#include <vector>

#include "GunChainTestKit.h"
#include "platform/Random.h"

using namespace guntest;

namespace {

class Sequence : public GunTest {
protected:
    // The rate is the time in seconds from one burst to the next, the shift the time between
    // volleys inside a burst. Three volleys 0.05 s apart take 0.1 s, so at a rate of 0.2 s a burst
    // is over before the next begins.
    template <class S>
    void Arm(Gun<InstantiateTypeSingle, S>& gun, float rate, int quantity, float shift) {
        gun.spawner->spawningRate = rate;
        gun.spawner->isActivating = true;
        gun.sequence->many = true;
        gun.sequence->quantity = quantity;
        gun.sequence->shiftTime = shift;
    }
    // Folds an angle into -180 to 180, so a shot at 345 degrees reads as -15 and left and right
    // differ by sign.
    static float Signed(float angle) { return Mathf::DeltaAngle(0, angle); }
};

TEST_F(Sequence, QuantityAndManySettleAtStart) {
    struct Case {
        bool many;
        int quantity;
        float shift;
        int volleys;
        float duration;
    };
    // A quantity below 1, or many switched off, leaves one volley and no duration. Four volleys
    // have three gaps: 3 * 0.2 = 0.6 s.
    for (const Case& c : {Case{true, 0, 0.2f, 1, 0}, Case{true, -3, 0.2f, 1, 0}, Case{false, 3, 0.2f, 1, 0},
                          Case{true, 4, 0.2f, 4, 0.6f}}) {
        SetUp();
        Gun<> gun = MakeGun();
        Arm(gun, 5.f, c.quantity, c.shift);
        gun.sequence->many = c.many;
        gun.spawner->initialSameAsRate = false;
        // Shorter than the 5 s rate, so only one burst can be counted.
        Run(2.f);
        EXPECT_EQ(int(Shots().size()), c.volleys) << "quantity " << c.quantity << " many " << c.many;
        EXPECT_NEAR(gun.sequence->GetDuration(), c.duration, 1e-5f);
        TearDown();
    }
}

TEST_F(Sequence, AVolleyWhoseConditionFailsIsSkippedButCounted) {
    Gun<> gun = MakeGun();
    Arm(gun, 10.f, 3, 0.5f);
    gun.spawner->initialSameAsRate = false;
    auto* condition = gun.object->AddComponent<Switch>();
    gun.spawner->extraSpawnCondition = condition;
    Run(0.25f);
    ASSERT_EQ(Shots().size(), 1u);
    // Volleys are due at 0, 0.5 and 1 s after the first. The condition is false from about 0.25 to
    // 0.75 s, which covers only the second.
    condition->answer = false;  // the second volley falls in this stretch
    Run(0.5f);
    condition->answer = true;
    Run(1.f);
    ASSERT_EQ(Shots().size(), 2u);
    EXPECT_NEAR(Shots()[1].time - Shots()[0].time, 1.f, kFrame + 1e-4f);  // the third volley's slot
    EXPECT_FALSE(gun.sequence->firing());
    EXPECT_EQ(gun.sequence->iWave, 0);
}

TEST_F(Sequence, CurvedBurstReadsItsCurveAtEvenSteps) {
    Gun<InstantiateTypeSingle, WaveInstantiatorCurve> gun =
        MakeGun<InstantiateTypeSingle, WaveInstantiatorCurve>();
    Arm(gun, 10.f, 5, 0.1f);
    gun.spawner->initialSameAsRate = false;
    gun.sequence->maxAngle = 40;
    // A zig-zag, so each volley's angle tells which point of the curve was read.
    gun.sequence->curve = AnimationCurve{{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0.5f}};
    gun.sequence->curve.SetLinear();
    Run(1.f);
    EXPECT_FLOAT_EQ(gun.sequence->deltaCurveTime, 0.25f);
    // Five volleys read the curve at 0, 0.25, 0.5, 0.75 and 1, right on its keys; the values 0, 1,
    // 0, 1, 0.5 are scaled by maxAngle 40.
    const float expected[] = {0, 40, 0, 40, 20};
    ASSERT_EQ(Shots().size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(Signed(Shots()[i].angle), expected[i], 1e-3f) << "volley " << i;
}

TEST_F(Sequence, SetQuantityRecomputesTheCurveStep) {
    Gun<InstantiateTypeSingle, WaveInstantiatorCurve> gun =
        MakeGun<InstantiateTypeSingle, WaveInstantiatorCurve>();
    gun.sequence->SetQuantity(3);
    EXPECT_FLOAT_EQ(gun.sequence->deltaCurveTime, 0.5f);
    // One volley has no gap to divide the curve by, so the step is 0 instead of 1 / 0.
    gun.sequence->SetQuantity(1);
    EXPECT_FLOAT_EQ(gun.sequence->deltaCurveTime, 0);
    gun.sequence->SetQuantity(0);
    EXPECT_EQ(gun.sequence->quantity, 1);
    EXPECT_FLOAT_EQ(gun.sequence->deltaCurveTime, 0);
}

TEST_F(Sequence, AMirroredBurstStaysMirroredToItsLastVolley) {
    Random::InitState(11);
    Gun<InstantiateTypeSingle, WaveInstantiatorCurve> gun =
        MakeGun<InstantiateTypeSingle, WaveInstantiatorCurve>();
    Arm(gun, 0.2f, 3, 0.05f);
    gun.sequence->maxAngle = 30;
    gun.sequence->curve = AnimationCurve::Linear(0, 0, 1, 1);
    gun.sequence->randomNegativeAngle = true;
    Run(10.f);
    ASSERT_GE(Shots().size(), 60u);
    int mirrored = 0, plain = 0;
    for (size_t burst = 0; burst + 3 <= Shots().size(); burst += 3) {
        float second = Signed(Shots()[burst + 1].angle), third = Signed(Shots()[burst + 2].angle);
        // The first volley reads 0 and shows no direction. The second reads half of 30 and the
        // third all of it, so a sign held for the whole burst gives 15, 30 or -15, -30.
        EXPECT_NEAR(std::fabs(second), 15, 1e-3f);
        EXPECT_NEAR(third, 2 * second, 1e-3f) << "burst " << burst / 3 << " changed direction";
        (second < 0 ? mirrored : plain)++;
    }
    EXPECT_GT(mirrored, 3);
    EXPECT_GT(plain, 3);
}

TEST_F(Sequence, RandomBaseAngleIsDrawnOncePerBurst) {
    Random::InitState(3);
    Gun<InstantiateTypeSingle, WaveInstantiatorCurve> gun =
        MakeGun<InstantiateTypeSingle, WaveInstantiatorCurve>();
    Arm(gun, 0.2f, 2, 0.05f);
    gun.sequence->randomAngleEveryWave = true;
    Run(3.f);
    ASSERT_GE(Shots().size(), 10u);
    std::set<int> bases;
    for (size_t burst = 0; burst + 2 <= Shots().size(); burst += 2) {
        // DeltaAngle compares across the 360 degree seam, where 359.9999 and 0 are neighbours.
        EXPECT_NEAR(Mathf::DeltaAngle(Shots()[burst].angle, Shots()[burst + 1].angle), 0, 1e-3f);
        bases.insert(int(NormalAngle(Shots()[burst].angle)));
    }
    EXPECT_GT(bases.size(), 3u);
}

}  // namespace
