#include "items/ItemManagerController.h"

#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "data/Progress.h"
#include "platform/Random.h"

namespace {
constexpr int kMaxStock = 2;         // shields and bombs are offered up to this count
constexpr int kMaxUpgradeOffer = 3;  // upgrades are offered up to this level (the cap is 4)
constexpr int kMaxSkillOffer = 2;    // skills are offered up to this level (the cap is 3)
constexpr int kRaysChances = 3;
}  // namespace

const std::vector<Prefab>& ItemManagerController::Candidates() {
    candidates_.clear();
    Progress* p = GameStatsController::TempProgress();
    if (!p) return candidates_;
    if (p->shield <= kMaxStock) candidates_.push_back(shieldItemPrefab);
    if (p->bomb <= kMaxStock) candidates_.push_back(bombItemPrefab);
    GameController* gc = GameController::Current();
    if (gc && gc->mode == GameController::Mode::NORMAL && !gc->IsTutorial()) {
        auto offer = [&](int level, const Prefab& item, int chances) {
            if (level <= kMaxUpgradeOffer && level < p->unlockedLevelId + 1)
                for (int i = 0; i < chances; ++i) candidates_.push_back(item);
        };
        offer(p->tankSpeedLevel, tankSpeedItemPrefab, 1);
        offer(p->bulletRateLevel, bulletRateItemPrefab, 1);
        offer(p->bulletRaysLevel, bulletRaysItemPrefab, kRaysChances);
        offer(p->bulletDamageLevel, bulletDamageItemPrefab, 1);
        return candidates_;
    }
    if (p->bulletRaysLevel <= kMaxUpgradeOffer) candidates_.push_back(bulletRaysItemPrefab);
    const Prefab* skills[] = {&shieldSkillItemPrefab,    &missileSkillItemPrefab,
                              &laserSkillItemPrefab,     &extraMissileSkillItemPrefab,
                              &lightningSkillItemPrefab, &explodeSkillItemPrefab};
    // Skill indices: 0 shield orb, 1 missile, 2 laser, 3 extra missile, 4 lightning, 5 explode.
    for (int i = 0; i < 6; ++i)
        if (p->skills[size_t(i)] <= kMaxSkillOffer) candidates_.push_back(*skills[i]);
    return candidates_;
}

Prefab ItemManagerController::FindItemPrefab() {
    const std::vector<Prefab>& list = Candidates();
    if (list.empty()) return Prefab();
    return list[size_t(Random::Range(0, int(list.size())))];
}
