/*
 * Drives the ground bosses and their weapons from the play zone and the player's position. The gun
 * tank is placed off screen, pushed sideways on each physics step and declared ready by a timer,
 * while the ship is moved in by a countdown and its turrets swing in an endless chain of
 * countdowns. The aiming and horizon components correct a transform directly as frames pass, and
 * the small executors only pass a start or a switch on to the objects they list.
 */
#include "bosses/BossGroundBosses.h"

#include <algorithm>
#include <cmath>

#include "core/BaseGameController.h"
#include "level/SpawnerController.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/PlayerController.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Easing.h"
#include "toolkit/Helpers.h"

float BossGunTankController::TargetPercent(float playerX) {
    const PlayZone& zone = BaseGameController::instance->playZone;
    // With a zone from -8 to 8, a player at -7.5 counts as -6, which gives 2 / 16 = 0.125, so the
    // target never reaches the very left edge.
    return Helpers::CalculatePercent(zone.left, zone.right, std::max(playerX, zone.left + 2));
}

void BossGunTankController::Start() {
    const PlayZone& zone = BaseGameController::instance->playZone;
    transform->SetPosition({zone.right + 5.5f, zone.bottom + heightFromBottom, 0});
    Countdowns::Function(
        this,
        [self = Ref<BossGunTankController>(this)] {
            if (self) self->MoveInPositionReady();
        },
        kReadyTime);
}

void BossGunTankController::FixedUpdate() {
    AddForce();
}

void BossGunTankController::AddForce() {
    Rigidbody2D* body = rb.get();
    if (!body || isBossDieExecuted) return;
    const PlayZone& zone = BaseGameController::instance->playZone;
    float p = TargetPercent(PlayerController::instance->transform->position().x);
    // The boss is measured in a zone narrowed by distanceFromBorder on both sides, the player in
    // the full one, so matching fractions keep the boss off the borders: a player at the right
    // edge draws it only toward zone.right - 2.4.
    float q = Helpers::CalculatePercent(zone.left + distanceFromBorder, zone.right - distanceFromBorder,
                                        body->position().x);
    // The push follows the gap up to 0.15: with force 40 a gap of 0.05 gives 2, and 0.15 or more
    // gives 6.
    float magnitude = force * std::min(std::fabs(q - p), 0.15f);
    body->AddForce({p < q ? -magnitude : magnitude, 0});
}

float BossShipGunRotationController::Angle() {
    const PlayZone& zone = BaseGameController::instance->playZone;
    float t = std::clamp(
        Helpers::CalculatePercent(zone.left, zone.right, PlayerController::instance->transform->position().x),
        0.f, 1.f);
    // With both deltas at 40 this runs from 40 at t = 0 through 0 at t = 0.5 to -40 at t = 1.
    return deltaLeftAngle + (-deltaRightAngle - deltaLeftAngle) * t;
}

void BossShipGunRotationController::NewRotation() {
    Transform* gun = gunTransform.get();
    if (!gun) return;
    // The old swing has to go first, or a second call would leave two countdowns turning the same
    // gun. The angle is read once here, so a swing heads for where the player was when it began.
    Countdowns::Destroy(rotation_);
    rotation_ = Countdowns::Rotate180(gun, Angle(), Random::Range(2.f, 2.5f))
                    ->SetEasing(Easing::_2_Quadratic)
                    ->SetInOut(Easing::InOut)
                    ->SetCompleteFunction([self = Ref<BossShipGunRotationController>(this)] {
                        if (self) self->NewRotation();
                    });
}

void BossShipMoveInExecutor::Execute() {
    for (const Ref<BossShipGunRotationController>& r : gunRotations)
        if (BossShipGunRotationController* g = r.get()) g->NewRotation();
}

void BossShipMovementController::StartMovement() {
    Transform* t = objectTransform.get();
    if (!t) return;
    const PlayZone& zone = BaseGameController::instance->playZone;
    t->SetPosition({zone.right + 10, zone.bottom + heightFromBottom, 0});
    // Reads y and z back from the position just set, so only x changes on the way to 0.
    Countdowns::Move(t, {0, t->position().y, t->position().z}, goToPositionTime)
        ->SetEasing(Easing::_1_Sine)
        ->SetInOut(Easing::Out);
}

void BossHorizonBand::LateUpdate() {
    Vector3 p = transform->position();
    transform->SetPosition({p.x, BaseGameController::instance->playZone.bottom + heightFromBottom, p.z});
    transform->SetRotationZ(0);
}

void BossAimAtPlayer::Update() {
    if (holding) return;
    Vector3 from = transform->position();
    Vector3 to = PlayerController::instance->transform->position();
    float want = std::atan2(to.y - from.y, to.x - from.x) * 180.f / float(M_PI);
    want = std::clamp(want, minAngle, maxAngle);
    float now = transform->rotationZ();
    // Brings an angle such as 350 to -10, so it can be compared with the atan2 result, which lies
    // between -180 and 180.
    if (now > 180) now -= 360;
    float step = turnSpeed * Time::deltaTime();
    // At 90 degrees a second and a frame of 0.02 seconds the turn is at most 1.8 degrees; a
    // smaller remainder lands exactly on the wanted angle.
    float next = now + std::clamp(want - now, -step, step);
    transform->SetRotationZ(next);
}

void BossSpawnerSwitchExecutor::Execute() {
    for (const Ref<SpawnerController>& s : spawners)
        if (SpawnerController* spawner = s.get()) on ? spawner->ActivateRestart() : spawner->Deactivate();
}
