#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "level/LevelController.h"
#include "level/StandIns.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneFixture.h"
#include "platform/Template.h"
#include "ui/UIController.h"

// The whole game scene with stand-in enemies, bosses, tank and HUD, started and waiting on the menu.
class LevelGame : public SceneTest {
protected:
    using State = LevelController::State;

    void SetUp() override {
        SceneTest::SetUp();
        Random::InitState(7);
        BuildGameScene(*scene);
        // After the scene: the stand-ins replace the game's enemy templates, before anything is cloned.
        standin::RegisterAll();
        GameObject* player = scene->Find("Player");
        ASSERT_NE(player, nullptr);
        PlayerController* original = player->GetComponent<PlayerController>();
        tank = player->AddComponent<standin::Tank>();
        scene->Destroy(original);
        ui = scene->FindObjectOfType<UIController>();
        InGameScreenController* real = ui->inGameScreen;
        hud = scene->CreateGameObject("StandInHud")->AddComponent<standin::Hud>();
        hud->whiteBG = real->whiteBG;
        hud->missionText = real->missionText;
        hud->mapElements = real->mapElements;
        ui->inGameScreen = hud;
        gc = scene->FindObjectOfType<GameController>();
        stats = scene->FindObjectOfType<GameStatsController>();
        items = gc->itemManagerController->gameObject->AddComponent<standin::ItemManager>();
        items->itemDropperPrefab = Templates::Find(standin::kDropperName);
        items->spawnDropperFirstTime = 1000;  // no droppers unless a test asks for them
        gc->itemManagerController = items;
        Frames(2);
        ASSERT_EQ(gc->state, GameController::State::MENU);
        stats->config.hideTutorial = true;
    }

    // Plays `level` as mission 1: through the briefing into play.
    void StartMission(const LevelJson& level) {
        gc->levelsJson[0] = level;
        gc->levelStartBlockers[0].clear();
        gc->OnClickMission_MenuScreen();
        gc->OnClickGo_BriefingScreen();
        ASSERT_TRUE(gc->levelController);
    }
    void StartSurvival(const LevelJson& level) {
        gc->survivalJson = level;
        gc->survivalStartBlocker.clear();
        gc->OnClickSurvival_MenuScreen();
        ASSERT_TRUE(gc->levelController);
    }
    void Seconds(float s) { Frames(int(std::lround(s * 60))); }
    LevelController* level() { return gc->levelController.get(); }
    // Live stand-in enemies of the level.
    std::vector<standin::Enemy*> Enemies() {
        std::vector<standin::Enemy*> out;
        if (LevelController* l = level())
            for (auto& r : l->normalEnemyControllers)
                if (auto* e = dynamic_cast<standin::Enemy*>(r.get()); e && e->alive()) out.push_back(e);
        return out;
    }
    void KillAll() {
        for (standin::Enemy* e : Enemies()) e->Kill();
    }
    standin::Boss* Boss() {
        LevelController* l = level();
        for (auto& r : l ? l->bossControllers : std::vector<Ref<BossController>>{})
            if (auto* b = dynamic_cast<standin::Boss*>(r.get())) return b;
        return nullptr;
    }
    // Plays until `state` (at most `limit` seconds); answers whether it came.
    bool Until(State state, float limit = 60) {
        for (int f = 0; f < int(limit * 60); ++f) {
            if (level() && level()->state == state) return true;
            Frames(1);
        }
        return level() && level()->state == state;
    }
    // Plays until the tank has acted and the first wave has started (a wave of one enemy may already
    // have ended in the same frame).
    bool UntilFirstWave(float limit = 2) {
        for (int f = 0; f < int(limit * 60) && !(level() && level()->waveId >= 0); ++f) Frames(1);
        return level() && level()->waveId >= 0;
    }
    // After a death in the waves: the screen empties, the tank is asked once for its next life, and the
    // next wave comes when the new tank acts (none starts over the dead tank).
    void ExpectNextLifeThenWaves() {
        EXPECT_TRUE(Until(State::WAVE_CLEARED, 3));
        EXPECT_EQ(tank->newLiveRequests, 1);
        EXPECT_TRUE(Until(State::WAVE_EXISTING, standin::kPrepareTime + 0.2f));
        EXPECT_EQ(tank->playerState, PlayerController::PlayerState::ACTION);
    }
    // Quits the mission from the pause screen, back to the menu.
    void QuitToMenu() {
        gc->OnClickMenu_InGameScreen();
        gc->OnClickMenu_PauseScreen();
        Frames(1);
    }
    // One wave of groups {name, qty} over `length` seconds.
    static WaveJson Wave(float length, std::vector<AircraftJson> groups) {
        WaveJson w;
        w.length = length;
        w.aircrafts = std::move(groups);
        return w;
    }
    static LevelJson Level(float length, std::vector<WaveJson> waves, std::string boss = "Boss-Blimp") {
        LevelJson l;
        l.length = length;
        l.waves = std::move(waves);
        l.boss = std::move(boss);
        return l;
    }

    GameController* gc = nullptr;
    GameStatsController* stats = nullptr;
    UIController* ui = nullptr;
    standin::Tank* tank = nullptr;
    standin::Hud* hud = nullptr;
    standin::ItemManager* items = nullptr;
};
