/*
 * Steers a missile by writing its heading into the angle getter: 0 or -180 degrees at the start,
 * then -90 near the player's x.
 */
#include "enemies/EnemyNormalCruiseController.h"

#include <cmath>

#include "components/BaseQuaternionGetter.h"
#include "platform/Random.h"
#include "player/PlayerController.h"

void EnemyNormalCruiseController::ManualStartAttributes_NormalEnemyController() {
    SideEntry();
    float heading = isSpawnedLeftSide ? 0.f : -180.f;
    transform->SetRotationZ(heading);
    if (AngleQuaternionGetter* a = angle.get()) a->angle = heading;
    transform->TranslateWorld({0, Random::Range(0.f, 3.5f), 0});
}

void EnemyNormalCruiseController::Update() {
    CheckRunAwayRemoval();
    AngleQuaternionGetter* a = angle.get();
    PlayerController* player = PlayerController::instance;
    // The exact comparison works because the dive assigns this same constant; afterwards the
    // player moving away changes nothing.
    if (!a || !player || a->angle == kDiveAngle) return;
    if (std::fabs(player->transform->position().x - transform->position().x) < minDistance)
        a->angle = kDiveAngle;
}
