#pragma once

#include <utility>
#include <vector>

#include "data/Progress.h"

// A progress record with every field given, in the order of the stored file.
inline Progress ProgressOf(int level, int shield, int bomb, int score, std::vector<int> skills,
                           int damage = 0, int rays = 0, int rate = 0, int speed = 0, int part = 0) {
    Progress p;
    p.unlockedLevelId = level;
    p.shield = shield;
    p.bomb = bomb;
    p.score = score;
    p.skills = std::move(skills);
    p.bulletDamageLevel = damage;
    p.bulletRaysLevel = rays;
    p.bulletRateLevel = rate;
    p.tankSpeedLevel = speed;
    p.megaLaserPart = part;
    return p;
}
