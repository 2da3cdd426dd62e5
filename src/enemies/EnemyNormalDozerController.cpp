/*
 * Drives a ground unit by physics force, with the direction worked out anew at each physics step.
 * Bullet hits add to hitBulletTime, Update drains it, and FixedUpdate pushes backwards while any
 * is left.
 */
#include "enemies/EnemyNormalDozerController.h"

#include <algorithm>

#include "core/BaseGameController.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"

void EnemyNormalDozerController::ManualStartAttributes_NormalEnemyController() {
    hitBulletTime = 0;
    SideEntry();
    transform->TranslateWorld({0, BaseGameController::instance->playZone.bottom + kGroundHeight, 0});
    // Speed kept by the body from an earlier life would otherwise carry into this entry.
    if (Rigidbody2D* body = rb.get()) body->SetVelocity({0, 0});
    if (Animator* a = animator.get()) a->SetTrigger(isSpawnedLeftSide ? "left" : "right");
}

void EnemyNormalDozerController::PlayerBulletHit_FromPlayerBullet(float _damage) {
    NormalEnemyController::PlayerBulletHit_FromPlayerBullet(_damage);
    // Fifteen quick hits fill the bank (15 x 0.02 = 0.3); further ones only top it up.
    hitBulletTime = std::min(hitBulletTime + kPushPerHit, kMaxPush);
}

void EnemyNormalDozerController::Update() {
    CheckRunAwayRemoval();
    if (hitBulletTime > 0) hitBulletTime -= Time::deltaTime();
}

void EnemyNormalDozerController::FixedUpdate() {
    Rigidbody2D* body = rb.get();
    if (!body) return;
    // From the left, the push is +speed, under fire -speed, and running away -5 x speed.
    float s =
        (isRunningAway ? -1.f : 1.f) * (isSpawnedLeftSide ? 1.f : -1.f) * (hitBulletTime > 0 ? -1.f : 1.f);
    float m = isRunningAway ? 5.f : 1.f;
    body->AddForce(Vector2{1, 0} * (s * speed * m));
}
