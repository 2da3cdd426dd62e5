#pragma once

#include "player/PlayerController.h"

// Counts the outright kills a boss deals to the tank (its contact attacks), standing in as the tank the
// bosses reach through the player accessor.
class BossKillCounter : public PlayerController {
public:
    int kills = 0;
    int hits = 0;
    void PlayerDie_FromBigBullet_Dozer() override { ++kills; }
    void EnemyBulletHit_FromEnemyBullet() override { ++hits; }
};
