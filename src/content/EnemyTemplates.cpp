/*
 * Registers the enemy and projectile templates group by group, then queues the pooled ones for
 * creation in advance. Registration must come first, because AddPoolInitInfos looks each template
 * up by name.
 */
#include "content/EnemyTemplates.h"

#include "content/EnemyTemplateKit.h"
#include "platform/Template.h"
#include "pool/PoolManager.h"

namespace EnemyTemplates {

void RegisterAll() {
    EnemyKit::SetUpLayers();
    RegisterProjectileTemplates();
    RegisterFlightTemplates();
    RegisterGroundTemplates();
}

void AddPoolInitInfos(PoolManager& pool) {
    // Sizes from the most seen at once in the busiest waves; the pool makes more on demand.
    struct Entry {
        const char* name;
        int size;
    };
    static constexpr Entry kEntries[] = {
        {kRoundBullet, 40}, {kFighter, 6},    {kStrafer, 6},    {kDeltaBurst, 12},        {kCruiseMissile, 4},
        {kHelicopter, 3},   {kBomber, 3},     {kBigMissile, 5}, {kTankShell, 6},          {kBomb, 6},
        {kJetShield, 3},    {kHomingBomb, 4}, {kMissile, 4},    {kDeltaBomb, 4},          {kBlimp, 2},
        {kTank, 2},         {kDozer, 2},      {kBigBomb, 2},    {kSatelliteLightning, 2},
    };
    // A name with no registered template gives an empty prefab and is skipped without a message,
    // so calling this before RegisterAll would queue nothing.
    for (const Entry& e : kEntries)
        if (Prefab p = Templates::Find(e.name)) pool.queueInitInfos.push_back({p, e.size});
}
}  // namespace EnemyTemplates
