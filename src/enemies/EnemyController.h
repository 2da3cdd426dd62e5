#pragma once

#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

class DestroyExecutor;
class BaseExecutor;
class Collider2D;
class ListSystem;
class Score;
class SpawnerController;
class TakeDamageSystem;

// Base of every enemy and boss controller: how an enemy is started, how the player's weapons hurt it
// and where the explode skill reacts to a hit.
class EnemyController : public MyBehaviour {
public:
    // Optional: registers the enemy in the level's lists on start, removes it when destroyed.
    Ref<ListSystem> listSystem;
    // Receives all damage; may be swapped at run time (the shielded jet wears its shield first).
    Ref<TakeDamageSystem> takeDamageSystem;

    // Called by the level (or tutorial) right after taking the enemy from the pool or cloning it:
    // registers it, then runs ManualStart_Attributes().
    void ManualStart();

    virtual void ManualStart_Attributes() {}
    // A player weapon hit the enemy for `_damage`: the explode skill hears of the hit first, then the
    // damage system takes the damage. Without a damage system the hit is logged and has no effect.
    virtual void PlayerBulletHit_FromPlayerBullet(float _damage);
    // Where the explode skill reacts to a hit: the enemy's world position (bosses pick a point).
    virtual Vector3 SpawnExplodePosition();
    // The mega laser touched the enemy. The base does nothing.
    virtual void MegaLaserHit() {}

    // The controller of the enemy a player weapon touched: the collider's own EnemyController, else the
    // one its EnemyControllerFinder points to; else logs and answers none (the contact deals no damage).
    static EnemyController* Find(Collider2D* collider);
};

// Sits on a sub-part of a multi-part enemy or boss and points to the controller that owns the part,
// so that a weapon touching the part finds the owner.
class EnemyControllerFinder : public MyBehaviour {
public:
    Ref<EnemyController> enemyController;
};

// A normal (wave) enemy: pooled, listed in the level, enters from a side, shoots through its guns,
// runs away when the tank dies, is cleared by the tank's bomb. The kinds fill in the start step
// (ManualStartAttributes_NormalEnemyController) and their movement.
class NormalEnemyController : public EnemyController {
public:
    // A ground unit; the level keeps at most one alive.
    bool isGround = false;
    // Half-width margin (world units): how far beyond the side edge the enemy is placed at spawn.
    float x = 1;
    // How far past a side edge (or past the top or bottom edge) a running-away enemy must be before it
    // is removed. Kept below the distance the retreating kinds back off to (2 units), so every retreat
    // ends in a removal.
    float removalMargin = 1;
    Ref<SpawnerController> spawner;       // optional gun
    Ref<SpawnerController> extraSpawner;  // optional second gun
    Ref<BaseExecutor> useBombExecutor;    // optional: what the tank's bomb does to this enemy
    Ref<Score> score;                     // optional: the points this enemy gives
    bool isSpawnedLeftSide = false;
    bool isRunningAway = false;
    // The silent removal used when the enemy leaves the play zone.
    Ref<DestroyExecutor> outZoneDestroy;
    // Set once the enemy has come onto the screen; cleared on every reuse.
    bool enteredBorder = false;

    // The tank died: guns off; kinds add their own retreat.
    virtual void RunAway_FromLevelController();
    // The kind's start: placement and movement. The base does nothing.
    virtual void ManualStartAttributes_NormalEnemyController() {}
    // Restarts the guns that are set.
    virtual void ManualStart_GunSpawner();

    void ManualStart_Attributes() override;
    // Normal enemies die at once (99999 damage).
    void MegaLaserHit() override;

    void DeactivateShoot_HitNearBorder();
    virtual void PlayerUseBomb_FromLevelController();

    // While running away: removes the enemy once it is past a side edge by more than removalMargin, past
    // the top or bottom edge by as much, or at once when it never came onto the screen.
    void CheckRunAwayRemoval();
    // Removal without reward, once: the enemy left the play zone.
    void OutZoneDestroy();
    // Moves the enemy horizontally by R + x: to the left when it came from the left, else to the right.
    void SideEntry();

    void Update() override { CheckRunAwayRemoval(); }
};
