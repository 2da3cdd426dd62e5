#include "audio/Sound.h"
#include "bosses/BossBlimpParts.h"
#include "bosses/BossJsonConfigExecutors.h"
#include "bosses/BossWreckerController.h"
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

GameObject* Mount(GameObject& root, const char* name, Vector3 local) {
    GameObject* g = root.scene()->CreateGameObject(name, root.transform);
    g->transform->localPosition = local;
    return g;
}

}  // namespace

// A demolition rig on the road behind the tank: it keeps across from the tank, its trolley slides along
// the gantry from one mount to the next, and each slide swings the ball under it toward the side it goes.
// With the guns on, the chain pays out in mid-swing so the ball scrapes the ground right under the
// gantry: the tank must be out from under it by then. A twin gun on the cab fires paired shots at the
// tank between swings.
void RegisterWrecker() {
    Templates::Register("Boss-Wrecker", [](GameObject& root) {
        auto* boss = root.AddComponent<BossWreckerController>();
        boss->bossBriefingName = "WRECKER";
        BossKit::Body body =
            BossKit::MakeBody(root, boss, "bosses/wrecker", {4.2f, 1.7f}, {4.4f, 2.2f}, 600, 6000);
        body.sprite->sortingOrder = BossKit::kBodyOrder - 15;  // on the road behind the tank
        auto* config = root.AddComponent<BossWrecker_JsonConfig_Executor>();
        config->health = body.health;
        boss->jsonConfigExecutor = config;
        auto* rb = root.GetComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Dynamic);
        rb->SetGravityScale(0);
        rb->SetDrag(2.2f);
        boss->lightningTarget = root.transform;

        auto* rig = root.AddComponent<BossWreckerWreckerController>();
        rig->rigidbody = rb;
        rig->bossController = boss;
        rig->force = 20;
        rig->distanceFromBorder = 4.0f;
        // The ball scrapes the ground only in the middle of a swing, right under the trolley, and sweeps
        // no faster than the tank drives: a player who watches the trolley can stay out of its way.
        rig->towerMoveTime = 3.0f;
        rig->maxAngle = 55;
        rig->maxRange = 3.0f;
        rig->towerLeftTransform = Mount(root, "TowerLeft", {-0.9f, 2.45f, 0})->transform;
        rig->towerMidTransform = Mount(root, "TowerMid", {0, 2.45f, 0})->transform;
        rig->towerRightTransform = Mount(root, "TowerRight", {0.9f, 2.45f, 0})->transform;
        SpriteRenderer* gantry = BossKit::Picture(root, "Gantry", "bosses/wrecker_gantry", {0, 1.55f, 0},
                                                  BossKit::kBodyOrder - 16);
        (void)gantry;
        SpriteRenderer* trolley = BossKit::Picture(root, "Tower", "bosses/wrecker_trolley", {0, 2.45f, 0},
                                                   BossKit::kBodyOrder - 13);
        rig->tower = trolley->transform;

        // The ball: a heavy trigger of its own that the tank cannot shoot, only avoid.
        GameObject* ball = root.scene()->CreateGameObject("WreckingBall", root.transform);
        ball->tag = "Hazard";  // deadly to touch, nothing to shoot
        ball->transform->localPosition = {0, 1.0f, 0};
        auto* ballPicture = ball->AddComponent<SpriteRenderer>();
        ballPicture->SetSprite("bosses/wrecker_ball");
        ballPicture->sortingOrder = BossKit::kBodyOrder + 2;
        auto* ballBody = ball->AddComponent<Rigidbody2D>();
        ballBody->SetBodyType(RigidbodyType2D::Kinematic);
        auto* ballCollider = ball->AddComponent<CircleCollider2D>();
        ballCollider->isTrigger = true;
        ballCollider->radius = 0.5f;
        auto* hit = ball->AddComponent<BossWrecker_WreckerHitPlayer_ColliderExecutor>();
        hit->wreckerController = rig;
        auto* triggers = ball->AddComponent<TriggerSystem>();
        TriggerCombo player;
        player.names = {"Player"};
        player.colliderExecutors = {hit};
        triggers->enter.push_back(player);
        rig->wrecker = ball->transform;

        auto* chain = root.AddComponent<BossWreckerChainView>();
        chain->from = trolley->transform;
        chain->to = ball->transform;
        chain->rig = rig;
        SpriteRenderer* glow =
            BossKit::Picture(*ball, "BallGlow", "bosses/wrecker_ball_glow", {}, BossKit::kBodyOrder + 1);
        glow->color = Color{1, 1, 1, 0};
        chain->glow = glow;
        for (int i = 0; i < 7; ++i)
            chain->links.push_back(
                BossKit::Picture(root, "ChainLink", "bosses/wrecker_link", {}, BossKit::kBodyOrder - 14)
                    ->transform);

        auto* on = root.AddComponent<BossWreckerActivateSpawnerExecutor>();
        on->wreckerController = rig;
        auto* off = root.AddComponent<BossWreckerDeactivateSpawnerExecutor>();
        off->wreckerController = rig;
        boss->extraActivateSpawn = on;
        boss->extraDeactivateSpawn = off;

        auto* move = root.AddComponent<BossWreckerMovementController>();
        move->objectTransform = root.transform;
        move->bossController = boss;
        move->rigidbody = rb;
        move->goToPositionTime = 4;

        // The mortar on the cab lobs shells in a high arc between swings; they come down around the rig.
        GameObject* mortar = BossKit::Picture(root, "Mortar", "bosses/wrecker_gun", {1.3f, 0.75f, 0},
                                              BossKit::kBodyOrder - 14, 90)
                                 ->gameObject;
        auto gun = BossKit::MakeGun<InstantiateTypeSingle>(*mortar, "Muzzle", {0.55f, 0, 0}, 0,
                                                           Templates::Find(kLobShell));
        auto* spread = mortar->AddComponent<BossBlimpGunPreShootExecutor>();
        spread->spawnTransform = gun.object->transform;
        spread->minAngle = 70;
        spread->maxAngle = 125;
        gun.pattern->preShootExecute = spread;
        gun.pattern->spawnFXPrefab = Templates::Find(EffectTemplates::kMuzzleFlash);
        gun.sequence->many = true;
        gun.sequence->quantity = 2;
        gun.sequence->shiftTime = 0.35f;
        gun.sequence->sound = EnemyKit::FindSound("enemyShot");
        gun.spawner->spawningRate = 2.6f;
        gun.spawner->randomInterval = 0.3f;
        gun.instantiator->owner = &root;
        boss->spawner = gun.spawner;
    });
}

}  // namespace BossTemplates
