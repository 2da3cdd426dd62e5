#include "components/DestroySystem.h"
#include "components/ValueComponents.h"
#include "content/BossTemplateParts.h"
#include "content/BossTemplates.h"
#include "content/EffectTemplates.h"
#include "enemies/EnemyBulletStartExecutions.h"
#include "platform/physics/Rigidbody2D.h"

namespace BossTemplates {

void RegisterProjectiles() {
    // A plain round bullet along the gun's aim.
    BossKit::RegisterProjectile(
        kBullet, {"bosses/blimp_bullet", 0.13f, 8},
        [](GameObject& root, Rigidbody2D& body) { BossKit::Straight(root, body, 6.5f); });
    // A heavy cannon shell, straight and slow enough to see coming.
    BossKit::ProjectileLook cannon{"bosses/shell", 0.16f, 6};
    cannon.fx = EffectTemplates::kExplosionMedium;
    BossKit::RegisterProjectile(kCannonShell, cannon, [](GameObject& root, Rigidbody2D& body) {
        BossKit::Straight(root, body, 5.5f);
    });
    // A lobbed shell: fired upward at a drawn speed, it arcs down under gravity.
    BossKit::ProjectileLook lob{"bosses/shell", 0.15f, 9};
    lob.fx = EffectTemplates::kExplosionMedium;
    BossKit::RegisterProjectile(kLobShell, lob, [](GameObject& root, Rigidbody2D& body) {
        body.SetGravityScale(0.45f);
        auto* start = root.AddComponent<EnemyTankBulletStartExecution>();
        start->minSpeed = 6;
        start->maxSpeed = 8.5f;
        start->rigidbody = &body;
    });
    // A slow missile trailing smoke, flying straight where it was aimed.
    BossKit::ProjectileLook missile{"bosses/missile", 0.14f, 9};
    missile.fx = EffectTemplates::kExplosionMedium;
    BossKit::RegisterProjectile(kMissile, missile, [](GameObject& root, Rigidbody2D& body) {
        BossKit::Straight(root, body, 4.2f);
        if (auto* d = root.GetComponent<DestroySystem>())
            EffectTemplates::AddSmokeTrail(root, *d, {-0.3f, 0, 0});
    });
    // A bomb let go from a bay: it leaves slowly and falls faster and faster.
    BossKit::ProjectileLook bomb{"bosses/bomb", 0.16f, 8};
    bomb.fx = EffectTemplates::kExplosionBig;
    BossKit::RegisterProjectile(kBomb, bomb, [](GameObject& root, Rigidbody2D& body) {
        body.SetGravityScale(0.55f);
        BossKit::Straight(root, body, 1);
    });
}

}  // namespace BossTemplates
