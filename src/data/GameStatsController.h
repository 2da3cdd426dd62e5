#pragma once

#include <functional>
#include <vector>

#include "data/BaseGameStatsController.h"
#include "data/PlayerStatsDataJson.h"

// The game rules over the stored records: turns progress levels into the tank's numbers through the
// upgrade tables, the skill pick-ups, the shop's skill points, and the last level's statistics.
// Everything here works on the working progress (`tempProgress`).
class GameStatsController : public BaseGameStatsController {
public:
    // Statistics of the level being played or just ended, for the result screens.
    struct LastLevel {
        int enemiesDestroyed = 0;
        int enemiesSpawned = 0;
        float mapReached = 0;  // fraction 0..1 of the level length, or seconds survived in survival
        float lastScore = 0;   // the score before the end-of-level bonus
    };

    // One point per completed level, at most six skills x 3 levels.
    static constexpr int kMaxSkillPoints = Progress::kSkillCount * Progress::kMaxSkillLevel;
    // Bound on the automatic spending passes.

    // For each skill, the lowest unlockedLevelId at which the shop offers it (scene setting).
    std::vector<int> skillUnlockLevel{1, 1, 2, 4, 7, 10};
    LastLevel lastLevelData;
    // The upgrade tables, set by the game controller at start-up.
    PlayerStatsDataJson playerStatsData;
    // Levels in the campaign, set with the tables; bounds a stored unlockedLevelId (0: unknown).
    int campaignLevelCount = 0;
    // The working progress as it left the shop; its skills come back on a retry.
    Progress tempSkillProgress;

    // The shop screen sets these to its IncreaseSuccess / DecreaseSuccess, to hear of each change.
    std::function<void(int)> increaseSuccess;
    std::function<void(int)> decreaseSuccess;

    static GameStatsController* Instance() { return static_cast<GameStatsController*>(instance); }
    // The working progress of the game in play, or none without a store.
    static Progress* TempProgress() {
        GameStatsController* s = Instance();
        return s ? &s->tempProgress : nullptr;
    }

    // The tank's numbers. Damage, rate and speed use upgrade level 0 outside normal play (the game in
    // INGAME and NORMAL); rays apply in every mode; a skill's numbers change only above level 0.
    void UpdateBulletDamage();
    void UpdateBulletRate();
    void UpdateBulletRays();
    void UpdateTankSpeed();
    void UpdateShieldSkill();
    void UpdateMissileSkill();
    void UpdateLaserSkill();
    void UpdateExtraMissileSkill();
    void UpdateLightningSkill();
    void UpdateExplodeSkill();

    // The tank's skill decorations.
    void UpdateMissileSprite();
    void UpdateLaserSprites();
    void UpdateExtraMissileSprites();
    void UpdateLightningSprites();
    void UpdateExplodeSprites();

    // Skill pick-ups: the skill rises one level (never past its table), then the numbers, the weapons
    // and the decorations are refreshed; the shield orb also deals its orbs again.
    void EatShieldSkill();
    void EatMissileSkill() { EatSkill(1); }
    void EatLaserSkill() { EatSkill(2); }
    void EatExtraMissileSkill() { EatSkill(3); }
    void EatLightningSkill() { EatSkill(4); }
    void EatExplodeSkill() { EatSkill(5); }
    void EatUpdate();

    // Shop rules. Points: one per completed level, at most 18, minus the levels assigned; never below 0.
    int GetRemainingPoint() const;
    // Whether a point is left that an offered skill below its maximum could take.
    bool HasPointsToSpend() const;
    bool CheckSkillEnable(int id) const;
    // Raises skill `id` when a point is left and it is below 3; answers whether it did (and tells the shop).
    bool OnClickIncrease(int id);
    // Lowers skill `id` when above 0; answers whether it did (and tells the shop).
    bool OnClickDecrease(int id);
    void SaveTempSkills() { tempSkillProgress.Apply(tempProgress); }
    void RetryLoadTempSkills() { tempProgress.ApplySkill(tempSkillProgress); }

protected:
    Progress::Limits ProgressLimits() const override;

private:
    void EatSkill(int id);
    bool IsNormalPlay() const;
};
