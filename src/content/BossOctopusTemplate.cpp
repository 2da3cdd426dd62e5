#include "audio/Sound.h"
#include "bosses/BossGroundBosses.h"
#include "bosses/BossJsonConfigExecutors.h"
#include "bosses/BossOctopusController.h"
#include "components/TriggerSystem.h"
#include "content/BossTemplateParts.h"
#include "content/BossTemplates.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplateKit.h"
#include "fx/ParticleFXExecutor.h"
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

constexpr const char* kOctopusBolt = "Boss-Octopus-Bolt";

void RegisterOctopusBolt() {
    // A bolt of lightning falling fast where the glowing eye aimed it; it bursts on the tank or the ground.
    BossKit::ProjectileLook look{"bosses/octopus_bolt", 0.2f, 5};
    look.fx = EffectTemplates::kEnergyHit;
    BossKit::RegisterProjectile(kOctopusBolt, look, [](GameObject& root, Rigidbody2D& body) {
        BossKit::Straight(root, body, 9);
        auto* impact = root.AddComponent<ParticleFXExecutor>();
        impact->fxPrefab = Templates::Find(EffectTemplates::kEnergyHit);
        auto* bolt = root.AddComponent<BossOctopusLightningBulletColliderExecutor>();
        bolt->raycastExecutor = impact;
        auto* triggers = root.GetComponent<TriggerSystem>();
        // The tank's hit goes through the bolt's own executor; its destroy step stays.
        triggers->enter[0].colliderExecutors = {bolt};
        TriggerCombo ground;
        ground.names = {"BorderBottom"};
        ground.colliderExecutors = {bolt};
        ground.executors = triggers->enter[0].executors;
        triggers->enter.push_back(ground);
    });
}

}  // namespace

// A balloon-headed octopus that sinks to the middle of the sky and bobs there, drifting to stay over
// the tank. Its eye glows brighter and brighter before each lightning bolt: the bolt falls where the
// eye looked when the glow peaked, so the tank dodges by moving as the glow comes up. Its two arms
// are parts with their own health: each drops a pair of bullets either side of the lane under it, and
// homing weapons go for them first.
void RegisterOctopus() {
    RegisterOctopusBolt();
    Templates::Register("Boss-Octopus", [](GameObject& root) {
        auto* boss = root.AddComponent<BossOctopusController>();
        boss->bossBriefingName = "SKY OCTOPUS";
        BossKit::Body body =
            BossKit::MakeBody(root, boss, "bosses/octopus", {3.0f, 2.2f}, {3.2f, 2.6f}, 700, 7000);
        auto* config = root.AddComponent<BossOctopus_JsonConfig_Executor>();
        config->health = body.health;
        boss->jsonConfigExecutor = config;
        auto* rb = root.GetComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Dynamic);
        rb->SetGravityScale(0);
        rb->SetDrag(2.0f);
        boss->lightningTarget = root.transform;

        auto* move = root.AddComponent<BossOctopusMovementController>();
        move->objectTransform = root.transform;
        move->octopus = root.transform;
        move->rigidbody = rb;
        move->bossController = boss;
        move->goToPositionTime = 3.5f;

        auto* targets = root.AddComponent<BossOctopusCanDamageTransformGetter>();
        targets->bossController = boss;
        targets->bossTransform = root.transform;
        boss->canDamageTransformGetter = targets;
        auto* different = root.AddComponent<DifferentCanDamageTransformGetter>();
        different->bossController = boss;
        boss->differentCanDamageTransformGetter = different;

        // The arms: each hangs from an anchor under the head and reaches down and back at random.
        const float side[] = {-1, 1};
        for (float s : side) {
            GameObject* anchor = root.scene()->CreateGameObject("HandAnchor", root.transform);
            anchor->transform->localPosition = {1.45f * s, -1.05f, 0};
            BossPartController* hand =
                BossKit::MakePart(root, boss, "Hand", "bosses/octopus_hand", {1.45f * s, -1.05f, 0},
                                  {0.9f, 1.3f}, 220, BossKit::kBodyOrder - 1);
            if (s > 0) hand->transform->localScale.x = -1;
            config->hands.push_back(hand->takeDamageSystem->healthComponent);
            auto* des = hand->gameObject->AddComponent<BossOctopusDesController>();
            des->partPos = anchor->transform;
            des->time = 0.9f;
            des->maxRange = 0.55f;
            auto gun = BossKit::MakeGun<InstantiateTypeMultirays>(*hand->gameObject, "Claw", {0, -0.6f, 0},
                                                                  -90, Templates::Find(kBullet));
            // Two rays either side of straight down: the lane under the claw stays clear, and the
            // bullets land far enough apart on the road to be read and driven between.
            gun.pattern->rays = 2;
            gun.pattern->angleBetweenRays = 30;
            gun.sequence->sound = EnemyKit::FindSound("enemyShot");
            gun.spawner->spawningRate = 2.4f;
            gun.spawner->randomInterval = 0.4f;
            gun.spawner->initialSameAsRate = false;
            gun.spawner->minInitialCountdownTime = s < 0 ? 0.8f : 2.2f;
            gun.instantiator->owner = hand->gameObject;
            hand->spawner = gun.spawner;
        }

        // The eye's lightning gun: it follows the tank, and its glow grows over the wind-up.
        GameObject* eye = root.scene()->CreateGameObject("Eye", root.transform);
        eye->transform->localPosition = {0, -0.15f, 0};
        eye->transform->localEulerAngles.z = -90;
        auto* aim = eye->AddComponent<BossAimAtPlayer>();
        aim->turnSpeed = 110;
        aim->minAngle = -160;
        aim->maxAngle = -20;
        SpriteRenderer* glow =
            BossKit::Picture(root, "EyeGlow", "fx/glow", {0, -0.15f, 0}, BossKit::kBodyOrder + 2);
        glow->color = {0.36f, 0.96f, 1, 0};
        glow->transform->localScale = {2.3f, 2.3f, 1};
        auto gun = BossKit::MakeGun<InstantiateTypeSingle>(*eye, "Bolt", {0.6f, 0, 0}, 0,
                                                           Templates::Find(kOctopusBolt));
        gun.pattern->delayShoot = 1.1f;
        gun.sequence->sound = EnemyKit::FindSound("lightning");
        gun.spawner->spawningRate = 3.0f;
        gun.spawner->randomInterval = 0.5f;
        gun.instantiator->owner = &root;
        auto* preDelay = eye->AddComponent<BossOctopusLightningPreDelayExecutor>();
        auto* preShoot = eye->AddComponent<BossOctopusLightningPreShootExecutor>();
        auto* cancel = eye->AddComponent<BossOctopusLightningCancelShootExecutor>();
        preDelay->postExecutor = preShoot;
        preDelay->glowSprite = glow;
        preDelay->instantiateType = gun.pattern;
        preShoot->preDelayExecutor = preDelay;
        cancel->preDelayExecutor = preDelay;
        gun.pattern->preDelayExecute = preDelay;
        gun.pattern->preShootExecute = preShoot;
        gun.pattern->cancelShootExecute = cancel;
        boss->spawner = gun.spawner;
    });
}

}  // namespace BossTemplates
