/*
 * Runs the shared life of enemies: registration and start, hits from the player's weapons, retreat
 * and removal. ManualStart lists an enemy and then calls a virtual step, which for wave enemies
 * picks a side, lets the kind place itself, restarts the guns and looks up the score. Damage goes
 * to whichever damage system is set at that moment. Once isRunningAway is set, the check made from
 * Update removes the enemy when it is far enough outside the play zone.
 */
#include "enemies/EnemyController.h"

#include <cmath>
#include <string>

#include "components/DestroyExecutor.h"
#include "components/ListSystem.h"
#include "components/TakeDamageSystem.h"
#include "components/ValueComponents.h"
#include "core/GameController.h"
#include "level/SpawnerController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/physics/Collider2D.h"
#include "player/ExplodeSkillController.h"
#include "player/PlayerController.h"
#include "toolkit/Helpers.h"

void EnemyController::ManualStart() {
    if (ListSystem* list = listSystem.get()) list->AddList();
    ManualStart_Attributes();
}

void EnemyController::PlayerBulletHit_FromPlayerBullet(float _damage) {
    // The explode skill hears of every hit, the killing one included, before the damage.
    if (PlayerController* player = PlayerController::instance)
        if (ExplodeSkillController* skill = player->explodeSkillController.get())
            skill->EnemyHit(SpawnExplodePosition());
    if (TakeDamageSystem* damage = takeDamageSystem.get()) {
        damage->TakeDamage(_damage);
        return;
    }
    Log::Line("No take damage system " + Helpers::GoInfo(this));
}

Vector3 EnemyController::SpawnExplodePosition() {
    return transform->position();
}

void NormalEnemyController::ManualStart_Attributes() {
    // Only ever sets the flag, so the even chance of either side relies on it being false on
    // entry. It comes before the kind's start step because SideEntry reads it.
    if (Random::value() < 0.5f) isSpawnedLeftSide = true;
    ManualStartAttributes_NormalEnemyController();
    ManualStart_GunSpawner();
    Score* s = score.get();
    if (!s) return;
    GameController* game = GameController::Current();
    std::string name = Helpers::NotCloneName(gameObject->name);
    // A missing description keeps the score the template carries.
    const EnemyDescriptionJson* description = game ? game->enemyJson.GetDescription(name) : nullptr;
    if (description) s->score = description->score;
}

void NormalEnemyController::ManualStart_GunSpawner() {
    if (SpawnerController* s = spawner.get()) s->ActivateRestart();
    if (SpawnerController* s = extraSpawner.get()) s->ActivateRestart();
}

void NormalEnemyController::MegaLaserHit() {
    if (TakeDamageSystem* damage = takeDamageSystem.get()) damage->TakeDamage(99999);
}

void NormalEnemyController::RunAway_FromLevelController() {
    isRunningAway = true;
    if (SpawnerController* s = spawner.get()) s->Deactivate();
    if (SpawnerController* s = extraSpawner.get()) s->Deactivate();
}

void NormalEnemyController::DeactivateShoot_HitNearBorder() {
    // Unlike the retreat above, this leaves isRunningAway alone, so it does not make
    // CheckRunAwayRemoval act on the enemy.
    if (SpawnerController* s = spawner.get()) s->Deactivate();
    if (SpawnerController* s = extraSpawner.get()) s->Deactivate();
}

void NormalEnemyController::PlayerUseBomb_FromLevelController() {
    if (BaseExecutor* e = useBombExecutor.get()) e->Execute();
}

void NormalEnemyController::OutZoneDestroy() {
    if (DestroyExecutor* e = outZoneDestroy.get()) e->Execute();
}

void NormalEnemyController::CheckRunAwayRemoval() {
    if (!isRunningAway) return;
    if (!enteredBorder) {
        OutZoneDestroy();
        return;
    }
    const PlayZone& zone = BaseGameController::instance->playZone;
    Vector3 p = transform->position();
    // Using fabs with the right edge alone assumes a zone centred on x = 0. With right 5 and
    // margin 1, x = -6.5 gives 5.5 and counts as past, while 5.8 gives 4.8 and stays.
    bool pastSide = std::fabs(p.x) - removalMargin > zone.right;
    bool pastTopOrBottom = p.y - removalMargin > zone.top || p.y + removalMargin < zone.bottom;
    if (pastSide || pastTopOrBottom) OutZoneDestroy();
}

void NormalEnemyController::SideEntry() {
    // The shift is relative: from x = 0, with right 5 and a margin of 1, the enemy lands at -6 or
    // 6, and a second call would move it again.
    float d = BaseGameController::instance->playZone.right + x;
    transform->TranslateWorld({isSpawnedLeftSide ? -d : d, 0, 0});
}

namespace {
// "Root/Child/Object": where the object sits in the scene, for log lines.
std::string ScenePath(const GameObject* g) {
    std::string path = g->name;
    for (const Transform* t = g->transform->parent(); t; t = t->parent())
        path = t->gameObject->name + "/" + path;
    return path;
}
}  // namespace

EnemyController* EnemyController::Find(Collider2D* collider) {
    if (!collider) return nullptr;
    GameObject* g = collider->gameObject;
    // A controller on the collider's own object wins over a finder. A finder whose reference is
    // unset answers null without the log line.
    if (auto* ec = g->GetComponent<EnemyController>()) return ec;
    if (auto* finder = g->GetComponent<EnemyControllerFinder>()) return finder->enemyController.get();
    Log::Line("Can't find enenmy controller finder [" + ScenePath(g) + "]");
    return nullptr;
}
