#include <string>

#include "audio/Sound.h"
#include "bosses/BossBlimpParts.h"
#include "bosses/BossGroundBosses.h"
#include "bosses/BossJsonConfigExecutors.h"
#include "bosses/BossJumperController.h"
#include "components/TriggerSystem.h"
#include "content/BossTemplateParts.h"
#include "content/BossTemplates.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplateKit.h"
#include "level/InstantiateTypeSingle.h"
#include "level/InstantiateTypes.h"
#include "level/SpawnerController.h"
#include "level/WaveInstantiator.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace BossTemplates {

namespace {

Transform* Pose(GameObject& root, const char* name, Vector3 local) {
    GameObject* g = root.scene()->CreateGameObject(name, root.transform);
    g->transform->localPosition = local;
    return g->transform;
}

}  // namespace

// A two-legged walker that leaps at the tank. Every landing shakes the screen; then its head dips and
// comes back up, and the leap follows; from take-off a marker on the road shows where it will come down. Its
// shoulder mortars lob shells while it stands and leaps, and its hands fire paired shots at the tank.
void RegisterJumper() {
    Templates::Register("Boss-Jumper", [](GameObject& root) {
        auto* boss = root.AddComponent<BossJumperController>();
        boss->bossBriefingName = "JUMPER";
        BossKit::Body body =
            BossKit::MakeBody(root, boss, "bosses/jumper", {2.2f, 2.0f}, {2.6f, 2.4f}, 900, 8000);
        auto* config = root.AddComponent<BossJumper_JsonConfig_Executor>();
        config->health = body.health;
        boss->jsonConfigExecutor = config;
        auto* rb = root.GetComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Dynamic);
        rb->SetGravityScale(1);
        boss->rb = rb;
        boss->lightningTarget = root.transform;
        boss->jumpSound = EnemyKit::FindSound("bossJump");
        boss->hitGroundSound = EnemyKit::FindSound("bossLand");

        // The head rides on the body and bobs between its poses.
        boss->headPosition0 = Pose(root, "HeadRest", {0, 1.25f, 0});
        boss->headPosition1 = Pose(root, "HeadDown", {0, 0.8f, 0});
        boss->headPosition2 = Pose(root, "HeadDead", {0.25f, 0.35f, 0});
        SpriteRenderer* head =
            BossKit::Picture(root, "Head", "bosses/jumper_head", {0, 1.25f, 0}, BossKit::kBodyOrder + 1);
        boss->headTransform = head->transform;

        // The landing marker on the road, as wide as the stomping soles; tagged so it reads as a
        // warning and not as something to shoot.
        SpriteRenderer* landing = BossKit::Picture(root, "LandingMarker", "bosses/jumper_landing",
                                                   {0, -1.9f, 0}, EnemyKit::kGroundOrder - 1);
        landing->gameObject->tag = "Warning";
        boss->landingMarker = landing;

        // The ground sensor sits under the soles, where the road meets the bottom border, so the walker
        // stands on the road the tank drives on; the soles stomp. Both always on, so the first landing is
        // seen before the boss can be hit.
        auto sensor = [&](const char* name, float y, Vector2 size, TriggerCombo combo, bool stay) {
            GameObject* g = root.scene()->CreateGameObject(name, root.transform);
            g->transform->localPosition = {0, y, 0};
            g->layer = EnemyKit::kEnemyLayer;
            auto* box = g->AddComponent<BoxCollider2D>();
            box->isTrigger = true;
            box->size = size;
            auto* triggers = g->AddComponent<TriggerSystem>();
            triggers->enter.push_back(combo);
            if (stay) triggers->stay.push_back(combo);
        };
        auto* ground = root.AddComponent<BossJumper_HitGround_ColliderExecutor>();
        ground->bossJumperController = boss;
        auto* stomp = root.AddComponent<BossJumper_FootHitPlayer_ColliderExecutor>();
        stomp->bossJumperController = boss;
        TriggerCombo floor;
        floor.names = {"BorderBottom"};
        floor.colliderExecutors = {ground};
        sensor("Feet", -2.2f, {2.4f, 0.35f}, floor, false);
        TriggerCombo player;
        player.names = {"Player"};
        player.colliderExecutors = {stomp};
        sensor("Soles", -1.3f, {2.6f, 0.4f}, player, true);

        const float side[] = {-1, 1};
        for (float s : side) {
            // Shoulder mortar: shells in a high arc that come down around it.
            BossPartController* launcher =
                BossKit::MakePart(root, boss, "Launcher", "bosses/jumper_launcher", {0.95f * s, 0.75f, 0},
                                  {0.8f, 0.7f}, 260, BossKit::kBodyOrder + 2);
            if (s < 0) launcher->transform->localScale.x = -1;
            config->missileHealth.push_back(launcher->takeDamageSystem->healthComponent);
            auto mortar = BossKit::MakeGun<InstantiateTypeSingle>(*launcher->gameObject, "Tube", {0, 0.3f, 0},
                                                                  90, Templates::Find(kLobShell));
            auto* spread = launcher->gameObject->AddComponent<BossBlimpGunPreShootExecutor>();
            spread->spawnTransform = mortar.object->transform;
            spread->minAngle = s < 0 ? 95 : 60;
            spread->maxAngle = s < 0 ? 120 : 85;
            mortar.pattern->preShootExecute = spread;
            mortar.sequence->sound = EnemyKit::FindSound("enemyShot");
            mortar.spawner->spawningRate = 3.0f;
            mortar.spawner->randomInterval = 0.4f;
            mortar.spawner->initialSameAsRate = false;
            mortar.spawner->minInitialCountdownTime = s < 0 ? 1.0f : 2.5f;
            mortar.instantiator->owner = launcher->gameObject;
            launcher->spawner = mortar.spawner;

            // Hand cannon: follows the tank, two shots side by side, fired only from high in a leap.
            BossPartController* hand =
                BossKit::MakePart(root, boss, "Hand", "bosses/jumper_hand", {1.35f * s, -0.15f, 0},
                                  {0.7f, 0.8f}, 240, BossKit::kBodyOrder + 2);
            if (s < 0) hand->transform->localScale.x = -1;
            config->handHealth.push_back(hand->takeDamageSystem->healthComponent);
            GameObject* barrel = root.scene()->CreateGameObject("HandGun", hand->transform);
            barrel->transform->localPosition = {0, -0.25f, 0};
            barrel->transform->localEulerAngles.z = -90;
            auto* aim = barrel->AddComponent<BossAimAtPlayer>();
            aim->turnSpeed = 80;
            aim->minAngle = -175;
            aim->maxAngle = -5;
            auto gun = BossKit::MakeGun<InstantiateTypeMultirays>(*barrel, "Muzzle", {0.35f, 0, 0}, 0,
                                                                  Templates::Find(kBullet));
            gun.pattern->rays = 2;
            gun.pattern->angleBetweenRays = 8;
            gun.pattern->delayShoot = 0.3f;
            gun.pattern->spawnFXPrefab = Templates::Find(EffectTemplates::kMuzzleFlash);
            gun.sequence->sound = EnemyKit::FindSound("enemyShot");
            gun.spawner->spawningRate = 1.3f;
            gun.spawner->randomInterval = 0.2f;
            auto* high = hand->gameObject->AddComponent<BossJumperHighInLeapCondition>();
            high->jumper = boss;
            high->minHeight = 3.5f;
            gun.spawner->extraSpawnCondition = high;
            gun.instantiator->owner = hand->gameObject;
            hand->spawner = gun.spawner;
        }
    });
}

}  // namespace BossTemplates
