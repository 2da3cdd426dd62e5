/*
 * Adds kind-specific steps to particular flights: a tilted, sinking start, a shield that takes
 * damage before the jet does, and randomly placed spawns. For the shield, the init step saves a
 * health value, the reuse step restores it and points the jet's damage at the shield, and the
 * destroy step points it back at the basic system. The init step therefore has to run before the
 * first reuse step.
 */
#include "enemies/EnemyFlightVariants.h"

#include "components/TakeDamageSystem.h"
#include "components/ValueComponents.h"
#include "enemies/EnemyNormalFlightController.h"
#include "fx/RedSpriteFXExecutor.h"
#include "level/Instantiator.h"
#include "platform/Random.h"
#include "platform/physics/Collider2D.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"

void EnemyNormalFlightStraferExtraStartExecutor::Execute() {
    EnemyNormalFlightController* flight = flightController.get();
    if (!flight) return;
    flight->transform->SetRotationZ(flight->isSpawnedLeftSide ? -30.f : 30.f);
    if (Countdown* c = translateCountdown.get()) {
        // The first start keeps its countdown after completion, so later starts replay it instead
        // of creating another for the same transform.
        c->RestartCountdown();
        return;
    }
    translateCountdown = Countdowns::Translate(flight->transform, Vector3{0, -kSink, 0}, kSinkTime)
                             ->SetEasing(Easing::EasingType::_1_Sine)
                             ->SetDestroyOnComplete(false);
}

void EnemyNormalFlightJet4ExtraInitExecutor::Execute() {
    EnemyNormalFlightJet4ExtraReuseExecutor* reuse = extraReuse.get();
    if (!reuse) return;
    if (Health* h = reuse->healthComponent.get()) reuse->health = h->health;
}

void EnemyNormalFlightJet4ExtraReuseExecutor::Execute() {
    if (Health* h = healthComponent.get()) h->health = health;
    if (RedSpriteFXExecutor* flash = redSpriteExecutor.get()) flash->PoolReuseAffect();
    // Undoes the swap made when the shield broke in an earlier life; without it a reused jet would
    // still take damage on its basic system.
    if (EnemyController* jet = enemyController.get()) jet->takeDamageSystem = shieldTakeDamageSystem;
    if (CircleCollider2D* c = shieldCollider.get()) c->radius = kShieldRadius;
}

void EnemyNormalFlightJet4ExtraShieldHitExecutor::Execute() {
    Instantiator* maker = instantiator.get();
    CircleCollider2D* c = circleCollider.get();
    if (!maker || !c) return;
    Vector2 p = Helpers::GetRandomPosition(c);
    maker->InstantiatePrefab({p.x, p.y, 0}, Rotation::AboutZ(Random::Range(0.f, 360.f)));
}

void EnemyNormalFlightJet4ShieldDestroyExecutor::Execute() {
    if (EnemyController* jet = enemyController.get()) jet->takeDamageSystem = basicDamageSystem;
    if (RedSpriteFXExecutor* flash = shieldRedSpriteExecutor.get()) flash->HideSprite();
    // The collider is resized rather than disabled; the next reuse step sets kShieldRadius again.
    if (CircleCollider2D* c = shieldCollider.get()) c->radius = kBrokenRadius;
}

void EnemyNormalFlightBlimpExtraDieExecutor::Execute() {
    Instantiator* maker = instantiator.get();
    BoxCollider2D* box = collider.get();
    if (!maker || !box) return;
    // Position and angle are drawn afresh for each spawn, and a num of 0 or less makes none.
    for (int i = 0; i < num; ++i) {
        Vector2 p = Helpers::GetRandomPosition(box);
        maker->InstantiatePrefab({p.x, p.y, 0}, Rotation::AboutZ(Random::Range(5.f, 175.f)));
    }
}
