/*
 * Builds the "Boss-Helicopter" template on a plain BossController, with the behaviour coming from
 * the components attached to it. The movement controller moves the root along a path, and the
 * rotor, nose gun and missile pods are attached to that root. The nose gun is the controller's own
 * spawner, whereas each pod is a part with its own health and its own launcher. One config
 * executor gathers the health of the body and of both pods.
 */
#include "bosses/BossAnimations.h"
#include "bosses/BossBlimpParts.h"
#include "bosses/BossGroundBosses.h"
#include "bosses/BossJsonConfigExecutors.h"
#include "components/BaseExecutor.h"
#include "content/BossTemplateParts.h"
#include "content/BossTemplates.h"
#include "content/EffectTemplates.h"
#include "level/InstantiateTypeSingle.h"
#include "level/InstantiateTypes.h"
#include "level/SpawnerController.h"
#include "level/WaveInstantiator.h"
#include "platform/render/SpriteRenderer.h"

namespace BossTemplates {

void RegisterHelicopter() {
    Templates::Register("Boss-Helicopter", [](GameObject& root) {
        auto* heli = root.AddComponent<BossController>();
        heli->bossBriefingName = "WAR HELICOPTER";
        BossKit::Body body =
            BossKit::MakeBody(root, heli, "bosses/helicopter", {3.4f, 1.2f}, {3.6f, 1.3f}, 500, 5500);
        // Needs the body's health, so it comes after MakeBody; the pod loop below adds the pods'
        // health to the same executor.
        auto* config = root.AddComponent<BossHelicopter_JsonConfig_Executor>();
        config->health = body.health;
        heli->jsonConfigExecutor = config;

        SpriteRenderer* rotor =
            BossKit::Picture(root, "Rotor", "bosses/rotor", {0.42f, 1.05f, 0}, BossKit::kBodyOrder + 3);
        auto* spin = rotor->gameObject->AddComponent<BossPropeller>();
        spin->axis = 0;
        spin->rate = 5;
        spin->minScale = 0.15f;

        // The nose gun tracks the tank and fires quick bursts.
        auto gun = BossKit::MakeGun<InstantiateTypeSingle>(root, "NoseGun", {1.75f, -0.45f, 0}, -90,
                                                           Templates::Find(kBullet));
        // The aim sits on the gun object itself, which starts at -90, pointing straight down, and
        // turns in place. No angle limits are set here, so the component's defaults apply.
        auto* aim = gun.object->AddComponent<BossAimAtPlayer>();
        aim->turnSpeed = 120;
        gun.sequence->many = true;
        gun.sequence->quantity = 4;
        // Four shots 0.1 apart put the last one 0.3 after the first, well inside the 1.3 of
        // spawningRate.
        gun.sequence->shiftTime = 0.1f;
        gun.spawner->spawningRate = 1.3f;
        gun.spawner->randomInterval = 0.2f;
        gun.pattern->spawnFXPrefab = Templates::Find(EffectTemplates::kMuzzleFlash);
        gun.instantiator->owner = &root;
        heli->spawner = gun.spawner;

        // Two missile pods under the body, each its own target: each fires a pair of missiles at the tank
        // in turn. Shooting a pod down silences it.
        auto* missiles = config;
        float podX[] = {-0.75f, 0.85f};
        for (int i = 0; i < 2; ++i) {
            BossPartController* pod =
                BossKit::MakePart(root, heli, "MissilePod" + std::to_string(i + 1), "bosses/launcher",
                                  {podX[i], -0.8f, 0}, {1.0f, 0.55f}, 550, BossKit::kBodyOrder + 2);
            missiles->missileHealth.push_back(pod->takeDamageSystem->healthComponent);
            auto pods = BossKit::MakeGun<InstantiateTypeSingle>(*pod->gameObject, "Launcher", {0, -0.2f, 0},
                                                                -90, Templates::Find(kMissile));
            // The launcher has no steady aim like the nose gun's; this executor turns it just
            // before a shot, with up to 12 degrees of scatter.
            auto* toward = pods.object->AddComponent<RotateToPlayerExecutor>();
            toward->maxRandomAngle = 12;
            pods.pattern->preShootExecute = toward;
            pods.sequence->many = true;
            pods.sequence->quantity = 2;
            pods.sequence->shiftTime = 0.3f;
            pods.spawner->spawningRate = 3.4f;
            pods.spawner->initialSameAsRate = false;
            // The second pod's first countdown is 1.7 longer, half of the 3.4 spawningRate, so the
            // pods alternate: about 1.2 and 4.6 for the first, 2.9 and 6.3 for the second.
            pods.spawner->minInitialCountdownTime = 1.2f + 1.7f * float(i);
            pods.instantiator->owner = &root;
            // The launcher goes to the part, not to heli->spawner, which already holds the nose
            // gun.
            pod->spawner = pods.spawner;
        }

        // The path lists {0, 5.6} twice, since the route passes the middle once going right and
        // once coming back; shift both entries together.
        auto* movement = root.AddComponent<BossHelicopterMovementController>();
        movement->objectTransform = root.transform;
        movement->bossController = heli;
        movement->goToPositionTime = 3;
        movement->speed = 1.9f;
        // A figure of eight across the upper screen, the rotor below the HUD's rows.
        movement->path = BezierPath::ThroughPoints(
            {{-2.3f, 4.6f}, {-2.3f, 6.6f}, {0, 5.6f}, {2.3f, 6.6f}, {2.3f, 4.6f}, {0, 5.6f}}, true);
        heli->lightningTarget = root.transform;
        BossKit::DeathPose(root, heli, 0, 170, 3.5f);
    });
}

}  // namespace BossTemplates
