/*
 * Flies a helicopter with two timers on one transform: a glide along x and a bob along y. Move
 * aims a glide near the player, and its completion calls Move again, so the chain runs until
 * RunAway_FromLevelController replaces it with a single exit glide. Both handles are members, so
 * that a new life can destroy what the last one left.
 */
#include "enemies/EnemyNormalHelicopterController.h"

#include <algorithm>
#include <cmath>

#include "core/BaseGameController.h"
#include "core/PlayZone.h"
#include "platform/Random.h"
#include "platform/render/Animator.h"
#include "toolkit/Countdowns.h"

void EnemyNormalHelicopterController::ManualStartAttributes_NormalEnemyController() {
    SideEntry();
    transform->TranslateWorld({0, Random::Range(1.5f, 2.5f), 0});
    // The handle may still hold a flee glide, which has no completion call; re-aiming that one
    // would break the chain.
    Countdowns::Destroy(moveCountdown);
    Move();
    Countdowns::Destroy(flashCountdown);
    flashCountdown = Countdowns::FlashTranslate(transform, {{0, floatingHeight, 0}, {0, -floatingHeight, 0}})
                         ->SetDeltaTime(floatingTime, true)
                         ->SetEasing(Easing::EasingType::_2_Quadratic, Easing::InOutType::InOut, -1);
}

void EnemyNormalHelicopterController::Move() {
    Transform* player = playerGetter ? playerGetter->Get() : nullptr;
    float playerX = player ? player->position().x : 0;
    float x0 = transform->position().x;
    // Up to 2 units beside the tank, but never so far out that the hull leaves the screen: the screen
    // border removes what has fully left it, and a tank near an edge would draw the glide past it.
    float limit = std::max(BaseGameController::instance->playZone.right - x, 0.f);
    // The clamp works on the end point, and x0 is then taken off to get an offset. With x0 = 1,
    // playerX = 3, a draw of 1.5 and limit 4, the end 4.5 becomes 4 and dx is 3.
    float dx = std::clamp(x0 + Random::Range(-2.f, 2.f) + (playerX - x0), -limit, limit) - x0;
    // At factor 0.4, moves up to 5 units take the 2 second minimum; 6 units take 2.4.
    float duration = std::max(std::fabs(moveTimeFactor * dx), 2.f);
    Face(dx);
    // One glide timer, re-aimed for every glide of this life.
    if (auto* glide = dynamic_cast<TranslateCountdown*>(moveCountdown.get()); glide && !glide->isRemoved()) {
        glide->ResetTranslate({dx, 0, 0});
        glide->RestartCountdown(duration);
        return;
    }
    Ref<EnemyNormalHelicopterController> self(this);
    // The timer must outlive its completion, because Move, called from there, restarts this same
    // one.
    moveCountdown = Countdowns::Translate(transform, Vector3{dx, 0, 0}, duration)
                        ->SetEasing(Easing::EasingType::_1_Sine)
                        ->SetInOut(Easing::InOutType::InOut)
                        ->SetDestroyOnComplete(false)
                        ->SetCompleteFunction([self] {
                            if (self) self->Move();
                        });
}

void EnemyNormalHelicopterController::RunAway_FromLevelController() {
    NormalEnemyController::RunAway_FromLevelController();
    // Left alive, the old glide would call Move on completion and steer back toward the player.
    Countdowns::Destroy(moveCountdown);
    float r = BaseGameController::instance->playZone.right + 2;
    // An offset, not a target: with the edge at 5, leaving from x = 1 ends at 8, so any start on
    // that half clears the edge by at least 2.
    float d = transform->position().x > 0 ? r : -r;
    moveCountdown = Countdowns::Translate(transform, Vector3{d, 0, 0}, 2)
                        ->SetEasing(Easing::EasingType::_1_Sine)
                        ->SetInOut(Easing::InOutType::InOut);
    Face(d);
}

void EnemyNormalHelicopterController::Face(float dx) {
    Animator* a = animator.get();
    if (!a) return;
    a->SetBool("right", dx > 0);
    // Zero counts as left, so exactly one flag is on.
    a->SetBool("left", !(dx > 0));
}
