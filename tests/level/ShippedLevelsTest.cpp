#include "data/GameStatsController.h"
#include "level/LevelTestKit.h"

#include <set>

#include "data/ConfigData.h"
#include "toolkit/Helpers.h"

// The packed levels and survival files, played with the stand-in enemies and bosses.

namespace {
using GState = GameController::State;

class ShippedLevels : public LevelGame {
protected:
    // Names of the enemies on screen now.
    std::set<std::string> NamesOnScreen() {
        std::set<std::string> names;
        for (standin::Enemy* e : Enemies()) names.insert(Helpers::NotCloneName(e->gameObject->name));
        return names;
    }
    static std::set<std::string> NamesOf(const WaveJson& wave) {
        std::set<std::string> names;
        for (const AircraftJson& a : wave.aircrafts) names.insert(a.id);
        return names;
    }
};
}  // namespace

TEST_F(ShippedLevels, TheBriefingsGoStartsMissionOneWithItsFirstWave) {
    EXPECT_TRUE(gc->levelStartBlockers[0].empty()) << gc->levelStartBlockers[0];
    gc->OnClickMission_MenuScreen();
    gc->OnClickGo_BriefingScreen();
    ASSERT_EQ(gc->state, GState::INGAME);
    ASSERT_TRUE(UntilFirstWave());
    EXPECT_EQ(level()->levelData, gc->levelsJson[0]);
    const WaveJson& first = gc->levelsJson[0].waves[0];
    EXPECT_EQ(NamesOnScreen(), NamesOf(first));
    EXPECT_EQ(stats->lastLevelData.enemiesSpawned, int(first.aircrafts.size()));
}

TEST_F(ShippedLevels, SurvivalSendsTheWavesOfTheSurvivalFile) {
    gc->OnClickSurvival_MenuScreen();
    ASSERT_EQ(gc->state, GState::INGAME);
    ASSERT_TRUE(UntilFirstWave());
    EXPECT_EQ(level()->levelData, gc->survivalJson);
    EXPECT_EQ(NamesOnScreen(), NamesOf(gc->survivalJson.waves[0]));
}

// Plays the whole campaign: every enemy on screen is shot each second and every boss once it is in
// place. Each mission ends in its completion, the kill count never passes the spawn count, and the
// level never finds itself in a state it cannot handle.
TEST_F(ShippedLevels, Long_TheWholeCampaignPlaysThrough) {
    gc->OnClickMission_MenuScreen();
    int missions = int(gc->levelsJson.size());
    for (int m = 0; m < missions; ++m) {
        SCOPED_TRACE("mission " + std::to_string(m + 1));
        ASSERT_EQ(gc->state, GState::BRIEFING);
        gc->OnClickGo_BriefingScreen();
        ASSERT_EQ(gc->state, GState::INGAME);
        for (int s = 0; s < 400 && gc->state == GState::INGAME; ++s) {
            Seconds(1);
            KillAll();
            if (level() && level()->state == State::BOSS_SPAWNED && Boss()) Boss()->Kill();
        }
        ASSERT_EQ(gc->state, GState::FINISHLEVEL);
        EXPECT_LE(stats->lastLevelData.enemiesDestroyed, stats->lastLevelData.enemiesSpawned);
        EXPECT_GT(stats->lastLevelData.enemiesDestroyed, 0);
        gc->OnClickContinue_FinishLevelScreen();
        if (m + 1 == missions) break;
        // The point of each mission goes to the first offered skill that can take it, then Go.
        for (int id = 0; id < Progress::kSkillCount && stats->HasPointsToSpend(); ++id)
            while (stats->CheckSkillEnable(id) && stats->OnClickIncrease(id)) {
            }
        EXPECT_FALSE(stats->HasPointsToSpend());
        gc->OnClickGo_ShopScreen();
    }
    EXPECT_EQ(gc->state, GState::END);
    EXPECT_FALSE(Logged("State out of control"));
    EXPECT_FALSE(Logged("Can't find prefab"));
}

namespace {
// The game's own enemy templates, with stand-in bosses and tank.
class RealEnemies : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Random::InitState(5);
        standin::RegisterAll();  // before the scene: the game's enemies replace the stand-in ones
        BuildGameScene(*scene);
        GameObject* player = scene->Find("Player");
        PlayerController* original = player->GetComponent<PlayerController>();
        player->AddComponent<standin::Tank>();
        scene->Destroy(original);
        Frames(2);
        gc = scene->FindObjectOfType<GameController>();
        GameStatsController::Instance()->config.hideTutorial = true;
    }
    LevelController* level() { return gc->levelController.get(); }
    GameController* gc = nullptr;
};
}  // namespace

TEST_F(RealEnemies, MissionOneSendsTheGamesEnemiesAndEndsWithItsBoss) {
    gc->OnClickMission_MenuScreen();
    gc->OnClickGo_BriefingScreen();
    ASSERT_EQ(gc->state, GState::INGAME);
    auto& last = GameStatsController::Instance()->lastLevelData;
    bool sawReal = false;
    for (int s = 0; s < 200 && gc->state == GState::INGAME; ++s) {
        Frames(60);
        LevelController* l = level();
        if (!l) break;
        for (auto& r : std::vector<Ref<NormalEnemyController>>(l->normalEnemyControllers)) {
            NormalEnemyController* e = r.get();
            if (!e) continue;
            sawReal |= dynamic_cast<standin::Enemy*>(e) == nullptr;
            e->MegaLaserHit();
        }
        if (l->state == LevelController::State::BOSS_SPAWNED)
            for (auto& b : std::vector<Ref<BossController>>(l->bossControllers)) {
                if (auto* boss = dynamic_cast<standin::Boss*>(b.get()))
                    boss->Kill();
                else if (BossController* real = b.get())
                    real->BossDie();  // the game's own boss: its death sequence
            }
    }
    EXPECT_TRUE(sawReal);
    EXPECT_EQ(gc->state, GState::FINISHLEVEL);
    EXPECT_GT(last.enemiesDestroyed, 10);
    EXPECT_LE(last.enemiesDestroyed, last.enemiesSpawned);
    EXPECT_FALSE(Logged("State out of control"));
}
