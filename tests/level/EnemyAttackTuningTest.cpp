#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LevelTestKit.h"
#include "level/Instantiator.h"
#include "pool/PoolManager.h"

namespace {

class EnemyAttack : public LevelGame {
protected:
    void SetUp() override {
        LevelGame::SetUp();
        standin::RegisterGunner("Enemy-Fighter", 1);
    }
    static LevelJson Fighters(int count, float fireRate, float bulletSpeed) {
        LevelJson l = Level(60, {Wave(0.5f, {{"Enemy-Fighter", count}})});
        l.enemyFireRate = fireRate;
        l.enemyBulletSpeed = bulletSpeed;
        return l;
    }
    // The live enemies once the wave has sent them all, each checked for the mission's figures on its gun.
    std::vector<GameObject*> SentWith(size_t count, float periodScale, float speedScale) {
        std::vector<GameObject*> sent;
        EXPECT_TRUE(UntilFirstWave());
        Seconds(0.6f);
        for (standin::Enemy* e : Enemies()) {
            sent.push_back(e->gameObject);
            EXPECT_TRUE(e->gun) << "a gunner";
            if (e->gun) EXPECT_FLOAT_EQ(e->gun->periodScale, periodScale);
            auto* maker = e->GetComponent<Instantiator>();
            EXPECT_TRUE(maker && maker->speedScale == speedScale);
        }
        EXPECT_EQ(sent.size(), count);
        return sent;
    }
};

// A mission's fire rate and bullet speed reach the guns of every normal enemy it sends. They are set, not
// multiplied: an enemy taken again from the pool in the next mission fires as that mission says.
TEST_F(EnemyAttack, AMissionsKnobsReachTheGunsOfItsEnemiesAndAPooledEnemyTakesTheNextMissionsOwn) {
    StartMission(Fighters(2, 2, 1.5f));
    std::vector<GameObject*> pressed = SentWith(2, 0.5f, 1.5f);
    KillAll();
    QuitToMenu();
    Frames(2);

    // Enough enemies to take every parked one, the two just returned among them.
    int parked = std::max(2, PoolManager::instance->ParkedCount("Enemy-Fighter"));
    StartMission(Fighters(parked, 1, 1));
    std::vector<GameObject*> built = SentWith(size_t(parked), 1, 1);
    int reused = 0;
    for (GameObject* g : built) reused += int(std::count(pressed.begin(), pressed.end(), g));
    EXPECT_EQ(reused, 2) << "both enemies of the first mission came back from the pool";
}

}  // namespace
