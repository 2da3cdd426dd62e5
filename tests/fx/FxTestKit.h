#pragma once

#include <cmath>
#include <string>

#include "backgrounds/BackgroundsController.h"
#include "core/GameController.h"
#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/Template.h"
#include "pool/PoolManager.h"

// Shared pieces of the effect tests: a scene with a pool manager and a game controller that only holds
// the effects parents and the backgrounds (its start-up is skipped).
namespace fxtest {

struct HoldersOnlyGame : GameController {
    void Start() override {}
};

class FxTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        pool = scene->CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        game = scene->CreateGameObject("GameController")->AddComponent<HoldersOnlyGame>();
        game->fxParent = scene->CreateGameObject("FX")->transform;
        game->trailFxParent = scene->CreateGameObject("TrailFX")->transform;
        game->backgroundController =
            scene->CreateGameObject("Backgrounds")->AddComponent<BackgroundsController>();
    }
    // Whole frames of 1/60 s in `seconds`.
    static int FramesIn(float seconds) { return int(std::lround(seconds * 60)); }
    GameObject* Take(const Prefab& p, Vector3 at = {}) {
        return PoolManager::PoolInstantiate(p, at, nullptr);
    }
    int Parked(const Prefab& p) { return pool->ParkedCount(p.name()); }
    static bool IsParked(GameObject* g) { return !g->activeSelf(); }

    PoolManager* pool = nullptr;
    HoldersOnlyGame* game = nullptr;
};

}  // namespace fxtest
