/*
 * Supplies small parts that projectiles are assembled from: a heading and a condition that are
 * queried, executors that act once when run, a fuse restarted on each reuse, and a tether redrawn
 * after each update. They work through references that are tested before use, so a part with a
 * missing one does nothing or keeps its last answer.
 */
#include "enemies/EnemyProjectileParts.h"

#include <cmath>

#include "components/TransformController.h"
#include "core/GameController.h"
#include "enemies/EnemyBulletController.h"
#include "level/Instantiator.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/LineRenderer.h"
#include "player/PlayerController.h"
#include "toolkit/Countdowns.h"

void EnemyHomingBombQuaternionGetter::Start() {
    left = true;
    result = Rotation::AboutZ(-45);
}

Rotation EnemyHomingBombQuaternionGetter::Get() {
    Transform* bomb = objectTransform.get();
    Transform* player = playerGetter ? playerGetter->Get() : nullptr;
    // Without a bomb or a player the last heading stands, so the bomb flies on unchanged.
    if (!bomb || !player) return result;
    bool playerRight = player->position().x > bomb->position().x;
    // The heading changes only when the side does; a player exactly at the bomb's x counts as
    // left.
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
    PlayerController* player = PlayerController::instance;
    return player && player->playerState == PlayerController::PlayerState::ACTION;
}

void EnemyMissileRotationConditionSystem::SetNewHeight() {
    GameController* game = GameController::Current();
    float bottom = game ? game->playZone.bottom : 0;
    // With bottom -5 and a range of 3 to 5, turning starts somewhere between y = -2 and y = 0.
    y = bottom + Random::Range(minHeight, maxHeight);
}

void EnemyMissileRotationHeightReuseExecutor::Execute() {
    if (EnemyMissileRotationConditionSystem* c = condition.get()) c->SetNewHeight();
}

void EnemyMissileStartingRotation::Execute() {
    if (Transform* t = objectTransform.get()) t->SetRotationZ(90);
}

void EnemyBigBombExtraHitGroundExecutor::Execute() {
    if (PlayerController* player = PlayerController::instance) player->PlayerDie_FromBigBullet_Dozer();
    if (GameController* game = GameController::Current()) game->Flash(kFlashTime);
}

void EnemyDeltaBombExtraDieExecutor::Execute() {
    Instantiator* maker = instantiator.get();
    if (!maker) return;
    Vector3 at = transform->position();
    for (float angle : kBurstAngles) maker->InstantiatePrefab(at, Rotation::AboutZ(angle));
}

void EnemyBulletFuse::ManualReuse() {
    // Later lives restart the first life's timer, which also discards time left over when the
    // projectile died before its fuse ran out. fuseTime is read again here, so a changed value
    // applies from the next life.
    if (Countdown* c = countdown_.get()) {
        c->RestartCountdown(fuseTime);
        return;
    }
    countdown_ = Countdowns::Function(
                     this,
                     [b = bullet] {
                         if (b) b->ForceDieImediately();
                     },
                     fuseTime)
                     ->SetDestroyOnComplete(false);
}

void EnemyBulletStopChasingExecutor::Execute() {
    if (TransformController* t = steering.get()) t->Deactivate();
}

void EnemyLightningTether::LateUpdate() {
    LineRenderer* l = line.get();
    if (!l) return;
    Transform* satellite = satelliteGetter ? satelliteGetter->result.get() : nullptr;
    if (!satellite) {
        // Zero points hide the line; returning alone would leave the last bolt drawn.
        l->SetPositionCount(0);
        return;
    }
    Vector3 from = satellite->position(), to = transform->position();
    Vector3 along = to - from;
    // The direction turned by 90 degrees: along (3, 4) gives (-4, 3), then (-0.8, 0.6) after
    // dividing by 5. Unit length keeps the wobble within jitter world units however long the
    // tether is.
    Vector3 normal{-along.y, along.x, 0};
    float length = std::sqrt(normal.x * normal.x + normal.y * normal.y);
    // When both ends coincide the normal stays zero, which avoids dividing by zero.
    if (length > 0) normal = normal / length;
    l->SetPositionCount(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        // Dividing by kPoints - 1 makes the last point reach t = 1, exactly on the bolt.
        float t = float(i) / float(kPoints - 1);
        // The ends stay on the satellite and the bolt; the middle flickers every frame.
        float wobble = (i == 0 || i == kPoints - 1) ? 0 : Random::Range(-jitter, jitter);
        l->SetPosition(i, from + along * t + normal * wobble);
    }
}
