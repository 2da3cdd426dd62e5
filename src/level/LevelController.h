#pragma once

#include <vector>

#include "core/MyBehaviour.h"
#include "data/LevelsJson.h"
#include "level/EnemyAttackTuning.h"
#include "platform/Object.h"
#include "platform/Template.h"

class BaseItemController;
class BossController;
class Countdown;
class EnemyBulletController;
class EnemyController;
class EnemyItemDropperController;
class LevelUtility;
class NormalEnemyController;
class WaveController;

// Runs one level from its announcement to its end: waves one after another until the level's length has
// elapsed, then the boss with a warning and a slowing map, and finally the level's completion or the game
// over. Keeps the registries of every live enemy, boss, enemy bullet and item (filled and emptied by their
// list components). Cloned by the game controller when play starts; destroys itself when it ends.
//
// Every timer is a one-shot countdown on the level's own object, in scaled game time, removed with it.
class LevelController : public MyBehaviour {
public:
    enum class State {
        STARTING = 0,
        WAVE_EXISTING = 1,
        PLAYER_DIE_WAVE_CLEARING = 2,
        WAVE_CLEARED = 3,
        WAVE_ENDING = 4,
        WAVE_REINITING = 5,
        WAVE_BOMBED = 6,
        WARNING_BOSS_AND_SLOW_MAP = 7,
        BOSS_COMING_IN = 8,
        BOSS_SPAWNED = 9,
        BOSS_SPAWNED_PLAYER_DIE = 10,
        BOSS_DYING = 11,
        BOSS_DYING_PLAYER_DIE = 12,
        LEVEL_FINISHING = 13,
        LEVEL_FINISHING_PLAYER_DIE = 14,
    };
    static const char* StateName(State s);
    // The level most recently created by the game controller; meaningful only while a level runs.
    static LevelController* Current();

    // Name of the enemy whose every spawn sends five of them side by side.
    static constexpr const char* kBigMissileName = "Enemy-Big-Missile";
    // Bonus per remaining life when a level is won.
    static constexpr int kLifeBonus = 5000;
    // Seconds between the boss warning sound and the warning itself.
    static constexpr float kBossWarningDelay = 1.5f;
    // Seconds after the boss's explosion before the level ends.
    static constexpr float kFinishDelay = 3;
    // Seconds before a wave restarts, and before the screen is checked again after a bomb.
    static constexpr float kReInitDelay = 1;
    // Enemies of an ended wave that may still be on screen when the next wave starts.
    static constexpr int kEnemiesLeftForNextWave = 2;
    // Seconds after a ground unit registers before its side is warned of.
    static constexpr float kGroundWarningDelay = 0.5f;

    Ref<LevelUtility> levelUtility;
    Prefab wavePrefab;
    // Registries, in registration order. Members may have been destroyed without leaving (a scene torn
    // down): read them through the Live… helpers, which drop such entries.
    Ref<EnemyItemDropperController> enemyDropper;
    std::vector<Ref<NormalEnemyController>> normalEnemyControllers;
    std::vector<Ref<BossController>> bossControllers;
    std::vector<Ref<EnemyBulletController>> enemyBulletControllers;
    std::vector<Ref<BaseItemController>> itemControllers;
    Ref<NormalEnemyController> currentGround;
    LevelJson levelData;
    Ref<WaveController> currentWave;
    bool isLevelLengthReached = false;
    Ref<Countdown> levelLengthCountdown;
    int waveId = -1;
    float dropperTime = 0;
    State state = State::STARTING;

    // Parent of spawned enemies, bosses and droppers: the game controller's enemiesParent.
    Transform* enemyParent() const;
    // True for the survival level: its waves are twice as long and send 2 x qty - 1 per group.
    virtual bool IsSurvival() const { return false; }
    // True once the level has started to end (DestroyLevel ran): nothing new may spawn under it.
    bool isEnding() const { return ending_; }

    // Called by the game controller right after cloning the level.
    void ManualStart();
    // Called by the game controller when the player quits from the pause screen.
    void ForceQuit_GameController();

    // Calls from the tank.
    virtual void PlayerAction_FromPlayerController();
    virtual void PlayerDie_FromPlayerController();
    virtual void PlayerHasLive_FromPlayerController();
    virtual void PlayerHasNoLive_FromPlayerController();
    virtual void PlayerUseBomb_FromPlayerController();

    // Calls from the current wave and its dropper timer.
    void DoSpawnEnemy(const Prefab& enemyTemplate);
    void CurrentWaveEnded_WaveController();
    void DoSpawnDropper(const Prefab& dropperTemplate, const Prefab& itemTemplate);

    // Calls from bosses.
    void BossMovedIn_FromBossController();
    void BossDying_BossDieExecutor();
    void BossExplodeComplete_BossDieExecutor();

    // Calls from enemies and list components.
    void EnemyKilled();
    void GroundUnitSpawned();

    // Registry helpers for the list components. Add ignores a member already listed; Remove answers
    // whether the member was listed.
    void AddNormalEnemy(NormalEnemyController* enemy);
    bool RemoveNormalEnemy(NormalEnemyController* enemy);
    void AddBoss(BossController* boss);
    bool RemoveBoss(BossController* boss);
    void AddEnemyBullet(EnemyBulletController* bullet);
    bool RemoveEnemyBullet(EnemyBulletController* bullet);
    void AddItem(BaseItemController* item);
    bool RemoveItem(BaseItemController* item);

    // Live members (entries of destroyed objects are dropped first).
    int LiveNormalEnemyCount();
    int LiveBossCount();
    int LiveEnemyBulletCount();
    int LiveItemCount();

    void Update() override;

protected:
    virtual void ManualStart_Custom();
    virtual void SetMapReached();
    virtual void ConfigNewWaveId();

    void LevelLengthReached();
    void TryReInitWave();
    void InitWave();
    void CheckAfterBomb();
    void SpawnBoss_WarningAndSlowMap();
    void DoSpawnBoss(const Prefab& bossTemplate);
    void SlowMapDown(float time);
    void GameOverSequence();
    void GoToFinishThisLevel();
    void FinishThisLevel();
    void ClearLevel();
    void DestroyLevel();
    void OnGameOver();

private:
    void SetState(State s) { state = s; }
    // Fills the pools to the sizes in the level data, so that play clones nothing, and starts measuring
    // what the level has alive at once.
    void WarmPools();
    void OutOfControl() const;
    void DestroyCurrentWave();
    void RunAwayAll();
    // A one-shot timer on the level for a restart or a check after a bomb; replaces the pending one.
    void SchedulePending(float seconds, void (LevelController::*step)());
    void CancelPending();
    void StopBossesAndBullets();
    void StartGameOver();
    bool BossInEntry() const {
        return state == State::WARNING_BOSS_AND_SLOW_MAP || state == State::BOSS_COMING_IN;
    }

    bool ending_ = false;
    // The tank died while the boss was coming in; its life is being requested.
    bool deathDuringBossEntry_ = false;
    // ...and the answer was that no life is left: the game over follows once the boss is in place.
    bool noLiveDuringBossEntry_ = false;
    Ref<Countdown> pending_;
    // Gives each normal enemy sent the level's fire rate and bullet speed.
    EnemyAttackTuning attackTuning_;
};
