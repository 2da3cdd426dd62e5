/*
 * Builds the scene that the enemy tests share and gives them helpers to spawn enemies and let time
 * pass. SetUp creates the objects in dependency order and runs one frame, after which a test calls
 * Spawn or SpawnAs and steps the scene. Hits on the tank and hit notices to its skill end in
 * recording overrides, so a test can read what arrived without the real reactions running.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "../platform/SceneFixture.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/SceneBuilder.h"
#include "core/CameraInstance.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "enemies/EnemyController.h"
#include "level/LevelController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/ExplodeSkillController.h"
#include "player/PlayerController.h"
#include "pool/PoolManager.h"

// A scene in which the real enemy templates live: camera, game controller holders with the play zone
// (right edge 5.625, top 10) and the screen borders, a pool, a level to be listed in, and a stand-in
// tank that records how it was hit.
namespace enemytest {

// Neither override calls the base class, so a hit only raises a counter: the tank stays in ACTION
// and one test can take several hits.
struct RecordingTank : PlayerController {
    int ordinaryHits = 0;
    int outrightKills = 0;
    void EnemyBulletHit_FromEnemyBullet() override { ++ordinaryHits; }
    void PlayerDie_FromBigBullet_Dozer() override { ++outrightKills; }
};

// Records where each hit it hears of happened.
struct RecordingExplodeSkill : ExplodeSkillController {
    std::vector<Vector3> positions;
    void EnemyHit(Vector3 position) override { positions.push_back(position); }
};

// Replaces the normal Start, so of the game's start-up only the zone and the borders are run.
struct BordersOnlyGame : GameController {
    void Start() override {
        MeasurePlayZone();
        PlaceBorders();
    }
};

class EnemyTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameObject* cam = scene->CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform->localPosition = {0, 0, -10};
        auto* camera = cam->AddComponent<Camera>();
        // Half the view height: with the camera at y = 0 the view runs from -10 to 10, which gives
        // the play zone its top of 10.
        camera->orthographicSize = 10;
        cam->AddComponent<CameraInstance>()->mainCamera = camera;
        scene->CreateGameObject("GameStatsController")->AddComponent<GameStatsController>();
        // Templates must be registered before anything looks them up, as the floating score does
        // below.
        EffectTemplates::RegisterAll();
        EnemyTemplates::RegisterAll();
        pool = scene->CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        game = scene->CreateGameObject("GameController")->AddComponent<BordersOnlyGame>();
        game->fxParent = scene->CreateGameObject("FX")->transform;
        game->trailFxParent = scene->CreateGameObject("TrailFX")->transform;
        game->enemiesParent = scene->CreateGameObject("Enemies")->transform;
        game->enemyBulletsParent = scene->CreateGameObject("EnemyBullets")->transform;
        game->floatingScorePrefab = Templates::Find(EffectTemplates::kFloatingScore);
        // The zone is measured and the borders are built and placed here, so they are ready before
        // the first frame.
        game->MeasurePlayZone();
        BuildScreenBorders(*scene, *game);
        game->PlaceBorders();
        level = scene->CreateGameObject("Level")->AddComponent<LevelController>();
        game->levelController = level;
        GameObject* t = scene->CreateGameObject("Player");
        t->tag = "Player";
        // With a box 0.9 high the tank spans y from -9.65 to -8.75, just above the bottom of the
        // view.
        t->transform->localPosition = {0, -9.2f, 0};
        tank = t->AddComponent<RecordingTank>();
        // Kinematic, so gravity and collisions do not move the tank; it stays where a test puts
        // it.
        t->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        t->AddComponent<BoxCollider2D>()->size = {1.5f, 0.9f};
        tank->playerState = PlayerController::PlayerState::ACTION;
        skill = t->AddComponent<RecordingExplodeSkill>();
        tank->explodeSkillController = skill;
        Frames(1);
    }

    // Takes an enemy or projectile from the pool under the enemy parent, at the template's own place
    // moved by `shift`, and starts an enemy as the level does.
    GameObject* Spawn(const char* name, Vector3 shift = {}) {
        // Projectiles have no EnemyController and come back without ManualStart. A null from the
        // pool is passed on to the caller.
        Prefab p = Templates::Find(name);
        Vector3 at = p.prototype()->transform->localPosition + shift;
        GameObject* g = PoolManager::PoolInstantiate(p, at, game->enemiesParent);
        if (auto* e = g ? g->GetComponent<EnemyController>() : nullptr) e->ManualStart();
        return g;
    }
    template <class T>
    T* SpawnAs(const char* name, Vector3 shift = {}) {
        GameObject* g = Spawn(name, shift);
        return g ? g->GetComponent<T>() : nullptr;
    }
    // Sixty frames make a second: 0.15 gives 9 frames, 2.5 gives 150. Rounding keeps a product
    // just below a whole number from losing a frame.
    void Seconds(float s) { Frames(int(std::lround(s * 60))); }
    bool Listed(NormalEnemyController* e) const {
        for (auto& r : level->normalEnemyControllers)
            if (r.get() == e) return true;
        return false;
    }
    // Tells only that the object is inactive. It may not be in the pool yet, because some enemies
    // wait for a trail to fade first.
    static bool Parked(GameObject* g) { return !g->activeSelf(); }

    PoolManager* pool = nullptr;
    BordersOnlyGame* game = nullptr;
    LevelController* level = nullptr;
    RecordingTank* tank = nullptr;
    RecordingExplodeSkill* skill = nullptr;
};

}  // namespace enemytest
