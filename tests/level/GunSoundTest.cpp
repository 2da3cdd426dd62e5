/*
 * Checks that a gun firing a burst of three volleys starts its sound three times.
 */
#include "GunChainTestKit.h"
#include "audio/AudioTestKit.h"

namespace {

using GunSound = audiotest::AudioManagerTest;

TEST_F(GunSound, EveryVolleyOfABurstPlaysTheSound) {
    Sound* shot = manager->AddSound("gunshot", NewClip("gunshot", 1.f), 4);
    shot->canPlayAfterLastSound = 0;
    GameObject* g = scene->CreateGameObject("Gun");
    auto gun = guntest::Assemble(g, Prefab());  // no bullet: only the sound is of interest
    gun.spawner->isActivating = true;
    gun.spawner->spawningRate = 10;
    gun.spawner->initialSameAsRate = false;
    gun.sequence->many = true;
    // Three volleys 0.2 seconds apart fit well inside the 60 frames below, while the spawning rate
    // of 10 keeps a second burst out of them.
    gun.sequence->quantity = 3;
    gun.sequence->shiftTime = 0.2f;
    gun.sequence->sound = shot;
    int starts = 0;
    for (int f = 0; f < 60; ++f) {
        Frames(1);
        starts += JustStarted(shot);
    }
    EXPECT_EQ(starts, 3);
}

}  // namespace
