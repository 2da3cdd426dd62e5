#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bosses/BossController.h"
#include "components/DestroySystem.h"
#include "components/ListSystem.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyItemDropperController.h"
#include "enemies/EnemyNormalBigMissileController.h"
#include "items/BaseItemController.h"
#include "items/ItemManagerController.h"
#include "level/SpawnerController.h"
#include "player/PlayerController.h"
#include "ui/InGameScreenController.h"

// Stand-ins for the enemies, bosses, tank and HUD, so that whole levels run headless: enemies fly in
// from the top (ground units drive across), can be killed on command, run away when the tank dies and
// leave the screen; bosses move in, can be killed and explode; the tank drives in, dies on command and
// asks for its lives the way the real one does.
namespace standin {

// Units per second.
constexpr float kEnemySpeed = 3;
constexpr float kRunAwaySpeed = 12;
constexpr float kBulletSpeed = 6;
// Seconds.
constexpr float kTankEnterTime = 0.5f;
constexpr float kNewLiveTime = 2;
constexpr float kPrepareTime = 1;
constexpr float kBossMoveInTime = 1;
constexpr float kBossExplodeTime = 1;
constexpr const char* kBulletName = "StandIn-Bullet";
constexpr const char* kItemName = "StandIn-Item";
constexpr const char* kDropperName = "Enemy-Item-Dropper";

// Registers a stand-in template for every enemy of the enemy data file, every boss kind, the bullet and
// the item. Ground units: "Enemy-Tank" and "Enemy-Dozer".
void RegisterAll();
// Registers one stand-in enemy template.
void RegisterEnemy(const std::string& name, bool ground);
// Registers a stand-in enemy with a gun firing one stand-in bullet straight down every `rate` seconds.
void RegisterGunner(const std::string& name, float rate);

// Runs `run` when executed.
class Call : public BaseExecutor {
public:
    std::function<void()> run;
    void Execute() override {
        if (run) run();
    }
};

class EnemyList : public ListSystem {
public:
    NormalEnemyController* enemy = nullptr;
    void AddList() override;
    bool TryRemoveList() override;
};

class Enemy : public EnemyNormalBigMissileController {
public:
    Ref<DestroySystem> destroySystem;
    // Optional gun: started with the enemy, stopped when it runs away.
    Ref<SpawnerController> gun;
    // Units per second along its way.
    float speed = kEnemySpeed;
    bool bigMissile = false;
    bool fromLeft = false;
    bool running = false;
    bool bombed = false;
    // Survives the player's bomb (an enemy without a bomb executor).
    bool bombProof = false;

    // Destroyed by the player: counted as a kill, back to the pool.
    void Kill();
    bool alive() const {
        return destroySystem && !destroySystem->isDestroyed && gameObject->activeInHierarchy();
    }

    void ManualStart_Attributes() override;
    void RunAway_FromLevelController() override {
        running = true;
        if (gun) gun->Deactivate();
    }
    // The bomb executor's work.
    void TakeBomb() {
        bombed = true;
        if (!bombProof) Kill();
    }
    void ManualReuse() override {
        running = false;
        bombed = false;
        bombProof = false;
        speed = kEnemySpeed;
    }
    void Update() override;
};

class Dropper : public EnemyItemDropperController {
public:
    bool running = false;
    void ManualStart_Attributes() override;
    void RunAway_FromLevelController() override { running = true; }
    // Destroyed by the player: drops its item (under a live level only).
    void Kill();
    void Update() override;
    void OnDestroy() override;
};

class Bullet : public EnemyBulletController {
public:
    Ref<DestroySystem> destroySystem;
    bool chasing = true;
    void ManualReuse() override;
    void Die();
    void Update() override;
};

class BulletList : public ListSystem {
public:
    Bullet* bullet = nullptr;
    bool TryRemoveList() override;
};

class Item : public BaseItemController {
public:
    void Update() override;
};

class Boss : public BossController {
public:
    bool shooting = false;
    bool dying = false;
    int bombHits = 0;
    void ManualStart_Attributes() override;
    void TryActivateSpawnBullet_FromLevelController() override {
        if (!dying) shooting = true;
    }
    void DeactivateSpawnBullet() override { shooting = false; }
    void PlayerUseBomb_FromLevelController() override { ++bombHits; }
    // Starts the death: the level hears of the dying boss now and of the finished explosion later.
    void Kill();
    void OnDestroy() override;
};

// A tank that drives in, acts, dies on command and takes its next life like the real one.
class Tank : public PlayerController {
public:
    int deaths = 0;
    int newLiveRequests = 0;
    void Die();
    void TryNewLive_FromLevelController() override;
    void Update() override;

private:
    PlayerState seen_ = PlayerState::OUTGAME;
};

// Records what the level shows on the HUD.
class Hud : public InGameScreenController {
public:
    std::vector<std::string> announces;
    std::vector<bool> groundWarnings;  // true: left
    float mapPercent = -1;
    int warningSounds = 0, bossWarnings = 0, bossBarsShown = 0, bossBarsHidden = 0, gameOverTexts = 0;
    void ShowAnnounce(const std::string& text) override { announces.push_back(text); }
    void UpdateMapPercent(float p) override { mapPercent = p; }
    void PlayWarningSound() override { ++warningSounds; }
    void ShowBossWarning() override { ++bossWarnings; }
    void ShowBossHealthBar() override { ++bossBarsShown; }
    void HideBossHealthBar() override { ++bossBarsHidden; }
    void ShowGameOverTextAndDisableButtons() override { ++gameOverTexts; }
    void WarningGroundUnit(bool left) override { groundWarnings.push_back(left); }
};

// An item manager that always has the stand-in item to give.
class ItemManager : public ItemManagerController {
public:
    bool available = true;
    int asks = 0;
    Prefab FindItemPrefab() override;
};

// Takes a stand-in bullet from the pool at `position`, falling.
Bullet* FireBullet(Vector3 position);

}  // namespace standin
