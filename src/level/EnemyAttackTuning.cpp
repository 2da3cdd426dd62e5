#include "level/EnemyAttackTuning.h"

#include "data/LevelsJson.h"
#include "level/Instantiator.h"
#include "level/SpawnerController.h"
#include "platform/GameObject.h"

void EnemyAttackTuning::Apply(GameObject& enemy, const LevelJson& level) {
    // The load-time checks keep both above 0; a level built in code without them falls back to 1.
    const float periodScale = level.enemyFireRate > 0 ? 1 / level.enemyFireRate : 1.f;
    const float speedScale = level.enemyBulletSpeed > 0 ? level.enemyBulletSpeed : 1.f;
    guns_.clear();
    enemy.GetComponentsInChildren(guns_, true);
    for (SpawnerController* gun : guns_) gun->periodScale = periodScale;
    makers_.clear();
    enemy.GetComponentsInChildren(makers_, true);
    for (Instantiator* maker : makers_) maker->speedScale = speedScale;
}
