#include "enemies/EnemyProjectileParts.h"

#include "core/GameController.h"
#include "level/Instantiator.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "player/PlayerController.h"

void EnemyHomingBombQuaternionGetter::Start() {
    left = true;
    result = Rotation::AboutZ(-45);
}

Rotation EnemyHomingBombQuaternionGetter::Get() {
    Transform* bomb = objectTransform.get();
    Transform* player = playerGetter ? playerGetter->Get() : nullptr;
    if (!bomb || !player) return result;
    bool playerRight = player->position().x > bomb->position().x;
    if (playerRight && left) {
        left = false;
        result = Rotation::AboutZ(45);
    } else if (!playerRight && !left) {
        left = true;
        result = Rotation::AboutZ(-45);
    }
    return result;
}

bool EnemyMissileRotationConditionSystem::Result() {
    Transform* missile = objectTransform.get();
    if (!missile || missile->position().y < y || Time::timeScale() == 0) return false;
    PlayerController* player = playerController();
    return player && player->playerState == PlayerController::PlayerState::ACTION;
}

void EnemyMissileRotationConditionSystem::SetNewHeight() {
    GameController* game = gameController();
    float bottom = game ? game->playZone.bottom : 0;
    y = bottom + Random::Range(minHeight, maxHeight);
}

void EnemyMissileRotationHeightReuseExecutor::Execute() {
    if (EnemyMissileRotationConditionSystem* c = condition.get()) c->SetNewHeight();
}

void EnemyMissileStartingRotation::Execute() {
    if (Transform* t = objectTransform.get()) t->SetRotationZ(90);
}

void EnemyBigBombExtraHitGroundExecutor::Execute() {
    if (PlayerController* player = playerController()) player->PlayerDie_FromBigBullet_Dozer();
    if (GameController* game = gameController()) game->Flash(kFlashTime);
}

void EnemyDeltaBombExtraDieExecutor::Execute() {
    Instantiator* maker = instantiator.get();
    if (!maker) return;
    Vector3 at = transform->position();
    for (float angle : kBurstAngles) maker->InstantiatePrefab(at, Rotation::AboutZ(angle));
}
