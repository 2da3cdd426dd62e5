#include "bosses/BossBlimpParts.h"
#include "bosses/BossGroundBosses.h"
#include "bosses/BossJsonConfigExecutors.h"
#include "content/BossTemplateParts.h"
#include "content/BossTemplates.h"
#include "content/EffectTemplates.h"
#include "level/InstantiateTypeSingle.h"
#include "level/InstantiateTypes.h"
#include "level/SpawnerController.h"
#include "level/WaveInstantiator.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace BossTemplates {
namespace {
// The sea band's centre above the screen's bottom (its foot under the road) and its drawing order: in
// front of the near background layer (-80), behind the road (-70).
constexpr float kSeaHeight = 2.75f;
constexpr int kSeaOrder = -78;
}  // namespace

void RegisterShip() {
    Templates::Register("Boss-Ship", [](GameObject& root) {
        auto* ship = root.AddComponent<BossController>();
        ship->bossBriefingName = "BATTLESHIP";
        BossKit::Body body =
            BossKit::MakeBody(root, ship, "bosses/ship", {6.4f, 1.0f}, {6.6f, 1.6f}, 900, 6500);
        body.sprite->sortingOrder = BossKit::kBodyOrder - 15;
        // Its own stretch of sea, in front of the hills and behind the road, wide enough to fill the
        // screen from where the ship comes in.
        GameObject* sea = root.scene()->CreateGameObject("Sea", root.transform);
        auto* water = sea->AddComponent<SpriteRenderer>();
        water->SetSprite("bosses/ship_sea");
        water->sortingOrder = kSeaOrder;
        sea->transform->localScale = {5, 1, 1};
        sea->AddComponent<BossHorizonBand>()->heightFromBottom = kSeaHeight;
        auto* config = root.AddComponent<BossShip_JsonConfig_Executor>();
        config->health = body.health;
        ship->jsonConfigExecutor = config;

        // Two turrets swing toward the side the tank is on and lob pairs of shells that way.
        auto* moveIn = root.AddComponent<BossShipMoveInExecutor>();
        float turretX[] = {-2.1f, 2.35f};
        for (int i = 0; i < 2; ++i) {
            BossPartController* turret =
                BossKit::MakePart(root, ship, "Turret" + std::to_string(i + 1), "bosses/ship_turret",
                                  {turretX[i], 0.35f, 0}, {0.8f, 0.9f}, 650, BossKit::kBodyOrder - 14);
            config->gunHealth.push_back(turret->takeDamageSystem->healthComponent);
            auto* swing = turret->gameObject->AddComponent<BossShipGunRotationController>();
            swing->gunTransform = turret->transform;
            swing->deltaLeftAngle = 42;
            swing->deltaRightAngle = 42;
            moveIn->gunRotations.push_back(swing);
            auto gun = BossKit::MakeGun<InstantiateTypeMultirays>(
                *turret->gameObject, "Barrels", {0, 1.1f, 0}, 90, Templates::Find(kLobShell));
            gun.pattern->rays = 2;
            gun.pattern->angleBetweenRays = 7;
            gun.pattern->spawnFXPrefab = Templates::Find(EffectTemplates::kMuzzleFlash);
            gun.spawner->spawningRate = 1.9f;
            gun.spawner->randomInterval = 0.25f;
            gun.spawner->initialSameAsRate = false;
            gun.spawner->minInitialCountdownTime = 0.8f + 0.9f * float(i);
            gun.instantiator->owner = &root;
            turret->spawner = gun.spawner;
        }
        ship->extraMoveInExecutor = moveIn;

        // Two rocket racks at the ends of the deck send rockets up in a wide spray that rains down.
        float rackX[] = {-3.0f, 3.05f};
        for (int i = 0; i < 2; ++i) {
            BossPartController* rack =
                BossKit::MakePart(root, ship, "RocketRack" + std::to_string(i + 1), "bosses/launcher",
                                  {rackX[i], 0.25f, 0}, {1.0f, 0.55f}, 900, BossKit::kBodyOrder - 13);
            config->missileHealth.push_back(rack->takeDamageSystem->healthComponent);
            auto rockets = BossKit::MakeGun<InstantiateTypeSingle>(*rack->gameObject, "Rack", {0, 0.3f, 0},
                                                                   90, Templates::Find(kLobShell));
            auto* spray = rockets.object->AddComponent<BossBlimpGunPreShootExecutor>();
            spray->spawnTransform = rockets.object->transform;
            spray->minAngle = i == 0 ? 60 : 95;
            spray->maxAngle = i == 0 ? 85 : 120;
            rockets.pattern->preShootExecute = spray;
            rockets.sequence->many = true;
            rockets.sequence->quantity = 4;
            rockets.sequence->shiftTime = 0.18f;
            rockets.spawner->spawningRate = 4.2f;
            rockets.spawner->initialSameAsRate = false;
            rockets.spawner->minInitialCountdownTime = 2.5f + 2.1f * float(i);
            rockets.instantiator->owner = &root;
            rack->spawner = rockets.spawner;
        }

        auto* movement = root.AddComponent<BossShipMovementController>();
        movement->objectTransform = root.transform;
        movement->bossController = ship;
        movement->goToPositionTime = 5;
        ship->lightningTarget = root.transform;
        BossKit::DeathPose(root, ship, 7, 0, 1.6f);
    });
}

}  // namespace BossTemplates
