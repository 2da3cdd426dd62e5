/*
 * Copies the levels held in `tempProgress` onto the live tank and applies the shop's skill point
 * rules to the same record. The number updates mostly use a level as the row of a table in
 * `playerStatsData` and write the entry found there into the player controller; the sprite updates
 * switch pictures by level. Neither kind changes progress: only pick-ups and shop clicks do. A
 * pick-up refreshes the tank at once through EatUpdate, while a shop click changes the level and
 * calls a callback. The tables have to be filled before any of this gives useful numbers.
 */
#include "data/GameStatsController.h"

#include <algorithm>
#include <string>

#include "core/GameController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "player/PlayerStat.h"
#include "player/ShieldOrbController.h"

namespace {
// Entry `index` of an upgrade or skill table; a missing one logs and leaves the tank's value alone.
template <class T>
bool Lookup(const std::vector<T>& table, int index, const char* name, T& out) {
    // Levels index the table directly, so levels 0..3 need four entries. An empty table ends here
    // too.
    if (index < 0 || size_t(index) >= table.size()) {
        Log::Line(std::string("missing element: ") + name + "[" + std::to_string(index) + "]");
        return false;
    }
    out = table[size_t(index)];
    return true;
}

PlayerController* Tank() {
    // Looked up anew on each call; callers test the result and leave the tank untouched when there
    // is none.
    PlayerController* p = PlayerController::instance;
    if (!p) Log::Line("Can't find PlayerController");
    return p;
}

void Show(const Ref<GameObject>& picture, bool shown) {
    if (GameObject* g = picture.get()) g->SetActive(shown);
}

// Exactly the picture of `level` (1..3) shown; none at 0 or when `visible` is false.
void ShowOne(const PlayerController::SkillSprites& s, int level, bool visible = true) {
    // All three are set on every call, so the picture of the former level goes out when the level
    // changes.
    Show(s.sprite1, visible && level == 1);
    Show(s.sprite2, visible && level == 2);
    Show(s.sprite3, visible && level == 3);
}
}  // namespace

bool GameStatsController::IsNormalPlay() const {
    GameController* gc = GameController::Current();
    return gc && gc->IsInNormalGame();
}

Progress::Limits GameStatsController::ProgressLimits() const {
    using U = PlayerStatsDataJson::Upgrade;
    Progress::Limits l;
    l.levelCount = campaignLevelCount;
    // The values go in by position: damage, rays, rate, speed. Swapping two would bound one
    // upgrade by another's table.
    l.maxUpgrade = {
        playerStatsData.MaxUpgradeLevel(U::BULLET_DAMAGE), playerStatsData.MaxUpgradeLevel(U::BULLET_RAYS),
        playerStatsData.MaxUpgradeLevel(U::BULLET_RATE), playerStatsData.MaxUpgradeLevel(U::TANK_SPEED)};
    for (int i = 0; i < Progress::kSkillCount; ++i) l.maxSkill[size_t(i)] = playerStatsData.MaxSkillLevel(i);
    l.megaLaserMaxPart = playerStatsData.megaLaserMaxPart;
    return l;
}

void GameStatsController::UpdateBulletDamage() {
    if (PlayerController* p = Tank()) {
        int level = IsNormalPlay() ? tempProgress.bulletDamageLevel : 0;
        Lookup(playerStatsData.bulletDamage, level, "bulletDamage", p->bulletDamage);
    }
}

void GameStatsController::UpdateBulletRate() {
    if (PlayerController* p = Tank()) {
        int level = IsNormalPlay() ? tempProgress.bulletRateLevel : 0;
        // When the row is missing the old rate stays, and ApplyStats still runs with it.
        Lookup(playerStatsData.bulletRate, level, "bulletRate", p->gunSpawningRate);
        p->ApplyStats();
    }
}

void GameStatsController::UpdateBulletRays() {
    if (PlayerController* p = Tank()) {
        Lookup(playerStatsData.bulletRays, tempProgress.bulletRaysLevel, "bulletRays", p->gunRays);
        p->ApplyStats();
    }
}

void GameStatsController::UpdateTankSpeed() {
    if (PlayerController* p = Tank()) {
        int level = IsNormalPlay() ? tempProgress.tankSpeedLevel : 0;
        Lookup(playerStatsData.tankSpeed, level, "tankSpeed", p->moveSpeed);
        p->ApplyStats();
    }
}

void GameStatsController::UpdateShieldSkill() {
    if (PlayerController* p = Tank()) {
        // The level itself is the orb count, with no table between. Level 0 is written too, so
        // losing the skill brings the count back to 0.
        p->shieldOrbCount = float(tempProgress.skills[0]);
        if (SkillShieldOrbController* orbs = p->skillShieldOrbController.get())
            orbs->UpdateOrb(p->shieldOrbCount);
    }
}

void GameStatsController::UpdateMissileSkill() {
    int level = tempProgress.skills[1];
    // Level 0 returns before any write, so the tank keeps the missile numbers it had; row 0 is not
    // loaded.
    if (level <= 0) return;
    if (PlayerController* p = Tank()) {
        Lookup(playerStatsData.missileDamage, level, "missileDamage", p->missileDamage);
        Lookup(playerStatsData.missileRate, level, "missileRate", p->missileSpawningRate);
        p->ApplyStats();
    }
}

void GameStatsController::UpdateLaserSkill() {
    int level = tempProgress.skills[2];
    if (level <= 0) return;
    if (PlayerController* p = Tank())
        Lookup(playerStatsData.laserDamage, level, "laserDamage", p->laserDamage);
}

void GameStatsController::UpdateExtraMissileSkill() {
    int level = tempProgress.skills[3];
    if (level <= 0) return;
    if (PlayerController* p = Tank()) {
        Lookup(playerStatsData.extraMissileDamage, level, "extraMissileDamage", p->extraMissileDamage);
        Lookup(playerStatsData.extraMissileRate, level, "extraMissileRate", p->extraMissileSpawningRate);
        // The ray count is the level itself, so level 2 gives 2 rays.
        p->extraMissileRays = level;
        p->ApplyStats();
    }
}

void GameStatsController::UpdateLightningSkill() {
    int level = tempProgress.skills[4];
    if (level <= 0) return;
    if (PlayerController* p = Tank()) {
        Lookup(playerStatsData.lightningJumpTimes, level, "lightningJumpTimes", p->lightningJump);
        Lookup(playerStatsData.lightningDamage, level, "lightningDamage", p->lightningDamage);
    }
}

void GameStatsController::UpdateExplodeSkill() {
    int level = tempProgress.skills[5];
    if (level <= 0) return;
    if (PlayerController* p = Tank())
        Lookup(playerStatsData.explodeDamage, level, "explodeDamage", p->explodeDamage);
}

void GameStatsController::UpdateMissileSprite() {
    PlayerController* p = Tank();
    if (!p) return;
    int level = tempProgress.skills[1];
    // These pictures add up: level 2 shows the first and second, level 3 all three.
    Show(p->missileSprites.sprite1, level >= 1);
    Show(p->missileSprites.sprite2, level >= 2);
    Show(p->missileSprites.sprite3, level >= 3);
}

void GameStatsController::UpdateLaserSprites() {
    if (PlayerController* p = Tank()) ShowOne(p->laserSprites, tempProgress.skills[2]);
}

void GameStatsController::UpdateExtraMissileSprites() {
    PlayerController* p = Tank();
    if (!p) return;
    int level = tempProgress.skills[3];
    const PlayerController::ExtraMissileSprites& s = p->extraMissileSprites;
    // The number of pictures equals the level: level 1 shows sprite1, level 2 the pair 21 and 22,
    // and level 3 sprite1 again between 31 and 32 in the list.
    Show(s.sprite1, level == 1 || level == 3);
    Show(s.sprite21, level == 2);
    Show(s.sprite22, level == 2);
    Show(s.sprite31, level == 3);
    Show(s.sprite32, level == 3);
}

void GameStatsController::UpdateLightningSprites() {
    // Outside normal play all three are hidden whatever the level; the laser pictures have no such
    // condition.
    if (PlayerController* p = Tank()) ShowOne(p->lightningSprites, tempProgress.skills[4], IsNormalPlay());
}

void GameStatsController::UpdateExplodeSprites() {
    if (PlayerController* p = Tank()) ShowOne(p->explodeSprites, tempProgress.skills[5], IsNormalPlay());
}

void GameStatsController::EatSkill(int id) {
    int& level = tempProgress.skills[size_t(id)];
    // The table sets the cap: with a maximum of 3, a pick-up at level 3 gives min(4, 3) = 3. The
    // refresh below runs even when the level did not rise.
    level = std::min(level + 1, playerStatsData.MaxSkillLevel(id));
    EatUpdate();
}

void GameStatsController::EatShieldSkill() {
    // Raises the level and refreshes the tank before the orbs are activated. Activation also
    // happens when the skill was already at its maximum.
    EatSkill(0);
    if (PlayerController* p = Tank()) {
        p->shieldOrbsShown = true;
        if (SkillShieldOrbController* orbs = p->skillShieldOrbController.get()) orbs->Activate();
    }
}

void GameStatsController::EatUpdate() {
    PlayerStat::UpdateTankStat();
    PlayerActivator::ActivateShoot();
    PlayerStat::UpdateSprites();
}

int GameStatsController::GetRemainingPoint() const {
    // Pick-ups raise the same skills without asking for points, so the sum can exceed what was
    // earned: 5 earned and 7 assigned gives -2, answered as 0.
    return std::max(0, Progress::SkillPoints(tempProgress.unlockedLevelId) - tempProgress.SumSkill());
}

bool GameStatsController::CheckSkillEnable(int id) const {
    if (id < 0 || size_t(id) >= skillUnlockLevel.size()) return false;
    // With the default list, skill 3 needs 4: it is refused at unlockedLevelId 3 and offered from
    // 4 on.
    return tempProgress.unlockedLevelId >= skillUnlockLevel[size_t(id)];
}

bool GameStatsController::OnClickIncrease(int id) {
    if (id < 0 || id >= Progress::kSkillCount) return false;
    if (GetRemainingPoint() <= 0) return false;
    int& level = tempProgress.skills[size_t(id)];
    // Level 2 passes and becomes 3; level 3 is refused. The cap is the fixed constant here, not
    // the table's length as for pick-ups.
    if (level > Progress::kMaxSkillLevel - 1) return false;
    ++level;
    // Called after the change, so the listener reads the new level and points. The test matters
    // because calling an empty std::function throws.
    if (increaseSuccess) increaseSuccess(id);
    return true;
}

bool GameStatsController::OnClickDecrease(int id) {
    if (id < 0 || id >= Progress::kSkillCount) return false;
    int& level = tempProgress.skills[size_t(id)];
    if (level <= 0) return false;
    // No point is handed back explicitly: the remaining points are computed from the sum of
    // levels, so a lower level frees one.
    --level;
    if (decreaseSuccess) decreaseSuccess(id);
    return true;
}

bool GameStatsController::HasPointsToSpend() const {
    if (GetRemainingPoint() <= 0) return false;
    // One skill must meet both conditions. With points left but every offered skill at its
    // maximum, the answer is false.
    for (int id = 0; id < Progress::kSkillCount && id < int(tempProgress.skills.size()); ++id)
        if (CheckSkillEnable(id) && tempProgress.skills[size_t(id)] < Progress::kMaxSkillLevel) return true;
    return false;
}
