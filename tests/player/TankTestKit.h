#pragma once

#include <cmath>
#include <string>

#include "../platform/SceneFixture.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "level/LevelController.h"
#include "level/LevelUtility.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "player/PlayerController.h"

namespace tanktest {

// A level that only counts what the tank tells it.
class RecordingLevel : public LevelController {
public:
    int actions = 0, deaths = 0, hasLive = 0, noLive = 0, bombs = 0;
    void PlayerAction_FromPlayerController() override { ++actions; }
    void PlayerDie_FromPlayerController() override { ++deaths; }
    void PlayerHasLive_FromPlayerController() override { ++hasLive; }
    void PlayerHasNoLive_FromPlayerController() override { ++noLive; }
    void PlayerUseBomb_FromPlayerController() override { ++bombs; }
};

// The whole game scene, started up, with the real tank; Play() puts it into a game with a recording
// level.
class TankGame : public SceneTest {
protected:
    using State = PlayerController::PlayerState;

    void SetUp() override {
        SceneTest::SetUp();
        BuildGameScene(*scene);
        Frames(2);
        gc = scene->FindObjectOfType<GameController>();
        stats = scene->FindObjectOfType<GameStatsController>();
        tank = PlayerController::instance;
        ASSERT_TRUE(gc && stats && tank);
    }
    void Play(GameController::Mode mode = GameController::Mode::NORMAL,
              GameController::State state = GameController::State::INGAME) {
        stats->NewTempProgress();
        gc->mode = mode;
        gc->state = state;
        level = scene->CreateGameObject("Level")->AddComponent<RecordingLevel>();
        gc->levelController = level;
        tank->OnPlayerInGame();
    }
    // Into play and on until the tank acts (preparing 4 s, drive-in 2 s, ready 1.5 s).
    void PlayToAction(GameController::Mode mode = GameController::Mode::NORMAL) {
        Play(mode);
        Seconds(7.6f);
    }
    void Seconds(float s) { Frames(int(std::lround(s * 60))); }

    GameController* gc = nullptr;
    GameStatsController* stats = nullptr;
    PlayerController* tank = nullptr;
    RecordingLevel* level = nullptr;
};

}  // namespace tanktest
