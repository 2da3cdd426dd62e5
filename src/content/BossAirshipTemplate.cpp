/*
 * Registers the template that assembles the airship boss from a body, a propeller, two missile
 * launchers, a bomb bay and a movement component. The builder wires these parts to one boss
 * controller, which receives the missile and bomb spawners in separate lists and so can run the
 * two attacks independently. Projectile and effect templates are looked up while the boss is being
 * built, so they have to be registered by then.
 */
#include "bosses/BossAirshipController.h"
#include "bosses/BossAnimations.h"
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

void RegisterAirship() {
    Templates::Register("Boss-Airship", [](GameObject& root) {
        auto* airship = root.AddComponent<BossAirshipController>();
        airship->bossBriefingName = "IRON AIRSHIP";
        BossKit::Body body =
            BossKit::MakeBody(root, airship, "bosses/airship", {4.6f, 1.3f}, {4.6f, 1.5f}, 600, 6000);
        // The config executor shares the body's health component, so both refer to the same hit
        // points.
        auto* config = root.AddComponent<BossAirship_JsonConfig_Executor>();
        config->health = body.health;
        airship->jsonConfigExecutor = config;

        SpriteRenderer* prop = BossKit::Picture(root, "Propeller", "bosses/blimp_prop", {-2.5f, 0.1f, 0},
                                                BossKit::kBodyOrder + 1);
        prop->gameObject->AddComponent<BossPropeller>()->rate = 8;

        // Hovering: two launchers under the wings send missiles at the tank, one pair after the other.
        float launcherX[] = {-0.55f, 1.35f};
        // Each volley is two missiles 0.25 seconds apart. The starting countdowns are 0.5 and 1.3
        // seconds; that offset of 0.8 is half the 1.6-second interval, which makes the launchers
        // take turns evenly. Changing the interval alone would upset the rhythm.
        for (int i = 0; i < 2; ++i) {
            auto launcher = BossKit::MakeGun<InstantiateTypeSingle>(
                root, "MissileLauncher" + std::to_string(i + 1), {launcherX[i], -0.75f, 0}, -90,
                Templates::Find(kMissile));
            auto* toward = launcher.object->AddComponent<RotateToPlayerExecutor>();
            toward->maxRandomAngle = 8;
            // Runs before a shot, so the launcher is turned toward the tank, with up to 8 degrees
            // of scatter, by the time the missile leaves.
            launcher.pattern->preShootExecute = toward;
            launcher.pattern->spawnFXPrefab = Templates::Find(EffectTemplates::kMuzzleFlash);
            launcher.sequence->many = true;
            launcher.sequence->quantity = 2;
            launcher.sequence->shiftTime = 0.25f;
            launcher.spawner->spawningRate = 1.6f;
            launcher.spawner->initialSameAsRate = false;
            launcher.spawner->minInitialCountdownTime = 0.5f + 0.8f * float(i);
            launcher.instantiator->owner = &root;
            airship->missileSpawners.push_back(launcher.spawner);
        }

        // The bombing run: the bay drops a bomb every 0.35 seconds as the airship crosses.
        auto bay = BossKit::MakeGun<InstantiateTypeSingle>(root, "BombBay", {0.35f, -0.95f, 0}, -90,
                                                           Templates::Find(kBomb));
        // No sequence is set here, unlike on the launchers: the short interval alone spaces the
        // bombs along the crossing.
        bay.spawner->spawningRate = 0.35f;
        bay.spawner->initialSameAsRate = false;
        bay.spawner->minInitialCountdownTime = 0.1f;
        bay.instantiator->owner = &root;
        airship->bombSpawners.push_back(bay.spawner);

        auto* movement = root.AddComponent<BossAirshipMovementController>();
        movement->objectTransform = root.transform;
        // Both fields take the same object, once as the general boss controller and once as the
        // airship's own type.
        movement->bossController = airship;
        movement->airshipController = airship;
        movement->goToPositionTime = 3;
        airship->lightningTarget = root.transform;
        BossKit::DeathPose(root, airship, -18, 0, 2.5f);
    });
}

}  // namespace BossTemplates
