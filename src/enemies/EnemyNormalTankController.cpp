/*
 * Brings a ground tank in from the side opposite the player, parks it, and sends it back out the
 * same side on retreat. Both drives are timers to absolute points, kept in moveCountdown so that
 * one replaces the other.
 */
#include "enemies/EnemyNormalTankController.h"

#include "core/BaseGameController.h"
#include "platform/render/Animator.h"
#include "player/PlayerController.h"
#include "toolkit/Countdowns.h"

void EnemyNormalTankController::ManualStartAttributes_NormalEnemyController() {
    PlayerController* player = PlayerController::instance;
    // A player at x = 2 brings it in from the left; at x = 0, or with no player, it comes from the
    // right.
    isSpawnedLeftSide = player && player->transform->position().x > 0;
    SideEntry();
    transform->TranslateWorld(
        {0, BaseGameController::instance->playZone.bottom + kGroundHeight + customTankHeight, 0});
    // Move keeps the current y as its target height, so the ground height must be applied first.
    Move();
    if (Animator* a = animator.get()) a->SetTrigger(isSpawnedLeftSide ? "left" : "right");
}

void EnemyNormalTankController::Move() {
    Countdowns::Destroy(moveCountdown);
    float park = BaseGameController::instance->playZone.right - kParkInside;
    Vector3 p = transform->position();
    moveCountdown = Countdowns::Move(transform, {isSpawnedLeftSide ? -park : park, p.y, p.z}, kMoveTime)
                        ->SetEasing(Easing::EasingType::_1_Sine);
}

void EnemyNormalTankController::RunAway_FromLevelController() {
    NormalEnemyController::RunAway_FromLevelController();
    // A retreat can begin during the drive in, and two timers would then pull at one transform.
    Countdowns::Destroy(moveCountdown);
    // With the edge at 5, it parks at 3.6 and backs out to 7.
    float out = BaseGameController::instance->playZone.right + kBackOut;
    Vector3 p = transform->position();
    moveCountdown = Countdowns::Move(transform, {isSpawnedLeftSide ? -out : out, p.y, p.z}, kMoveTime)
                        ->SetEasing(Easing::EasingType::_2_Quadratic)
                        ->SetInOut(Easing::InOutType::In);
}
