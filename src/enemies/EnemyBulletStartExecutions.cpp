/*
 * Gives a freshly fired projectile its first motion, or ties it to its shooter. Round bullets and
 * shells fly along their own rotation, which must therefore be set before Execute runs, while
 * bombs take their direction from the side their shooter came from.
 */
#include "enemies/EnemyBulletStartExecutions.h"

#include <cmath>

#include "components/ValueComponents.h"
#include "enemies/EnemyController.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"

namespace {
// Velocity along the projectile's own rotation.
void Launch(Rigidbody2D* body, const Transform& t, float speed) {
    if (body) body->SetVelocity(Helpers::CalculateVector(t.rotationZ()) * speed);
}
}  // namespace

void EnemyBombStartExecution::Execute(GameObject* owner) {
    // Without an owner, or without a NormalEnemyController on it, the bomb is treated as coming
    // from the right.
    auto* enemy = owner ? owner->GetComponent<NormalEnemyController>() : nullptr;
    bool fromLeft = enemy && enemy->isSpawnedLeftSide;
    float speed = 0;
    if (Speed* s = speedComponent.get()) {
        // The signed speed is stored back, so a later run must drop the old sign: 4 becomes -4
        // from the right, then 4 again from the left.
        s->speed = fromLeft ? std::fabs(s->speed) : -std::fabs(s->speed);
        speed = s->speed;
    }
    if (Rigidbody2D* body = rigidbody.get()) body->SetVelocity({speed, 0});
    transform->SetRotationZ(fromLeft ? 90.f : -90.f);
}

void EnemyRoundBulletStartExecution::Execute(GameObject* owner) {
    (void)owner;
    Launch(rigidbody.get(), *transform, speedComponent ? speedComponent->speed : 0);
}

void EnemyRoundBulletFromDeltaBombStartExecution::Execute(GameObject* owner) {
    (void)owner;
    Launch(rigidbody.get(), *transform, speedComponent ? speedComponent->speed : 0);
    Collider2D* c = collider.get();
    if (!c) return;
    c->SetEnabled(false);
    // One kept timer serves every life; a fresh start restarts its full delay.
    if (Countdown* timer = countdown.get()) {
        timer->RestartCountdown(kColliderDelay);
        return;
    }
    // The callback tests its own collider reference when it fires, as the collider may be gone by
    // then. Keeping the timer after completion is what makes the restart above possible.
    countdown = Countdowns::Function(
                    this,
                    [c = Ref<Collider2D>(c)] {
                        if (c) c->SetEnabled(true);
                    },
                    kColliderDelay)
                    ->SetDestroyOnComplete(false);
}

void EnemyTankBulletStartExecution::Execute(GameObject* owner) {
    (void)owner;
    Launch(rigidbody.get(), *transform, Random::Range(minSpeed, maxSpeed));
}

void EnemySatelliteLightningBulletStartExecution::Execute(GameObject* owner) {
    // A missing owner clears the stored result, so the getter does not keep an earlier shooter.
    if (BaseTransformGetter* g = transformGetter.get()) g->result = owner ? owner->transform : nullptr;
}
