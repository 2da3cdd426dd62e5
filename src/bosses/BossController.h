#pragma once

#include <string>
#include <vector>

#include "bosses/UpdateBossHealthUISystem.h"
#include "components/BaseExecutor.h"
#include "components/BaseTransformGetter.h"
#include "components/ListSystem.h"
#include "components/TakeDamageSystem.h"
#include "enemies/EnemyController.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class BossJsonConfigExecutor;
class BossPartController;
class BoxCollider2D;
class Countdown;
class DifferentCanDamageTransformGetter;
class FloatingScoreExecutor;
class MaxHealth;
class SpawnerController;

// The last enemy of a campaign level: cloned (not pooled) by the level, it moves in unhittable, then
// fights with its guns and parts until its death sequence (small explosions and the dying sound for
// 4 seconds, then the final explosion) hands the level over to its end. Each boss family derives from it
// and adds its own movement and attacks through the virtual operations and the optional executor slots.
//
// Every delay is a countdown on the boss's own object, so nothing outlives the boss.
class BossController : public EnemyController {
public:
    // Seconds from the start of the death sequence to the final explosion.
    static constexpr float kExplodeCompleteTime = 4;
    // Seconds the guns stay off after the player's bomb, and the damage the bomb deals to the boss and to
    // each of its parts.
    static constexpr float kBombResumeTime = 3;
    static constexpr float kBombDamage = 5;
    // Seconds of the white flash at the final explosion.
    static constexpr float kFinalFlashTime = 0.2f;

    Ref<BaseExecutor> basicDieExecutor;                // the template's die step, run at the final explosion
    Ref<BaseExecutor> extraStartExecutor;              // optional: the family's extra start step
    Ref<FloatingScoreExecutor> floatingScoreExecutor;  // awards the boss's score
    Ref<BoxCollider2D> collider;                       // the main hit area
    Ref<BoxCollider2D> secondCollider;                 // optional second hit area
    // The boss's parts; destroyed entries read as none and are skipped (the target getter prunes them).
    std::vector<Ref<BossPartController>> defaultBossParts;
    // Areas in which the small death explosions appear.
    std::vector<Ref<BoxCollider2D>> explodeColliders;
    Ref<BaseExecutor> maxHealthExecutor;  // optional: records the starting health for the health bar
    Ref<BaseTransformGetter> canDamageTransformGetter;  // optional: what homing weapons aim at
    TransformRef finalExplodeTransform;                 // optional: where the final explosion shows
    Ref<BaseExecutor> extraDeactivateSpawn;             // optional: the family's step when its guns go off
    Ref<BaseExecutor> extraActivateSpawn;               // optional: the family's step when its guns go on
    Ref<SpawnerController> spawner;                     // optional: the main gun
    Ref<BaseExecutor> extraMoveInExecutor;  // optional: the family's step once the boss is in position
    Ref<DifferentCanDamageTransformGetter> differentCanDamageTransformGetter;  // optional
    Ref<BossJsonConfigExecutor> jsonConfigExecutor;  // optional: writes the level tier's healths
    std::string bossBriefingName;                    // localisation key of the boss's name on the briefing
    bool isReady = false;                            // moved in, fights
    bool isBossDieExecuted = false;                  // the death sequence has started
    Ref<Countdown> explodeCountdown;                 // repeats the small death explosions
    // Where lightning and the explode skill hit the boss; set on the template (the boss itself when
    // missing).
    TransformRef lightningTarget;

    // Guns on and off. The base switches extraActivateSpawn / extraDeactivateSpawn, every remaining
    // part's spawner and the main spawner (restarted when switched on); parts' customSpawners are left
    // to the family.
    virtual void DeactivateSpawnBullet();
    virtual void ActivateSpawnBullet();
    // The boss is in position: hittable, guns on, the level hears of it, then the family's step.
    virtual void MoveInPositionReady();
    // The main and second hit areas and every remaining part's collider.
    virtual void ActivateCollider();
    virtual void DeactivateCollider();
    // Guns off, 5 damage to every remaining part and to the boss; 3 seconds later the bomb's pause is
    // over and the guns come back if they may (see MayResumeGuns).
    virtual void PlayerUseBomb_FromLevelController();
    // The family's addition to the death sequence. The base does nothing.
    virtual void BossDie_Extra() {}

    // Start: not ready, the tier's healths, the health bar's maximum, unhittable, the family's start.
    void ManualStart_Attributes() override;
    Vector3 SpawnExplodePosition() override;
    // The mega laser touches it once a frame: megaLaserDamage per second of contact, times the frame's
    // scaled time, so the damage does not depend on the frame rate.
    void MegaLaserHit() override;

    // The level: the player's new tank went into action during the fight.
    virtual void TryActivateSpawnBullet_FromLevelController() { TryActivateSpawnBullet(); }
    // Guns on if they may come back now (see MayResumeGuns); else they stay off until the step that
    // lifts the hold: the bomb's resume, or the level when the new tank acts.
    void TryActivateSpawnBullet();
    // Guns held off come back only while the death sequence has not started, no bomb's pause is under
    // way and the tank is in action: a gun restarted earlier would fire into the bomb's pause or at a
    // tank still driving in.
    bool MayResumeGuns() const;
    void GenerateFloatingScore();
    // What homing weapons aim at: none once dying; the getter's answer when set; else the boss.
    virtual Transform* FindCanDamageTransform();
    // Where a chaining weapon may jump from `_input`: none while not ready or once dying; the different
    // target getter's fresh answer when set; else the boss.
    virtual Transform* FindDifferentCanDamageTransform(Transform* _input);
    // `lightningTarget` when set, else the boss's own transform.
    Transform* TryGetLightningTarget();
    // The death sequence, once.
    void BossDie();

    // How many small explosions the death sequence has shown (for tests and the debug overlay).
    int miniExplosionCount() const { return miniExplosions_; }

private:
    // A bomb's pause is under way: set by the bomb, cleared by the first resume after it.
    bool bombPaused_ = false;
    void DeactivatePartSpawner();
    void ActivatePartSpawner();
    void PlayDyeingSound();
    void BossExplodeComplete();
    void SpawnMiniExplosion();
    void SetCollidersEnabled(bool on);

    Ref<Countdown> dyeingSoundCountdown_;
    int miniExplosions_ = 0;
};

// A separately destructible piece of a boss (gun, launcher, hand, segment): an enemy with its own health
// and gun, switched with its boss.
class BossPartController : public EnemyController {
public:
    Ref<SpawnerController> spawner;        // optional: switched with the boss's guns
    Ref<BoxCollider2D> collider;           // switched with the boss's colliders
    Ref<SpawnerController> customSpawner;  // optional: a second gun the family drives itself

    // The part's damage system takes the mega laser's damage per second times the frame's time.
    void MegaLaserHit() override;
};

// Base of the families' movements: a timer of goToPositionTime seconds, started on the first frame,
// makes the boss ready when it fires.
class BossMovementController : public MyBehaviour {
public:
    TransformRef objectTransform;
    Ref<BossController> bossController;
    float goToPositionTime = 3;
    Ref<Countdown> goToPositionCountdown;

    void Start() override;
    // The completed fraction of the move-in, 0..1 (1 once it is over or when it never started).
    float MoveInPercent() const;

protected:
    // The family's first-frame step, after the move-in timer has started. The base does nothing.
    virtual void StartMovement() {}
};

// Writes the per-level healths of one boss family from the bosses file. The base writes nothing.
class BossJsonConfigExecutor : public MyBehaviour {
public:
    virtual void Execute() {}
};

// Lists the boss in the level's boss list while it lives.
class BossListSystem : public ListSystem {
public:
    Ref<BossController> bossController;

    void AddList() override;
    bool TryRemoveList() override;
};

// The boss's destroy step: starts its death sequence.
class BossDieExecutor : public BaseExecutor {
public:
    Ref<BossController> bossController;

    void Execute() override;
};

// Picks a target for a chaining weapon that differs from the one it comes from: another remaining part,
// else the boss's lightning target.
class DifferentCanDamageTransformGetter : public InputTransformTransformGetter {
public:
    Ref<BossController> bossController;

    Transform* GetTransformCode(Transform* _input) override;
};
