#include <string>
#include <vector>

#include "../platform/SceneFixture.h"
#include "bot/AutoPlayer.h"
#include "content/EnemyTemplates.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "data/BaseGameStatsController.h"
#include "platform/JsonRecord.h"
#include "platform/Random.h"
#include "platform/input/Input.h"
#include "pool/PoolManager.h"

namespace {
// Clones the pools have made on demand so far, all pools together.
int ClonedOnDemand(const PoolManager& pool) {
    int n = 0;
    for (const auto& [name, queue] : pool.poolDictionary) n += queue.cloned;
    return n;
}

int PeakOf(const PoolManager& pool, const std::string& name) {
    for (const auto& [pooled, count] : pool.Peaks())
        if (pooled == name) return count;
    return 0;
}
}  // namespace

class PoolWarmingTest : public SceneTest {};

// The level's start fills the pools to the sizes in the level data, so the bot's whole mission, its
// item dropper and its boss included, takes every object from a pool without building one.
TEST_F(PoolWarmingTest, TheBotsMissionTakesEveryObjectFromAFilledPool) {
    BaseGameStatsController::Config config;
    config.hideTutorial = true;
    ASSERT_TRUE(Storage::WriteFile(Storage::DataFolder() + "/config.json", JsonRecord::Write(config)));
    Random::InitState(1);
    GameController::missionLog.clear();
    GameController::levelStartFrame = GameController::levelEndFrame = 0;
    Input::Install(*scene);
    BuildGameScene(*scene);
    auto* bot = scene->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    bot->missionsToPlay = 1;
    GameController* gc = scene->FindObjectOfType<GameController>();
    ASSERT_NE(gc, nullptr);

    int clonedAfterFirstSecond = -1;
    for (int frame = 0; frame < 60 * 400 && GameController::levelEndFrame == 0; ++frame) {
        Frames(1);
        if (GameController::levelStartFrame && Time::frameCount() == GameController::levelStartFrame + 60)
            clonedAfterFirstSecond = ClonedOnDemand(*PoolManager::instance);
    }
    ASSERT_NE(GameController::levelEndFrame, 0u) << "mission 1 did not end in 400 s";
    ASSERT_EQ(GameController::missionLog.size(), 1u);
    EXPECT_NE(GameController::missionLog[0].find("mission 1: won"), std::string::npos)
        << GameController::missionLog[0];
    ASSERT_NE(PoolManager::instance, nullptr);
    ASSERT_FALSE(gc->levelsJson.empty());
    ASSERT_FALSE(gc->levelsJson[0].pools.empty());
    ASSERT_GE(clonedAfterFirstSecond, 0);
    EXPECT_EQ(ClonedOnDemand(*PoolManager::instance), clonedAfterFirstSecond);
    // The boss and the dropper were handed out by their pools.
    EXPECT_EQ(PeakOf(*PoolManager::instance, gc->levelsJson[0].boss), 1);
    EXPECT_GE(PeakOf(*PoolManager::instance, EnemyTemplates::kItemDropper), 1);
}
