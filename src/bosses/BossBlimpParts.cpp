/*
 * Holds the working parts of the blimp fight: bullet launch and sideways push, aiming before a
 * shot, meteor placement, flight along a path, and the laser. Several are single steps that act
 * when called. The speed getter, the path movement and the laser keep state between frames; the
 * first two work from time left or time passed, while the laser goes from off through a warning to
 * firing. Its two flags separate those stages, and only the firing stage can hurt the player.
 */
#include "bosses/BossBlimpParts.h"

#include <algorithm>
#include <cmath>

#include "core/BaseGameController.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Easing.h"
#include "toolkit/Helpers.h"

// The factor depends on how far the angle is from straight up (90). At 45 degrees the distance is
// 45, t is 0.5 and the result 0.3 + 0.7 * 0.5 = 0.65; at 200 degrees t is clamped to 1, giving
// full speed.
float BossBlimpBulletStartExecution::SpeedFactor(float angle) {
    // fmod keeps the sign of its input, so 360 is added and the remainder taken again: -30 becomes
    // 330.
    float a = std::fmod(std::fmod(angle, 360.f) + 360.f, 360.f);
    float t = std::clamp(std::fabs(a - 90.f) / 90.f, 0.f, 1.f);
    return 0.3f + (1.f - 0.3f) * t;
}

void BossBlimpBulletStartExecution::Execute(GameObject* owner) {
    (void)owner;
    Rigidbody2D* body = rigidbody.get();
    if (!body) return;
    float a = transform->rotationZ();
    float rad = a * float(M_PI) / 180.f;
    float speed = speedComponent ? speedComponent->speed : 0;
    body->SetVelocity(Vector2{std::cos(rad), std::sin(rad)} * (speed * SpeedFactor(a)));
    // The angle is already built into the velocity, so the picture can be set upright without
    // changing the course. This must follow the reading of the rotation above.
    transform->SetRotationZ(0);
}

float BossBlimpBulletSpeedGetter::Get() {
    if (time <= 0) return baseSpeed;
    // With a time of 2 and 0.5 left, this gives 0.75 of baseSpeed. The countdown starts at 0, so
    // before the first reuse the full speed is returned.
    float t = std::clamp((time - countdown) / time, 0.f, 1.f);
    return baseSpeed * t;
}

void BossBlimpBulletSpeedGetter::Update() {
    countdown = std::max(countdown - Time::deltaTime(), 0.f);
}

void BossBlimpBulletReuseExecutor::Execute() {
    if (BossBlimpBulletSpeedGetter* g = speedGetter.get()) g->SetCountdown();
}

Vector2 BossBlimpBulletHorizontalDirectionGetter::Get() {
    return transform->position().x > PlayerController::instance->transform->position().x ? Vector2{-1, 0}
                                                                                         : Vector2{1, 0};
}

void BossBlimpGunPreShootExecutor::Execute() {
    // Every angle in the default range of 200 to 340 points downward, where SpeedFactor gives full
    // speed.
    if (Transform* t = spawnTransform.get()) t->SetRotationZ(Random::Range(minAngle, maxAngle));
}

void BossBlimpMeteorPreSpawnerExecutor::Execute() {
    Transform* t = spawner.get();
    if (!t) return;
    const PlayZone& zone = BaseGameController::instance->playZone;
    // The margins on both sides need a play zone more than 4 units wide.
    t->SetPosition({Random::Range(zone.left + 2, zone.right - 2), zone.top + 1, 0});
}

// ---- Movement ----

void BossPathMovementController::StartMovement() {
    // Path distance is counted from this moment, so the position depends on elapsed time and not
    // on the number of frames.
    startTime_ = Time::time();
    startPoint = {0, BaseGameController::instance->playZone.top + 1.5f, 0};
    if (Transform* t = objectTransform.get()) t->SetPosition(startPoint);
}

void BossPathMovementController::Update() {
    Transform* t = objectTransform.get();
    if (!t || path.empty()) return;
    // A dying boss leaves its path to its death pose.
    if (BossController* b = bossController.get(); b && b->isBossDieExecuted) return;
    // The distance grows for as long as the boss lives, so laps rely on the path accepting
    // distances beyond its own length.
    Vector2 p = path.GetPointAtDistance((Time::time() - startTime_) * speed);
    float f = MoveInPercent();
    if (f < 1) {
        // The blend aims at the moving path point, not a fixed entry point. At e = 1 it equals
        // that point, so the boss joins the path without a jump.
        float e = Easing::EaseOut(f, Easing::_1_Sine);
        t->SetPosition({startPoint.x + (p.x - startPoint.x) * e, startPoint.y + (p.y - startPoint.y) * e, 0});
        return;
    }
    t->SetPosition({p.x, p.y, 0});
}

// ---- Laser ----

void BossBlimpLaser::Start() {
    // Activate may have come before the first frame; the test keeps Start from cancelling that
    // warning.
    if (!isActivating) Deactivate();
}

void BossBlimpLaser::Activate() {
    // A second call during the warning or the beam is ignored, so it cannot delay or interrupt the
    // shot.
    if (isActivating) return;
    isActivating = true;
    isFiring = false;
    if (SpriteRenderer* w = warningRenderer.get()) w->SetEnabled(true);
    Countdowns::Destroy(warmUp_);
    warmUp_ = Countdowns::Function(
        this,
        [self = Ref<BossBlimpLaser>(this)] {
            if (self && self->isActivating) self->Fire();
        },
        warningTime);
}

// Picture and collider are switched on together, so the beam hurts only while it is visible.
void BossBlimpLaser::Fire() {
    isFiring = true;
    if (SpriteRenderer* w = warningRenderer.get()) w->SetEnabled(false);
    if (SpriteRenderer* b = beamRenderer.get()) b->SetEnabled(true);
    if (BoxCollider2D* c = beamCollider.get()) c->SetEnabled(true);
}

void BossBlimpLaser::Deactivate() {
    isActivating = false;
    isFiring = false;
    // Without this the pending warning would outlive the switch-off, and a quick new Activate
    // could be fired early by the old timer.
    Countdowns::Destroy(warmUp_);
    if (SpriteRenderer* w = warningRenderer.get()) w->SetEnabled(false);
    if (SpriteRenderer* b = beamRenderer.get()) b->SetEnabled(false);
    if (BoxCollider2D* c = beamCollider.get()) c->SetEnabled(false);
}

void BossBlimpLaser::HitPlayer() {
    // After a hit at 10.0 with the default interval, contact at 10.5 is ignored and contact at
    // 10.7 counts. lastHit_ starts far in the past so that the very first contact is not held
    // back.
    if (!isFiring || Time::time() - lastHit_ < hitInterval) return;
    lastHit_ = Time::time();
    if (PlayerController* player = PlayerController::instance) player->EnemyBulletHit_FromEnemyBullet();
}

void BossBlimpLaser::Update() {
    // The warning line blinks; the beam shimmers in width.
    flicker_ += Time::deltaTime();
    // The alpha swings between 0 and 0.9.
    if (SpriteRenderer* w = warningRenderer.get(); w && isActivating && !isFiring)
        w->color.a = 0.45f + 0.45f * std::sin(flicker_ * 40.f);
    if (SpriteRenderer* b = beamRenderer.get(); b && isFiring) {
        Vector3 s = b->transform->localScale;
        // The width is set afresh around 1, between 0.88 and 1.12, so the shimmer does not build
        // up over frames.
        s.x = 1.f + 0.12f * std::sin(flicker_ * 55.f);
        b->transform->localScale = s;
    }
}

// The collider is not examined here, so the contact setup must limit calls to the tank; HitPlayer
// handles the firing check and the interval.
void BossLaserHitPlayerColliderExecutor::Execute(Collider2D* other) {
    (void)other;
    if (BossBlimpLaser* l = laser.get()) l->HitPlayer();
}
