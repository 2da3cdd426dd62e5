#include "bosses/BossBlimpParts.h"
#include "bosses/BossGroundBosses.h"
#include "bosses/BossGunWindUp.h"
#include "bosses/BossJsonConfigExecutors.h"
#include "content/BossTemplateParts.h"
#include "content/BossTemplates.h"
#include "content/EffectTemplates.h"
#include "level/InstantiateTypeSingle.h"
#include "level/InstantiateTypes.h"
#include "level/SpawnerController.h"
#include "level/WaveInstantiator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace BossTemplates {

void RegisterGunTank() {
    Templates::Register("Boss-GunTank", [](GameObject& root) {
        auto* tank = root.AddComponent<BossGunTankController>();
        tank->bossBriefingName = "GUN TANK";
        BossKit::Body body =
            BossKit::MakeBody(root, tank, "bosses/guntank", {3.4f, 1.2f}, {3.4f, 1.3f}, 500, 5500);
        auto* config = root.AddComponent<BossGunTank_JsonConfig_Executor>();
        config->health = body.health;
        tank->jsonConfigExecutor = config;
        auto* rb = root.GetComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Dynamic);
        rb->SetGravityScale(0);
        rb->SetDrag(2.5f);
        tank->rb = rb;
        // It drives along the ridge of the far hills, high enough that its shells take a moment to come down.
        tank->heightFromBottom = 6.1f;
        tank->distanceFromBorder = 2.4f;
        tank->force = 45;

        // The cannon follows the tank below. Before each fan of three shells it stops turning and its
        // muzzle glows for a wind-up: the shells go where it pointed when the glow came up, so a player
        // who drives off as the glow appears is clear of them.
        GameObject* cannon = BossKit::Picture(root, "Cannon", "bosses/guntank_cannon", {0, 0.55f, 0},
                                              BossKit::kBodyOrder + 1, -90)
                                 ->gameObject;
        auto* aim = cannon->AddComponent<BossAimAtPlayer>();
        aim->turnSpeed = 60;
        aim->minAngle = -165;
        aim->maxAngle = -15;
        auto gun = BossKit::MakeGun<InstantiateTypeMultirays>(*cannon, "Muzzle", {1.5f, 0, 0}, 0,
                                                              Templates::Find(kCannonShell));
        gun.pattern->rays = 3;
        gun.pattern->angleBetweenRays = 20;
        gun.pattern->delayShoot = 0.8f;
        gun.pattern->spawnFXPrefab = Templates::Find(EffectTemplates::kMuzzleFlash);
        SpriteRenderer* glow =
            BossKit::Picture(*gun.object, "WindUpGlow", "fx/glow", {0, 0, 0}, BossKit::kBodyOrder + 2);
        glow->color = {1, 0.4f, 0.1f, 0};
        auto* windUp = gun.object->AddComponent<BossGunWindUp>();
        windUp->aim = aim;
        windUp->glow = glow;
        windUp->windUpTime = gun.pattern->delayShoot;
        windUp->glowScale = 2.4f;
        auto* begin = gun.object->AddComponent<BossGunWindUpExecutor>();
        begin->windUp = windUp;
        auto* end = gun.object->AddComponent<BossGunWindUpExecutor>();
        end->windUp = windUp;
        end->begin = false;
        gun.pattern->preDelayExecute = begin;
        gun.pattern->preShootExecute = end;
        gun.pattern->cancelShootExecute = end;
        gun.spawner->spawningRate = 2.4f;
        gun.spawner->randomInterval = 0.3f;
        gun.instantiator->owner = &root;
        tank->spawner = gun.spawner;

        // The mortar on its back lobs shells high; they come down anywhere around the tank.
        auto mortar = BossKit::MakeGun<InstantiateTypeSingle>(root, "Mortar", {-1.15f, 0.5f, 0}, 90,
                                                              Templates::Find(kLobShell));
        auto* spread = mortar.object->AddComponent<BossBlimpGunPreShootExecutor>();
        spread->spawnTransform = mortar.object->transform;
        spread->minAngle = 62;
        spread->maxAngle = 118;
        mortar.pattern->preShootExecute = spread;
        mortar.sequence->many = true;
        mortar.sequence->quantity = 3;
        mortar.sequence->shiftTime = 0.25f;
        mortar.spawner->spawningRate = 3.2f;
        mortar.spawner->initialSameAsRate = false;
        mortar.spawner->minInitialCountdownTime = 2;
        auto* mortarOn = root.AddComponent<BossSpawnerSwitchExecutor>();
        mortarOn->spawners = {mortar.spawner};
        auto* mortarOff = root.AddComponent<BossSpawnerSwitchExecutor>();
        mortarOff->spawners = {mortar.spawner};
        mortarOff->on = false;
        tank->extraActivateSpawn = mortarOn;
        tank->extraDeactivateSpawn = mortarOff;
        tank->lightningTarget = root.transform;
        BossKit::DeathPose(root, tank, 6, 0, 0.35f);
    });
}

}  // namespace BossTemplates
