/*
 * Keeps the campaign record consistent: it can be started afresh, copied field by field, or forced
 * into range. The forcing step depends on its order: the skills list gets its six entries first
 * because later loops index it, and the level is bounded before skill points are derived from it.
 * Changes are gathered in one flag, so the caller learns whether the record had to be altered.
 */
#include "data/Progress.h"

#include <algorithm>
#include <numeric>

namespace {
bool ClampInt(int& v, int lo, int hi) {
    // Raising hi to at least lo keeps std::clamp defined: a limit of -1 with lo 0 yields 0.
    int c = std::clamp(v, lo, std::max(lo, hi));
    bool changed = c != v;
    v = c;
    return changed;
}
}  // namespace

void Progress::Reset() {
    unlockedLevelId = 0;
    shield = 1;
    bomb = 1;
    score = 0;
    bulletDamageLevel = bulletRaysLevel = bulletRateLevel = tankSpeedLevel = 0;
    megaLaserPart = 0;
    totalKills = totalLivesLost = totalSeconds = 0;
    campaignFinished = false;
    slowestSpeed = GameSpeed::kFull;
    skills.resize(kSkillCount);
    std::fill(skills.begin(), skills.end(), 0);
}

void Progress::Apply(const Progress& other) {
    unlockedLevelId = other.unlockedLevelId;
    shield = other.shield;
    bomb = other.bomb;
    score = other.score;
    ApplySkill(other);
    bulletDamageLevel = other.bulletDamageLevel;
    bulletRaysLevel = other.bulletRaysLevel;
    bulletRateLevel = other.bulletRateLevel;
    tankSpeedLevel = other.tankSpeedLevel;
    megaLaserPart = other.megaLaserPart;
    totalKills = other.totalKills;
    totalLivesLost = other.totalLivesLost;
    totalSeconds = other.totalSeconds;
    campaignFinished = other.campaignFinished;
    slowestSpeed = other.slowestSpeed;
}

void Progress::ApplySkill(const Progress& other) {
    skills.resize(kSkillCount);
    // A shorter list in other reads as 0 past its end, and entries beyond the sixth are dropped.
    for (size_t i = 0; i < skills.size(); ++i) skills[i] = i < other.skills.size() ? other.skills[i] : 0;
}

int Progress::SumSkill() const {
    return std::accumulate(skills.begin(), skills.end(), 0);
}

int Progress::SkillPoints(int unlockedLevelId) {
    return std::clamp(unlockedLevelId, 0, kSkillCount * kMaxSkillLevel);
}

bool Progress::Clamp(const Limits& limits) {
    bool changed = false;
    if (skills.size() != size_t(kSkillCount)) {
        skills.resize(kSkillCount, 0);
        changed = true;
    }
    // With 10 levels the last valid id is 9; with no count the value bounds itself, so only a
    // negative one changes.
    int lastLevel = limits.levelCount > 0 ? limits.levelCount - 1 : std::max(unlockedLevelId, 0);
    changed |= ClampInt(unlockedLevelId, 0, lastLevel);
    changed |= ClampInt(shield, 0, kMaxShield);
    for (int* total : {&totalKills, &totalLivesLost, &totalSeconds})
        changed |= ClampInt(*total, 0, std::max(*total, 0));
    changed |= ClampInt(bomb, 0, kMaxBomb);
    changed |= ClampInt(score, 0, std::max(score, 0));
    for (int i = 0; i < kSkillCount; ++i)
        changed |= ClampInt(skills[size_t(i)], 0, std::min(kMaxSkillLevel, limits.maxSkill[size_t(i)]));
    // Runs after the per-skill limits, so no negative entry distorts the sum. With level 5 and
    // skills 3,3,0,0,0,2 the excess is 3: the last skill gives 2 and the second gives 1, leaving
    // 3,2,0,0,0,0.
    for (int over = SumSkill() - SkillPoints(unlockedLevelId), i = kSkillCount - 1; over > 0 && i >= 0; --i) {
        int take = std::min(over, skills[size_t(i)]);
        skills[size_t(i)] -= take;
        over -= take;
        changed |= take > 0;
    }
    int* upgrades[4] = {&bulletDamageLevel, &bulletRaysLevel, &bulletRateLevel, &tankSpeedLevel};
    for (int i = 0; i < 4; ++i)
        changed |= ClampInt(*upgrades[i], 0, std::min(kMaxUpgradeLevel, limits.maxUpgrade[size_t(i)]));
    int lastPart = limits.megaLaserMaxPart > 0 ? limits.megaLaserMaxPart - 1 : std::max(megaLaserPart, 0);
    changed |= ClampInt(megaLaserPart, 0, lastPart);
    const int speed = GameSpeed::Nearest(slowestSpeed);
    changed |= speed != slowestSpeed;
    slowestSpeed = speed;
    return changed;
}
