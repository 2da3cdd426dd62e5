/*
 * Picks targets from the level's registries. Each query first looks for a live boss and returns
 * that boss's answer as it is, even when it is none, so normal enemies are considered only while
 * no boss is listed. The two nearest-target queries share one search and differ in the filter they
 * pass, while the random one gathers candidates and draws once.
 */
#include "level/LevelUtility.h"

#include <vector>

#include "bosses/BossController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyNormalBigMissileController.h"
#include "level/LevelController.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace {
// Entries of destroyed bosses can linger in the registry, so the first one that still resolves is
// taken.
BossController* FirstBoss(LevelController* level) {
    for (const Ref<BossController>& b : level->bossControllers)
        if (BossController* boss = b.get()) return boss;
    return nullptr;
}

// The first enemy at the smallest distance (a later one must be strictly nearer), within the bound.
template <class Accept>
Transform* Nearest(LevelController* level, Vector3 from, Accept accept) {
    Transform* best = nullptr;
    float bestDistance = LevelUtility::kMaxDistance;
    for (const Ref<NormalEnemyController>& r : level->normalEnemyControllers) {
        NormalEnemyController* e = r.get();
        if (!e || !accept(e)) continue;
        float d = Vector3::Distance(from, e->transform->position());
        // Strictly less keeps the earlier entry on a tie: distances 5, 3, 3 select the second
        // enemy. Starting from kMaxDistance also leaves out an enemy at exactly that distance.
        if (d < bestDistance) {
            bestDistance = d;
            best = e->transform;
        }
    }
    return best;
}
}  // namespace

Transform* LevelUtility::FindNearestCanDamageEnemyButTankTransform(Vector3 fromPosition) {
    if (!levelController) return nullptr;
    if (BossController* boss = FirstBoss(levelController)) return boss->FindCanDamageTransform();
    return Nearest(levelController, fromPosition, [](NormalEnemyController* e) { return !e->isGround; });
}

Transform* LevelUtility::FindNearestDifferentCanDamageEnemyTransform(Vector3 fromPosition,
                                                                     Transform* current) {
    if (!levelController) return nullptr;
    if (BossController* boss = FirstBoss(levelController))
        return boss->FindDifferentCanDamageTransform(current);
    // With `current` null the filter lets every live enemy through, so this becomes a plain
    // nearest search.
    return Nearest(levelController, fromPosition,
                   [current](NormalEnemyController* e) { return e->transform != current; });
}

Transform* LevelUtility::FindRandomDifferentCanDamageEnemyTransform(Transform* current) {
    if (!levelController) return nullptr;
    if (BossController* boss = FirstBoss(levelController))
        return boss->FindDifferentCanDamageTransform(current);
    // Drawing until a different enemy comes up could loop for ever when every entry is the current target
    // (or is listed twice); drawing once among the other enemies gives the same choice, bounded.
    static thread_local std::vector<Transform*> candidates;
    // The buffer is static to reuse its memory between calls, so it still holds the previous
    // call's pointers and must be emptied before use.
    candidates.clear();
    for (const Ref<NormalEnemyController>& r : levelController->normalEnemyControllers) {
        NormalEnemyController* e = r.get();
        if (!e) continue;
        // Only this query leaves out big missiles whose showState is off; the nearest searches
        // above can still return them.
        if (auto* missile = dynamic_cast<EnemyNormalBigMissileController*>(e); missile && !missile->showState)
            continue;
        if (e->transform != current) candidates.push_back(e->transform);
    }
    if (candidates.empty()) return nullptr;
    // The draw needs an upper bound that is excluded: 3 candidates must give index 0, 1 or 2. The
    // empty check above keeps the range from being empty.
    return candidates[size_t(Random::Range(0, int(candidates.size())))];
}
