#pragma once

#include <array>
#include <vector>

#include "data/GameSpeed.h"

// Campaign progress: the layout of "progress.json", and the working record of the game in play.
struct Progress {
    static constexpr int kSkillCount =
        6;  // 0 shield orb, 1 missile, 2 laser, 3 extra missile, 4 lightning, 5 explode
    static constexpr int kMaxSkillLevel = 3;
    static constexpr int kMaxUpgradeLevel = 4;
    static constexpr int kMaxShield = 3;  // the shield bubble has colours for 1..3
    static constexpr int kMaxBomb = 3;    // a bomb item is refused at 3

    int unlockedLevelId = 0;  // id of the level to play next = levels completed = skill points earned
    int shield = 0;
    int bomb = 0;
    int score = 0;
    std::vector<int> skills = std::vector<int>(kSkillCount, 0);  // skill levels 0..3
    int bulletDamageLevel = 0;                                   // upgrade levels 0..4
    int bulletRaysLevel = 0;
    int bulletRateLevel = 0;
    int tankSpeedLevel = 0;
    int megaLaserPart = 0;  // mega-laser parts collected, 0 .. megaLaserMaxPart - 1
    // The campaign's totals over the missions won, and whether its last mission has been won.
    int totalKills = 0;
    int totalLivesLost = 0;
    int totalSeconds = 0;
    bool campaignFinished = false;
    // The slowest game speed (percent) played while `score` was made; kFull without the assist.
    int slowestSpeed = GameSpeed::kFull;

    template <class V>
    void Fields(V& v) {
        v("unlockedLevelId", unlockedLevelId);
        v("shield", shield);
        v("bomb", bomb);
        v("score", score);
        v("skills", skills);
        v("bulletDamageLevel", bulletDamageLevel);
        v("bulletRaysLevel", bulletRaysLevel);
        v("bulletRateLevel", bulletRateLevel);
        v("tankSpeedLevel", tankSpeedLevel);
        v("megaLaserPart", megaLaserPart);
        v("totalKills", totalKills);
        v("totalLivesLost", totalLivesLost);
        v("totalSeconds", totalSeconds);
        v("campaignFinished", campaignFinished);
        v("slowestSpeed", slowestSpeed);
    }
    bool operator==(const Progress&) const = default;

    // A new campaign: level 0, one shield, one bomb, everything else 0 (the skills list is reused).
    void Reset();
    // Copies every field of `other`, the skills element by element.
    void Apply(const Progress& other);
    // Copies only the six skills.
    void ApplySkill(const Progress& other);
    int SumSkill() const;
    // Skill points earned by completing `unlockedLevelId` levels: one per level, at most six skills x 3.
    static int SkillPoints(int unlockedLevelId);

    // What a stored record may hold; a stored file is outside input and is clamped to these after loading.
    struct Limits {
        int levelCount = 0;  // campaign levels; 0 leaves unlockedLevelId unbounded above
        std::array<int, 4> maxUpgrade{kMaxUpgradeLevel, kMaxUpgradeLevel, kMaxUpgradeLevel, kMaxUpgradeLevel};
        std::array<int, kSkillCount> maxSkill{3, 3, 3, 3, 3, 3};
        int megaLaserMaxPart = 0;  // 0 leaves megaLaserPart unbounded above
    };
    // Makes `skills` exactly six entries and brings every field into range; the skills together hold no
    // more than the points earned (taken back from the last skills first, the reverse of the order in
    // which unspent points are handed out). Answers whether anything changed.
    bool Clamp(const Limits& limits);
};
