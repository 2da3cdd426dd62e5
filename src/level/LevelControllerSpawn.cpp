#include "level/HudView.h"
#include "level/LevelController.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "audio/MyAudio.h"
#include "backgrounds/BackgroundsController.h"
#include "bosses/BossController.h"
#include "core/GameController.h"
#include "core/PlayZone.h"
#include "data/GameStatsController.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyItemDropperController.h"
#include "items/BaseItemController.h"
#include "level/PrefabList.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "pool/PoolManager.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"

// Spawning, the registries and the boss's arrival.

namespace {
// The five big missiles of one spawn, in spawn order: the middle, then two to the left, then two to the
// right, as steps of the spacing.
constexpr float kBigMissileSteps[] = {0, -1, -2, 1, 2};
// Their spacing, unless the screen is too narrow for it.
constexpr float kBigMissileSpacing = 3;

// Registering twice changes nothing: a member already listed, by SameTarget, keeps its place, and
// null is ignored.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* member) {
    if (!member) return;
    Ref<T> key(member);
    for (const Ref<T>& r : list)
        if (r.SameTarget(key)) return;
    list.push_back(key);
}

// Takes out one entry at most, which is enough because AddOnce does not list a member twice. Null
// or an unlisted member answers false.
template <class T>
bool RemoveFrom(std::vector<Ref<T>>& list, T* member) {
    Ref<T> key(member);
    auto it = std::find_if(list.begin(), list.end(), [&key](const Ref<T>& r) { return r.SameTarget(key); });
    if (!member || it == list.end()) return false;
    list.erase(it);
    return true;
}

// Drops the entries of destroyed objects (in place, order kept) and answers how many are left.
template <class T>
int Live(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
    return int(list.size());
}

void StartEnemy(GameObject* g, EnemyAttackTuning& tuning, const LevelJson& level) {
    if (!g) return;
    tuning.Apply(*g, level);  // before its start, which may wind up its guns' first waits
    if (EnemyController* enemy = g->GetComponent<EnemyController>())
        enemy->ManualStart();
    else
        Log::Line("Can't find EnemyController in " + g->name);
}
}  // namespace

void LevelController::AddNormalEnemy(NormalEnemyController* e) {
    AddOnce(normalEnemyControllers, e);
}
bool LevelController::RemoveNormalEnemy(NormalEnemyController* e) {
    if (currentGround.get() == e) currentGround.reset();
    return RemoveFrom(normalEnemyControllers, e);
}
void LevelController::AddBoss(BossController* b) {
    AddOnce(bossControllers, b);
}
bool LevelController::RemoveBoss(BossController* b) {
    return RemoveFrom(bossControllers, b);
}
void LevelController::AddEnemyBullet(EnemyBulletController* b) {
    AddOnce(enemyBulletControllers, b);
}
bool LevelController::RemoveEnemyBullet(EnemyBulletController* b) {
    return RemoveFrom(enemyBulletControllers, b);
}
void LevelController::AddItem(BaseItemController* i) {
    if (ending_) return;
    AddOnce(itemControllers, i);
}
bool LevelController::RemoveItem(BaseItemController* i) {
    return RemoveFrom(itemControllers, i);
}

int LevelController::LiveNormalEnemyCount() {
    return Live(normalEnemyControllers);
}
int LevelController::LiveBossCount() {
    return Live(bossControllers);
}
int LevelController::LiveEnemyBulletCount() {
    return Live(enemyBulletControllers);
}
int LevelController::LiveItemCount() {
    return Live(itemControllers);
}

void LevelController::DoSpawnEnemy(const Prefab& enemyTemplate) {
    if (ending_) return;
    if (!enemyTemplate) {
        Log::Line("Can't find prefab: (empty enemy template)");
        return;
    }
    auto* model = enemyTemplate.GetComponent<NormalEnemyController>();
    if (model && model->isGround && currentGround) return;  // one ground unit at a time
    GameStatsController* stats = GameStatsController::Instance();
    GameObject* proto = enemyTemplate.prototype();
    Vector3 at = proto ? proto->transform->position() : Vector3{};
    if (enemyTemplate.name() == kBigMissileName) {
        if (MyAudio* audio = MyAudio::instance; audio && audio->bigMissile) audio->bigMissile->Play();
        // At the template's height, spread so that the outer two keep their whole hull (the kind's
        // margin) inside the screen: each can be shot, so all five count as spawned.
        float margin = model ? model->x : 0;
        float spacing =
            std::clamp((BaseGameController::instance->playZone.right - margin) / 2, 0.f, kBigMissileSpacing);
        for (float step : kBigMissileSteps)
            StartEnemy(PoolManager::PoolInstantiate(enemyTemplate, Vector3{step * spacing, at.y, at.z},
                                                    enemyParent()),
                       attackTuning_, levelData);
        // All five count, as their kills do, so the kill percentage stays within 100.
        if (stats) stats->lastLevelData.enemiesSpawned += int(std::size(kBigMissileSteps));
        return;
    }
    StartEnemy(PoolManager::PoolInstantiate(enemyTemplate, at, enemyParent()), attackTuning_, levelData);
    if (stats) stats->lastLevelData.enemiesSpawned += 1;
}

void LevelController::DoSpawnBoss(const Prefab& bossTemplate) {
    // The level's start parked the boss in its pool (the level data's pool sizes), so it comes in without
    // being built in play.
    GameObject* g = bossTemplate ? PoolManager::PoolInstantiate(bossTemplate, enemyParent()) : nullptr;
    if (!g) return;
    EnemyController* enemy = g->GetComponent<EnemyController>();
    if (!enemy)
        if (auto* finder = g->GetComponent<EnemyControllerFinder>()) enemy = finder->enemyController.get();
    if (enemy)
        enemy->ManualStart();
    else
        Log::Line("Can't find EnemyController in " + g->name);
    if (GameStatsController* stats = GameStatsController::Instance())
        stats->lastLevelData.enemiesSpawned += 1;
}

void LevelController::DoSpawnDropper(const Prefab& dropperTemplate, const Prefab& itemTemplate) {
    if (ending_) return;
    GameObject* g = dropperTemplate ? PoolManager::PoolInstantiate(dropperTemplate, enemyParent()) : nullptr;
    if (!g) {
        Log::Line("Can't find prefab: (empty dropper template)");
        return;
    }
    auto* dropper = g->GetComponent<EnemyItemDropperController>();
    if (!dropper) {
        Log::Line("Can't find EnemyItemDropperController in " + g->name);
        return;
    }
    dropper->ManualStart();
    dropper->ManualStart_CustomAttributes(itemTemplate);
    // Shooting it down counts as a kill, so its spawn counts too (the kill percentage stays within 100).
    if (GameStatsController* stats = GameStatsController::Instance())
        stats->lastLevelData.enemiesSpawned += 1;
}

void LevelController::EnemyKilled() {
    if (GameStatsController* stats = GameStatsController::Instance())
        stats->lastLevelData.enemiesDestroyed += 1;
}

void LevelController::GroundUnitSpawned() {
    // The unit is taken now: half a second later it may be gone, and then its reference reads as none,
    // also when the pool has handed its object out again as a newer unit (which warns for itself).
    Ref<NormalEnemyController> unit = currentGround;
    Countdowns::Function(
        this,
        [unit] {
            NormalEnemyController* u = unit.get();
            if (!u || !u->gameObject->activeInHierarchy()) return;
            if (HudView* screen = HudView::current)
                screen->WarningGroundUnit(u->transform->position().x <= 0);
        },
        kGroundWarningDelay);
}

void LevelController::SlowMapDown(float time) {
    GameController* gc = GameController::Current();
    BackgroundsController* bg = gc ? gc->backgroundController : nullptr;
    if (!bg) return;
    Ref<BackgroundsController> target = bg;
    Countdowns::Float(
        this,
        [target](float speed) {
            if (BackgroundsController* b = target.get()) b->SetSpeed(speed);
        },
        bg->speed, 0, time)
        ->SetEasing(Easing::EasingType::_0_Linear);
}

void LevelController::SpawnBoss_WarningAndSlowMap() {
    SetState(State::WARNING_BOSS_AND_SLOW_MAP);
    if (AudioManager* audio = AudioManager::instance) audio->StopMusic();
    if (HudView* screen = HudView::current) screen->PlayWarningSound();
    GameController* gc = GameController::Current();
    float warningTime = gc ? gc->warningTime : 0;
    Countdowns::Function(
        this,
        [this, warningTime] {
            SlowMapDown(warningTime);
            if (HudView* screen = HudView::current) screen->ShowBossWarning();
            Countdowns::Function(
                this,
                [this] {
                    GameController* game = GameController::Current();
                    Prefab boss =
                        game && game->bossPrefabs ? game->bossPrefabs->GetPrefab(levelData.boss) : Prefab();
                    if (!boss) {
                        // Missions whose boss does not exist are refused before they start; should one get
                        // here, end it rather than wait for a boss that cannot come.
                        Log::Line("No boss template \"" + levelData.boss +
                                  "\": the level ends without its boss");
                        SetState(State::BOSS_DYING);
                        BossExplodeComplete_BossDieExecutor();
                        return;
                    }
                    if (AudioManager* audio = AudioManager::instance)
                        if (MyAudio* tracks = MyAudio::instance) audio->PlayMusic(tracks->boss.get());
                    SetState(State::BOSS_COMING_IN);
                    DoSpawnBoss(boss);
                    if (HudView* screen = HudView::current) screen->ShowBossHealthBar();
                },
                warningTime);
        },
        kBossWarningDelay);
}

void LevelController::BossMovedIn_FromBossController() {
    if (!BossInEntry()) {
        OutOfControl();
        return;
    }
    // No death, or a life already granted, starts the normal fight. A death with the answer still
    // open starts the player-dead form, which PlayerHasLive or PlayerHasNoLive resolves later. A
    // death with no life left goes on to the game over below.
    if (!deathDuringBossEntry_ && !noLiveDuringBossEntry_) {
        SetState(State::BOSS_SPAWNED);
        return;
    }
    // The tank died while the boss came in: the fight starts with the tank dead.
    deathDuringBossEntry_ = false;
    SetState(State::BOSS_SPAWNED_PLAYER_DIE);
    // Repeated because the stop made at the tank's death could not reach a boss or bullet
    // registered after it.
    StopBossesAndBullets();
    if (noLiveDuringBossEntry_) {
        noLiveDuringBossEntry_ = false;
        StartGameOver();
    }
}
