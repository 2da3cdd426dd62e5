/*
 * Moves the wrecker's tower and ball and draws the chain between them. DoMoveTower keeps itself
 * going by starting the next move when one completes, and each move starts DoMoveWrecker a little
 * later. The swing sets the ball's angle while separate countdowns change `range`, and
 * PlaceWrecker combines the two into a position. canAttack, switched by the two spawner executors,
 * decides how far `range` grows, and the chain view reads `range` for its glow. The sideways pull
 * runs apart from this in FixedUpdate.
 */
#include "bosses/BossWreckerController.h"

#include <algorithm>
#include <cmath>

#include "bosses/BossTracking.h"
#include "core/BaseGameController.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "toolkit/Circles.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Easing.h"

// These values describe a finished move from left to middle. DoMoveTower then flips the direction
// to LEFT, so the first real move goes from middle to left.
void BossWreckerWreckerController::Start() {
    towerMoveDirection = Direction::RIGHT;
    nextTransform = towerMidTransform;
    lastTransform = towerLeftTransform;
    DoMoveTower();
    range = minRange;
}

void BossWreckerWreckerController::FixedUpdate() {
    AddTrackingForce();
}

// With force 40 the pull is at most 6, as the gap is capped at 0.15. Both the game controller and
// the player must exist whenever the body is set.
void BossWreckerWreckerController::AddTrackingForce() {
    Rigidbody2D* body = rigidbody.get();
    if (!body) return;
    body->AddForce({BossTrackingForceX(BaseGameController::instance->playZone,
                                       PlayerController::instance->transform->position().x,
                                       body->position().x, distanceFromBorder, force),
                    0});
}

// From Start the tower goes middle, left, right, middle, right, left, middle, and then repeats.
// Right and left alternate in these six moves, which is why DoMoveTower can simply flip
// towerMoveDirection. The last return covers right to left, which leads to the middle.
Transform* BossWreckerWreckerController::NextDestination(Transform* origin, Transform* destination) {
    Transform* l = towerLeftTransform.get();
    Transform* m = towerMidTransform.get();
    Transform* r = towerRightTransform.get();
    if (origin == l && destination == m) return l;
    if (origin == m && destination == l) return r;
    if (origin == l && destination == r) return m;
    if (origin == r && destination == m) return r;
    if (origin == m && destination == r) return l;
    return m;
}

void BossWreckerWreckerController::DoMoveTower() {
    towerMoveDirection = towerMoveDirection == Direction::LEFT ? Direction::RIGHT : Direction::LEFT;
    Transform* next = NextDestination(lastTransform.get(), nextTransform.get());
    lastTransform = nextTransform;
    nextTransform = next;
    Ref<BossWreckerWreckerController> self(this);
    // The swing starts 0.36 s into the move (2.4 * 0.15). It reads towerMoveDirection at that
    // moment, so the fraction must stay below 1, or the next move would have flipped it.
    Countdowns::Function(
        this,
        [self] {
            if (self) self->DoMoveWrecker();
        },
        towerMoveTime * percentToStartWrecker);
    Transform* t = tower.get();
    Transform* from = lastTransform.get();
    // The completion function below is what continues the loop, so a missing transform ends the
    // tower's movement here.
    if (!t || !from || !next) return;
    Countdowns::FollowTransform(t, from, next, towerMoveTime)
        ->SetFixedUpdate(true)
        ->SetEasing(Easing::_1_Sine)
        ->SetInOut(Easing::InOut)
        ->SetCompleteFunction([self] {
            if (self) self->DoMoveTower();
        });
}

void BossWreckerWreckerController::PlaceWrecker(float t) {
    Transform* ball = wrecker.get();
    Transform* from = tower.get();
    if (!ball || !from) return;
    // For a swing to the right the angle runs from -145 at t = 0 through -90, straight down, to
    // -35 at t = 1.
    float angle = debugMinAngle + (debugMaxAngle - debugMinAngle) * t;
    Vector3 origin = from->position();
    Vector2 p = Circles::CalculatePosition({origin.x, origin.y}, angle, range);
    ball->SetPosition({p.x, p.y, 0});
}

void BossWreckerWreckerController::DoMoveWrecker() {
    // A left swing exchanges the two ends and runs from -35 to -145, so debugMinAngle can be the
    // larger one. As directions alternate, each swing begins at the angle where the last one
    // ended.
    float a = towerMoveDirection == Direction::RIGHT ? maxAngle : -maxAngle;
    debugMinAngle = -a - 90;
    debugMaxAngle = a - 90;
    // One countdown is kept and restarted for all swings. Its callback reads the angles from the
    // fields, so they must be set before the restart.
    if (Countdown* c = wreckerCountdown.get()) {
        c->RestartCountdown();
    } else {
        Ref<BossWreckerWreckerController> self(this);
        wreckerCountdown = Countdowns::Percent(
                               this,
                               [self](float t) {
                                   if (self) self->PlaceWrecker(t);
                               },
                               towerMoveTime)
                               ->SetFixedUpdate(true)
                               ->SetEasing(Easing::_1_Sine)
                               ->SetInOut(Easing::InOut)
                               ->SetDestroyOnComplete(false);
    }
    // canAttack is read once per swing, so a change halfway through counts from the next one. The
    // range goes from 1.7 to 3.3 in the first 1.2 s and back in the second, which puts the longest
    // reach near the lowest point; at rest both ends are 1.7.
    float r = canAttack ? maxRange : minRange;
    float half = towerMoveTime * 0.5f;
    Ref<BossWreckerWreckerController> self(this);
    Countdowns::Float(
        this,
        [self](float v) {
            if (self) self->range = v;
        },
        minRange, r, half)
        ->SetFixedUpdate(true)
        ->SetEasing(Easing::_2_Quadratic)
        ->SetInOut(Easing::InOut)
        ->SetCompleteFunction([self, r, half] {
            if (!self) return;
            BossWreckerWreckerController* w = self.get();
            Countdowns::Float(
                w,
                [self](float v) {
                    if (self) self->range = v;
                },
                r, w->minRange, half)
                ->SetFixedUpdate(true)
                ->SetEasing(Easing::_2_Quadratic)
                ->SetInOut(Easing::InOut);
        });
}

// canAttack is not asked here: it changes the ball's reach, while a touch kills in either state.
// Without a bossController the boss counts as not dying.
void BossWreckerWreckerController::CheckHitPlayer(Collider2D* other) {
    BossController* boss = bossController.get();
    if (!other || (boss && boss->isBossDieExecuted)) return;
    if (other->gameObject->name != "Player") return;
    if (PlayerController* player = PlayerController::instance) player->PlayerDie_FromBigBullet_Dozer();
}

void BossWreckerActivateSpawnerExecutor::Execute() {
    if (BossWreckerWreckerController* w = wreckerController.get()) w->canAttack = true;
}

void BossWreckerDeactivateSpawnerExecutor::Execute() {
    if (BossWreckerWreckerController* w = wreckerController.get()) w->canAttack = false;
}

void BossWrecker_WreckerHitPlayer_ColliderExecutor::Execute(Collider2D* other) {
    if (BossWreckerWreckerController* w = wreckerController.get()) w->CheckHitPlayer(other);
}

void BossWreckerMovementController::StartMovement() {
    const PlayZone& zone = BaseGameController::instance->playZone;
    // Beyond the right edge the boss's fraction is larger than that of a tank inside the zone, so
    // the tracking force points left and brings it in.
    Vector3 start{zone.right + 5.5f, zone.bottom + 2, 0};
    if (Transform* t = objectTransform.get()) t->SetPosition(start);
}

void BossWreckerController::BossDie_Extra() {
    Countdowns::Rotate180(transform, deathTilt, deathTiltTime)
        ->SetEasing(Easing::_1_Sine)
        ->SetInOut(Easing::Out);
}

void BossWreckerChainView::LateUpdate() {
    if (SpriteRenderer* halo = glow.get()) {
        BossWreckerWreckerController* w = rig.get();
        float span = w ? w->maxRange - w->minRange : 0;
        // At range 2.5, halfway between 1.7 and 3.3, the glow has half of hot's alpha. Without a
        // rig, or when both ranges are equal, it is invisible and nothing is divided by zero.
        float t = span > 0 ? std::clamp((w->range - w->minRange) / span, 0.f, 1.f) : 0;
        halo->color = Color{hot.r, hot.g, hot.b, hot.a * t};
    }
    Transform* a = from.get();
    Transform* b = to.get();
    if (!a || !b || links.empty()) return;
    Vector3 p = a->position(), q = b->position();
    float angle = std::atan2(q.y - p.y, q.x - p.x) * 57.29578f;
    for (size_t i = 0; i < links.size(); ++i) {
        Transform* link = links[i].get();
        if (!link) continue;
        // The half step centres each link in its share of the line: four links sit at 0.125,
        // 0.375, 0.625 and 0.875. A missing link leaves its gap because it still counts.
        float t = (i + 0.5f) / float(links.size());
        link->SetPosition({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, 0});
        link->SetRotationZ(angle);
    }
}
