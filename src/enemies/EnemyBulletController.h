#pragma once

#include "core/MyBehaviour.h"

// An enemy projectile. The enemy issue fills in its movement and attacks; the player's weapons use the
// two operations below.
class EnemyBulletController : public MyBehaviour {
public:
    // Bullets flagged so are never damaged by the player's bullets, missiles or laser.
    bool invulnerableFromBullet = false;

    bool CanHitByBullets() const { return !invulnerableFromBullet; }
    // The damage system on this bullet takes `_damage`; nothing without one.
    void PlayerBulletHit_FromPlayerBullets(float _damage);
};
