/*
 * Registers the blimp boss together with its own bullet, its meteor and the marker that announces
 * the meteor. The projectile templates are registered before the boss, whose builder looks them up
 * by name. That builder gives the boss controller three attacks, a gun, a laser and a meteor
 * spawner, along with the durations of its phases. Small executor components hooked into the spawn
 * patterns do the work around a shot, such as turning the gun or placing the meteor.
 */
#include "bosses/BossAnimations.h"
#include "bosses/BossBlimpController.h"
#include "bosses/BossBlimpParts.h"
#include "bosses/BossJsonConfigExecutors.h"
#include "components/TransformController.h"
#include "components/TransformExecutors.h"
#include "components/TriggerSystem.h"
#include "components/ValueComponents.h"
#include "content/BossTemplateParts.h"
#include "content/BossTemplates.h"
#include "core/GameController.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyBulletStartExecutions.h"
#include "fx/FXSprite_AutoPoolDestroy.h"
#include "level/InstantiateTypeSingle.h"
#include "level/InstantiateTypes.h"
#include "level/SpawnerController.h"
#include "level/WaveInstantiator.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "pool/PoolManager.h"

namespace BossTemplates {

namespace {

// Registration and lookup share these constants, so a renamed template cannot drift apart from the
// code that finds it.
constexpr const char* kBlimpBullet = "Boss-Blimp-Bullet";
constexpr const char* kMeteor = "Boss-Meteor";
constexpr const char* kMeteorWarning = "Boss-Meteor-Warning";

void RegisterBlimpProjectiles() {
    // Fired in a downward fan; a sideways push toward the tank grows over its first 1.2 seconds, so
    // shots fired away from the tank curve back across the ground it stands on.
    BossKit::RegisterProjectile(
        kBlimpBullet, {"bosses/blimp_bullet", 0.13f, 9}, [](GameObject& root, Rigidbody2D& body) {
            // The starting speed and the sideways push are separate: the start component works
            // from this constant 3.6, while the push has a getter of its own.
            auto* speed = root.AddComponent<Speed>();
            speed->speed = 3.6f;
            auto* start = root.AddComponent<BossBlimpBulletStartExecution>();
            start->speedComponent = speed;
            start->rigidbody = &body;
            auto* push = root.AddComponent<BossBlimpBulletSpeedGetter>();
            push->time = 1.2f;
            push->baseSpeed = 1.6f;
            // Bullets are reused, and the push depends on the time since firing. The extra
            // executor is handed the push getter so that a reused bullet begins its push afresh.
            // EnemyBulletReuse must already be on the object, as it is used here without a check.
            auto* reuse = root.GetComponent<EnemyBulletReuse>();
            auto* resetPush = root.AddComponent<BossBlimpBulletReuseExecutor>();
            resetPush->speedGetter = push;
            reuse->extraExecutor = resetPush;
            auto* toward = root.AddComponent<BossBlimpBulletHorizontalDirectionGetter>();
            auto* force = root.AddComponent<AddForceExecutor>();
            force->_rigidbody = &body;
            // Strength and direction both come from getters, so the force can change during the
            // flight; the TransformController below is what runs it.
            force->byGetter = true;
            force->speedGetter = push;
            force->directionGetter = toward;
            auto* mover = root.AddComponent<TransformController>();
            mover->transformExecutor = force;
        });

    // A rock falling straight down from above the screen, announced by a marker at the top edge.
    BossKit::ProjectileLook meteor{"bosses/meteor", 0.3f, 8};
    meteor.fx = "ExplosionMediumFX";
    BossKit::RegisterProjectile(
        kMeteor, meteor, [](GameObject& root, Rigidbody2D& body) { BossKit::Straight(root, body, 7.5f); });

    Templates::Register(kMeteorWarning, [](GameObject& root) {
        auto* sprite = root.AddComponent<SpriteRenderer>();
        sprite->SetSprite("bosses/meteor_warning");
        sprite->sortingOrder = BossKit::kProjectileOrder + 1;
        auto* life = root.AddComponent<FXSprite_AutoPoolDestroy>();
        life->spriteRenderer = sprite;
        // The marker lasts 0.45 + 0.25 = 0.7 seconds, slightly more than the meteor's 0.6-second
        // delay, so it is still fading when the rock is released.
        life->delayFade = 0.45f;
        life->fadeOutTime = 0.25f;
    });
}

// Shows the meteor marker at the top edge above where the next meteor will fall.
class MeteorWarningExecutor : public BaseExecutor {
public:
    TransformRef spawnPoint;
    Prefab marker;
    // Takes only x from the spawn point, which lies above the screen; the height comes from the
    // play zone, 0.55 below its top, to keep the marker in view. Without a spawn point or a
    // running game nothing is shown.
    void Execute() override {
        Transform* t = spawnPoint.get();
        GameController* game = GameController::Current();
        if (!t || !game) return;
        PoolManager::PoolInstantiate(
            marker, {t->position().x, GameController::Current()->playZone.top - 0.55f, 0}, game->fxParent);
    }
};

}  // namespace

void RegisterBlimp() {
    RegisterBlimpProjectiles();
    Templates::Register("Boss-Blimp", [](GameObject& root) {
        auto* blimp = root.AddComponent<BossBlimpController>();
        blimp->bossBriefingName = "STORM BLIMP";
        BossKit::Body body =
            BossKit::MakeBody(root, blimp, "bosses/blimp", {4.8f, 1.7f}, {4.6f, 1.5f}, 600, 5000);
        auto* config = root.AddComponent<BossBlimp_JsonConfig_Executor>();
        config->health = body.health;
        blimp->jsonConfigExecutor = config;
        // Seconds for the phases in their numbered order: shooting, laser and meteors, with a
        // pause after each. Together they come to 16 seconds.
        blimp->_1_shootTime = 4.5f;
        blimp->_2_waitLaserTime = 1;
        blimp->_3_laserTime = 4;
        blimp->_4_waitMeteorTime = 1;
        blimp->_5_meteorTime = 4;
        blimp->_6_waitEndTime = 1.5f;

        SpriteRenderer* prop = BossKit::Picture(root, "Propeller", "bosses/blimp_prop", {-2.0f, -0.48f, 0},
                                                BossKit::kBodyOrder + 1);
        prop->gameObject->AddComponent<BossPropeller>()->rate = 7;

        // The gondola gun swivels to a fresh angle before every shot.
        auto gun = BossKit::MakeGun<InstantiateTypeSingle>(root, "Gun", {0, -1.2f, 0}, -90,
                                                           Templates::Find(kBlimpBullet));
        // A child of the gun object, so the picture turns with the angle chosen for the shot.
        BossKit::Picture(*gun.object, "GunPicture", "bosses/blimp_gun", {}, BossKit::kBodyOrder + 2);
        gun.spawner->spawningRate = 0.7f;
        gun.spawner->initialSameAsRate = false;
        gun.spawner->minInitialCountdownTime = 0.3f;
        // Five shots 0.13 seconds apart span 0.52 seconds, which fits inside the 0.7-second
        // interval. Raising the quantity to 7 would stretch the volley to 0.78 seconds, longer
        // than the interval.
        gun.sequence->many = true;
        gun.sequence->quantity = 5;
        gun.sequence->shiftTime = 0.13f;
        auto* aim = gun.object->AddComponent<BossBlimpGunPreShootExecutor>();
        aim->spawnTransform = gun.object->transform;
        // Degrees in which 270 points straight down, the same direction as the gun's initial -90.
        // The range reaches 65 degrees to either side, a fan 130 degrees wide.
        aim->minAngle = 205;
        aim->maxAngle = 335;
        gun.pattern->preShootExecute = aim;
        blimp->spawner = gun.spawner;

        // The laser: a blinking warning line, then the beam down to the ground.
        GameObject* laserObject = root.scene()->CreateGameObject("Laser", root.transform);
        laserObject->transform->localPosition = {0, -1.3f, 0};
        auto* laser = laserObject->AddComponent<BossBlimpLaser>();
        SpriteRenderer* warning =
            BossKit::Picture(*laserObject, "Warning", "bosses/laser_warning", {}, BossKit::kBodyOrder - 1);
        // Only the two pictures are stretched, not the laser object, so the collider on that
        // object keeps its size in plain units.
        warning->transform->localScale = {1, 24, 1};
        SpriteRenderer* beam =
            BossKit::Picture(*laserObject, "Beam", "bosses/laser_beam", {}, BossKit::kBodyOrder - 1);
        beam->transform->localScale = {1, 24, 1};
        auto* beamCollider = laserObject->AddComponent<BoxCollider2D>();
        beamCollider->isTrigger = true;
        beamCollider->size = {0.5f, 24};
        // Moves the box down by half its length, so it covers 0 to -24 below the laser's origin
        // and none of the hull above it. Size and offset have to change together.
        beamCollider->offset = {0, -12};
        laser->warningRenderer = warning;
        laser->beamRenderer = beam;
        laser->beamCollider = beamCollider;
        auto* laserHit = laserObject->AddComponent<BossLaserHitPlayerColliderExecutor>();
        laserHit->laser = laser;
        auto* laserTriggers = laserObject->AddComponent<TriggerSystem>();
        TriggerCombo player;
        player.tags = {"Player"};
        player.colliderExecutors = {laserHit};
        // Listed under stay, so the hit is tested for as long as the tank is in the beam, not just
        // on entering. The executor holds the laser and can take its state into account.
        laserTriggers->stay.push_back(player);
        blimp->laser = laser;

        // Meteors: the spawn point jumps to a random x above the screen, a marker shows, the rock falls.
        auto meteors =
            BossKit::MakeGun<InstantiateTypeSingle>(root, "MeteorSpawner", {}, -90, Templates::Find(kMeteor));
        meteors.spawner->spawningRate = 0.45f;
        meteors.spawner->randomInterval = 0.1f;
        meteors.spawner->initialSameAsRate = false;
        meteors.spawner->minInitialCountdownTime = 0.2f;
        auto* place = meteors.object->AddComponent<BossBlimpMeteorPreSpawnerExecutor>();
        place->spawner = meteors.object->transform;
        auto* mark = meteors.object->AddComponent<MeteorWarningExecutor>();
        mark->spawnPoint = meteors.object->transform;
        mark->marker = Templates::Find(kMeteorWarning);
        auto* beforeDelay = meteors.object->AddComponent<MultiExecutor>();
        // The order matters: the first executor moves the spawn point and the second reads its
        // position. Swapped, the marker would show the previous meteor's place.
        beforeDelay->executors = {place, mark};
        // Runs ahead of the 0.6-second delay, which gives the player time to see the marker before
        // the rock appears.
        meteors.pattern->preDelayExecute = beforeDelay;
        meteors.pattern->delayShoot = 0.6f;
        blimp->meteorSpawner = meteors.spawner;

        auto* movement = root.AddComponent<BossBlimpMovementController>();
        movement->objectTransform = root.transform;
        movement->bossController = blimp;
        movement->goToPositionTime = 3;
        movement->speed = 1.1f;
        // Its loop keeps the envelope below the HUD's rows.
        movement->path = BezierPath::ThroughPoints(
            {{-2.3f, 5.7f}, {-0.8f, 6.3f}, {0.8f, 6.3f}, {2.3f, 5.7f}, {1.4f, 4.7f}, {-1.4f, 4.7f}}, true);
        blimp->lightningTarget = root.transform;
        BossKit::DeathPose(root, blimp, 0, 0, 1.2f);
    });
}

}  // namespace BossTemplates
