/*
 * Flies the boss by a chain of timers that start one another: the missile timer starts a dive, its
 * end starts the crossing, that end starts the climb, and the climb's end restarts the missile
 * timer. Start builds three legs for each direction once and parks them for reuse. Flags record
 * which guns the flight phase allows and, apart from that, whether the boss may shoot, so the
 * flight goes on while the guns are silent. The movement class at the end brings the airship to
 * the place from which the first dive sets out.
 */
#include "bosses/BossAirshipController.h"

#include "core/BaseGameController.h"
#include "level/SpawnerController.h"
#include "toolkit/Countdown.h"
#include "toolkit/CountdownKinds.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Easing.h"
#include "toolkit/FlashCountdown.h"

// The corners are derived from the play zone: with its left edge at -5 and the default distance of
// 3, this one is at x = -2, y = 6.3.
Vector3 BossAirshipController::HoverLeft() const {
    return {BaseGameController::instance->playZone.left + distanceFromSide, height, 0};
}
Vector3 BossAirshipController::RunLeft() const {
    return {BaseGameController::instance->playZone.left + minimumDistanceFromSide, bombHeight, 0};
}
Vector3 BossAirshipController::RunRight() const {
    return {BaseGameController::instance->playZone.right - minimumDistanceFromSide, bombHeight, 0};
}
Vector3 BossAirshipController::HoverRight() const {
    return {BaseGameController::instance->playZone.right - distanceFromSide, height, 0};
}

// Builds one parked move of the pattern. It is given the offset from `from` to `to`, not an end
// point, so the boss must already be at `from` when the leg starts. The offsets of all six legs
// add up to zero, so a full round brings the pattern back to where it began.
Countdown* BossAirshipController::Leg(Vector3 from, Vector3 to, float time, float delay) {
    Countdown* c = Countdowns::Translate(transform, to - from, time);
    // The leg is restarted on every round, so it must survive its own completion.
    c->SetEasing(Easing::_3_Cubic_Default)
        ->SetInOut(Easing::InOut)
        ->SetDestroyOnComplete(false)
        ->SetDelay(delay);
    c->Deactivate();
    return c;
}

void BossAirshipController::Start() {
    // The callbacks test this reference before they touch the boss, because a timer may outlive
    // it.
    Ref<BossAirshipController> self(this);
    missileCountdown_ = Countdowns::Function(
                            this,
                            [self] {
                                if (self) self->StartChangeSide();
                            },
                            missileTime)
                            ->SetDestroyOnComplete(false);
    missileCountdown_->Deactivate();
    isLeftSide_ = true;
    missileActivate_ = bombActivate_ = spawnerActivating_ = false;

    // Corners and times are read here once; changing the fields after Start does not alter the
    // legs. With the defaults the three moves take 1.6 + 4 + 1.6 = 7.2 seconds, and only the first
    // leg of each direction carries the delay.
    left1_ = Leg(HoverLeft(), RunLeft(), moveTime1, delayMove);
    left2_ = Leg(RunLeft(), RunRight(), moveTime2, 0);
    left3_ = Leg(RunRight(), HoverRight(), moveTime1, 0);
    right1_ = Leg(HoverRight(), RunRight(), moveTime1, delayMove);
    right2_ = Leg(RunRight(), RunLeft(), moveTime2, 0);
    right3_ = Leg(RunLeft(), HoverLeft(), moveTime1, 0);
    // The next leg is started whether or not the guns may fire; the gun switch decides only
    // whether bombs fall.
    auto startBombing = [self](Ref<Countdown> next) {
        if (!self) return;
        if (next) next->RestartCountdown()->Activate();
        self->bombActivate_ = true;
        if (self->spawnerActivating_) self->BombsOn();
    };
    auto endBombing = [self](Ref<Countdown> next) {
        if (!self) return;
        if (next) next->RestartCountdown()->Activate();
        self->bombActivate_ = false;
        self->BombsOff();
    };
    auto arrive = [self] {
        if (self) self->CompleteChangeSide();
    };
    // Each callback copies the reference to the leg that follows, so all the legs must be built
    // before this wiring.
    left1_->SetCompleteFunction([startBombing, next = left2_] { startBombing(next); });
    left2_->SetCompleteFunction([endBombing, next = left3_] { endBombing(next); });
    left3_->SetCompleteFunction(arrive);
    right1_->SetCompleteFunction([startBombing, next = right2_] { startBombing(next); });
    right2_->SetCompleteFunction([endBombing, next = right3_] { endBombing(next); });
    right3_->SetCompleteFunction(arrive);

    // A gentle bob through every phase.
    Countdowns::FlashTranslate(transform, {{0, 0.4f, 0}, {0, -0.4f, 0}})
        ->SetDeltaTime(2, true)
        ->SetEasing(Easing::_1_Sine, Easing::InOut, -1)
        ->SetCanLoop(true);
}

// Starts the missile timer for the first time, as Start left it parked; from then on
// CompleteChangeSide restarts it after each crossing.
void BossAirshipController::MoveInPositionReady() {
    BossController::MoveInPositionReady();
    missileActivate_ = true;
    if (spawnerActivating_) MissilesOn();
    if (Countdown* c = missileCountdown_.get()) c->RestartCountdown()->Activate();
}

void BossAirshipController::ActivateSpawnBullet() {
    BossController::ActivateSpawnBullet();
    spawnerActivating_ = true;
    // If the switch comes on during a run, the missiles wait until CompleteChangeSide.
    if (missileActivate_) MissilesOn();
}

// The phase flags are left alone because the flight continues, so switching on again can still
// tell whether the boss is hovering.
void BossAirshipController::DeactivateSpawnBullet() {
    BossController::DeactivateSpawnBullet();
    spawnerActivating_ = false;
    MissilesOff();
    BombsOff();
}

void BossAirshipController::StartChangeSide() {
    Countdown* dive = (isLeftSide_ ? left1_ : right1_).get();
    if (dive) dive->RestartCountdown()->Activate();
    // The side flips when the dive begins, not on arrival, so during a run the flag already names
    // the side the boss is heading for.
    isLeftSide_ = !isLeftSide_;
    missileActivate_ = false;
    MissilesOff();
}

void BossAirshipController::CompleteChangeSide() {
    missileActivate_ = true;
    if (spawnerActivating_) MissilesOn();
    if (Countdown* c = missileCountdown_.get()) c->RestartCountdown()->Activate();
}

void BossAirshipController::MissilesOn() {
    for (const Ref<SpawnerController>& s : missileSpawners)
        if (s) s->ActivateRestart();
}
void BossAirshipController::MissilesOff() {
    SpawnerControllers::Deactivate(missileSpawners);
}
void BossAirshipController::BombsOn() {
    for (const Ref<SpawnerController>& s : bombSpawners)
        if (s) s->ActivateRestart();
}
void BossAirshipController::BombsOff() {
    SpawnerControllers::Deactivate(bombSpawners);
}

void BossAirshipMovementController::StartMovement() {
    Transform* t = objectTransform.get();
    if (!t) return;
    const PlayZone& zone = BaseGameController::instance->playZone;
    // The entry is flown at hover height, so no vertical step is needed before the first dive.
    float h = airshipController ? airshipController->height : t->position().y;
    t->SetPosition({zone.left - 5, h, 0});
    // This matches HoverLeft while distanceFromSide keeps its default of 3. The legs move by
    // offsets, so a different end point here would shift the whole pattern.
    Vector3 to{zone.left + 3, h, 0};
    Countdowns::Translate(t, to - transform->position(), goToPositionTime)
        ->SetEasing(Easing::_1_Sine)
        ->SetInOut(Easing::Out);
}
