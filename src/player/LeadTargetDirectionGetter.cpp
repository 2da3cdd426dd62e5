/*
 * Picks the target the gun can hit soonest and the direction in which bullet and target meet. Get
 * runs Choose once per frame and otherwise answers from direction_. Choose passes each candidate
 * in view to Plan, which works out the meeting and prices it as flight time plus turning time, and
 * the lowest price wins. Aim then adjusts the direction for the gun's fan of rays. With no target
 * the direction stays straight up. Velocities come from motion_, so each pass over the candidates
 * sits between its Begin and End.
 */
#include "player/LeadTargetDirectionGetter.h"

#include <cmath>

#include "bosses/BossController.h"
#include "core/GameController.h"
#include "core/PlayZone.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyItemDropperController.h"
#include "enemies/EnemyNormalBigMissileController.h"
#include "level/InstantiateTypes.h"
#include "level/LevelController.h"
#include "level/TutorialController.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "player/GunLead.h"
#include "player/PlayerController.h"

namespace {
// How far beyond the screen's edges a meeting still counts: a bullet is gone soon after.
constexpr float kBeyondEdge = 0.5f;

bool InView(Vector2 p, const PlayZone& zone, float margin) {
    return p.x >= zone.left - margin && p.x <= zone.right + margin && p.y >= zone.bottom - margin &&
           p.y <= zone.top + margin;
}

// The gun never points below the horizontal.
Vector2 Raised(Vector2 d) {
    // Only y is flattened: (3, -4) becomes (3, 0), which is level to the right.
    return d.y < 0 ? Vector2{d.x, 0} : d;
}

bool Dropped(const EnemyItemDropperController& dropper) {
    const float x = dropper.transform->position().x;
    // A carrier that came in from the left counts once it is right of x = 0, and the other way
    // round.
    return dropper.isSpawnedLeftSide ? x > 0 : x < 0;
}

float AngleOf(Vector2 d) {
    return std::atan2(d.y, d.x) * Mathf::Rad2Deg;
}
}  // namespace

Vector2 LeadTargetDirectionGetter::Get() {
    if (Time::frameCount() != chosenFrame_) {
        chosenFrame_ = Time::frameCount();
        Choose();
    }
    return direction_;
}

bool LeadTargetDirectionGetter::Plan(Vector2 position, Vector2 velocity, float& seconds,
                                     Vector2& direction) const {
    // Used without a null test: Choose returns early when there is no gun.
    Transform* gun = objectTransform.get();
    Vector3 g3 = gun->position();
    const Vector2 pivot{g3.x, g3.y};
    float flight;
    if (!GunLead::InterceptTime(position - pivot, velocity, bulletSpeed, muzzle, flight)) return false;
    const Vector2 meet = position + velocity * flight;
    // The meeting point is tested, not the target's present place, so a plane about to leave the
    // screen is passed over.
    if (!InView(meet, BaseGameController::instance->playZone, kBeyondEdge)) return false;
    direction = meet - pivot;
    float turn = std::fabs(Mathf::DeltaAngle(gun->rotationZ(), AngleOf(Raised(direction))));
    // A 90 degree turn at a turnSpeed of 180 adds 0.5 s, so a near target far off the barrel's
    // line can lose to a farther one ahead. A turnSpeed of 0 leaves turning out of the price.
    seconds = flight + (turnSpeed > 0 ? turn / turnSpeed : 0);
    return true;
}

void LeadTargetDirectionGetter::Choose() {
    // Remembered before the reset, so that last frame's target can be favoured below.
    Transform* held = target_.get();
    target_ = nullptr;
    direction_ = {0, 1};
    Transform* gun = objectTransform.get();
    LevelController* level = LevelController::Current();
    GameController* game = GameController::Current();
    // The tutorial has no level: its practice planes are the targets.
    TutorialController* tutorial = !level && game ? game->tutorialController.get() : nullptr;
    motion_.Begin(Time::time());
    if (!gun || (!level && !tutorial)) {
        motion_.End();
        return;
    }
    const PlayZone& zone = BaseGameController::instance->playZone;
    float best = 1e30f;
    targetVelocity_ = {0, 0};
    auto consider = [&](Transform* t) {
        Vector3 p3 = t->position();
        const Vector2 p{p3.x, p3.y};
        if (!InView(p, zone, 0)) return;
        const Vector2 v = motion_.Track(t->gameObject, p, {0, 0});
        float seconds;
        Vector2 direction;
        if (!Plan(p, v, seconds, direction)) return;
        // The held target is priced lower by kKeepTarget, so the gun does not flick between two
        // targets with nearly equal times.
        if (t == held) seconds -= kKeepTarget;
        if (seconds >= best) return;
        best = seconds;
        target_ = t;
        direction_ = direction;
        targetVelocity_ = v;
    };
    if (tutorial) {
        for (const Ref<NormalEnemyController>& r : tutorial->normalEnemyControllers)
            if (NormalEnemyController* plane = r.get(); plane && plane->gameObject->activeInHierarchy())
                consider(plane->transform);
        motion_.End();
        Aim();
        return;
    }
    BossController* boss = nullptr;
    for (const Ref<BossController>& b : level->bossControllers)
        if ((boss = b.get())) break;
    // While a boss is listed, the ordinary enemies are left out, even before it is ready.
    if (boss) {
        // The body and each part still standing, once the boss can be hurt.
        if (boss->isReady && !boss->isBossDieExecuted) {
            consider(boss->TryGetLightningTarget());
            for (const Ref<BossPartController>& part : boss->defaultBossParts)
                if (BossPartController* bp = part.get(); bp && bp->gameObject->activeInHierarchy())
                    consider(bp->transform);
        }
    } else {
        for (const Ref<NormalEnemyController>& r : level->normalEnemyControllers) {
            NormalEnemyController* e = r.get();
            if (!e || !e->gameObject->activeInHierarchy()) continue;
            // A big missile still rising off the top is not in play yet.
            if (auto* missile = dynamic_cast<EnemyNormalBigMissileController*>(e);
                missile && !missile->showState)
                continue;
            consider(e->transform);
        }
    }
    // The item carrier is listed apart from the waves. It is shot once it has dropped its item (past the
    // middle of the screen): shot down before, the item would be lost with it.
    if (EnemyItemDropperController* dropper = level->enemyDropper.get();
        dropper && dropper->gameObject->activeInHierarchy() && Dropped(*dropper))
        consider(dropper->transform);
    motion_.End();
    Aim();
}

void LeadTargetDirectionGetter::Aim() {
    if (!target_) return;
    PlayerController* tank = PlayerController::instance;
    // The sign of the target's sideways speed picks the side for the spare rays, so they lean the
    // way it is moving. For 4 rays 10 degrees apart and a target moving right, the aim turns 5
    // degrees clockwise.
    if (InstantiateTypeMultirays* fan = tank ? tank->gunPattern.get() : nullptr)
        direction_ =
            GunLead::DirectionForFan(direction_, fan->rays, fan->angleBetweenRays, targetVelocity_.x);
}
