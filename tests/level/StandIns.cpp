#include "level/StandIns.h"

#include <cmath>

#include "components/DestroyExecutor.h"
#include "core/GameController.h"
#include "core/PlayZone.h"
#include "data/BossesJson.h"
#include "level/InstantiateTypeSingle.h"
#include "level/Instantiator.h"
#include "level/LevelController.h"
#include "level/WaveInstantiator.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "pool/PoolManager.h"
#include "pool/PoolReuse.h"
#include "toolkit/Countdowns.h"

namespace standin {
namespace {
const char* kEnemyNames[] = {"Enemy-Fighter", "Enemy-Helicopter", "Enemy-Strafer", "Enemy-Cruise-Missile",
                             "Enemy-Bomber",  "Enemy-Jet-Shield", "Enemy-Blimp",   "Enemy-Big-Missile"};
const char* kGroundNames[] = {"Enemy-Tank", "Enemy-Dozer"};

// Top edge of the play zone, or 10 without a game. Other code here uses -Top() and -Right() as the
// opposite edges, so the zone must be centred on the origin.
float Top() {
    return GameController::Current() ? BaseGameController::instance->playZone.top : 10.f;
}
float Right() {
    return GameController::Current() ? BaseGameController::instance->playZone.right : 5.625f;
}

LevelController* Level() {
    GameController* gc = GameController::Current();
    return gc ? gc->levelController.get() : nullptr;
}

// Seconds a big missile rises before it turns to fall.
constexpr float kRiseTime = 1;

// The boss's final die step: the boss is gone.
class BossDie : public BaseExecutor {
public:
    void Execute() override {
        if (!gameObject->isDestroying()) gameObject->scene()->Destroy(gameObject);
    }
};
}  // namespace

namespace {
// Wires one pooled enemy. Kill and the out-of-zone executor end in the same destroy system, so
// both ways out take the unit off the level's list and back to the pool. The lambda may hold a
// bare pointer because the enemy sits on the same object as the executor.
void BuildEnemy(GameObject& root, const std::string& name, bool ground) {
    auto* reuse = root.AddComponent<PoolReuse>();
    auto* enemy = root.AddComponent<Enemy>();
    auto* list = root.AddComponent<EnemyList>();
    auto* destroy = root.AddComponent<DestroySystem>();
    auto* outZone = root.AddComponent<DestroyExecutor>();
    list->enemy = enemy;
    destroy->poolDestroy = true;
    destroy->listSystem = list;
    outZone->destroySystem = destroy;
    enemy->listSystem = list;
    enemy->destroySystem = destroy;
    enemy->outZoneDestroy = outZone;
    auto* bomb = root.AddComponent<Call>();
    bomb->run = [enemy] { enemy->TakeBomb(); };
    enemy->useBombExecutor = bomb;
    enemy->isGround = ground;
    enemy->bigMissile = name == LevelController::kBigMissileName;
    reuse->defaultDestroySystem = destroy;
    reuse->customReuseScripts = {enemy};
}
}  // namespace

void RegisterEnemy(const std::string& name, bool ground) {
    Templates::Register(name, [ground, name](GameObject& root) { BuildEnemy(root, name, ground); });
}

void RegisterGunner(const std::string& name, float rate) {
    Templates::Register(name, [name, rate](GameObject& root) {
        // Must come first: it adds the Enemy that receives the gun at the end.
        BuildEnemy(root, name, false);
        auto* spawner = root.AddComponent<SpawnerController>();
        auto* sequence = root.AddComponent<WaveInstantiator>();
        auto* pattern = root.AddComponent<InstantiateTypeSingle>();
        auto* instantiator = root.AddComponent<Instantiator>();
        instantiator->prefab = Templates::Find(kBulletName);
        if (GameController* gc = GameController::Current())
            instantiator->parentTransform = gc->enemyBulletsParent;
        pattern->instantiator = instantiator;
        pattern->_customAngle = true;
        pattern->customAngle._float = -90;
        sequence->instantiateType = pattern;
        spawner->waveInstantiator = sequence;
        spawner->spawningRate = rate;
        // Waits spread by a quarter of the rate to either side: a rate of 2 gives 1.5 to 2.5
        // seconds.
        spawner->randomInterval = rate / 4;
        root.GetComponent<Enemy>()->gun = spawner;
    });
}

void RegisterAll() {
    for (const char* n : kEnemyNames) RegisterEnemy(n, false);
    for (const char* n : kGroundNames) RegisterEnemy(n, true);
    // The dropper has no pool or destroy system, so Dropper::Kill and Update take it off the level
    // and destroy it themselves.
    Templates::Register(kDropperName, [](GameObject& root) {
        auto* d = root.AddComponent<Dropper>();
        auto* list = root.AddComponent<EnemyList>();
        list->enemy = d;
        d->listSystem = list;
    });
    for (const BossesJson::KindInfo& kind : BossesJson::kKinds)
        Templates::Register(kind.templateName, [](GameObject& root) { root.AddComponent<Boss>(); });
    Templates::Register(kBulletName, [](GameObject& root) {
        auto* reuse = root.AddComponent<PoolReuse>();
        auto* bullet = root.AddComponent<Bullet>();
        auto* list = root.AddComponent<BulletList>();
        auto* destroy = root.AddComponent<DestroySystem>();
        list->bullet = bullet;
        destroy->poolDestroy = true;
        destroy->listSystem = list;
        bullet->destroySystem = destroy;
        auto* die = root.AddComponent<DestroyExecutor>();
        die->destroySystem = destroy;
        bullet->destroyExecutor = die;
        auto* stop = root.AddComponent<Call>();
        stop->run = [bullet] { bullet->chasing = false; };
        bullet->stopChasingPlayerExecutor = stop;
        auto* bomb = root.AddComponent<Call>();
        bomb->run = [bullet] { bullet->Die(); };
        bullet->useBombExecutor = bomb;
        reuse->defaultDestroySystem = destroy;
        reuse->customReuseScripts = {bullet};
    });
    Templates::Register(kItemName, [](GameObject& root) { root.AddComponent<Item>(); });
}

// ---- Enemies ----

void EnemyList::AddList() {
    LevelController* level = Level();
    if (!level || !enemy) return;
    // The level holds a dropper in its own slot, so this returns before it can join the normal
    // enemies.
    if (auto* dropper = dynamic_cast<EnemyItemDropperController*>(enemy)) {
        level->enemyDropper = dropper;
        return;
    }
    level->AddNormalEnemy(enemy);
    if (enemy->isGround) {
        level->currentGround = enemy;
        level->GroundUnitSpawned();
    }
}

bool EnemyList::TryRemoveList() {
    LevelController* level = Level();
    if (!level) return false;
    if (auto* dropper = dynamic_cast<EnemyItemDropperController*>(enemy)) {
        // Clears the slot only while it holds this dropper, so that a late removal does not drop a
        // newer one.
        bool listed = level->enemyDropper.get() == dropper;
        if (listed) level->enemyDropper.reset();
        return listed;
    }
    return level->RemoveNormalEnemy(enemy);
}

void Enemy::ManualStart_Attributes() {
    fromLeft = Random::value() < 0.5f;
    if (isGround) {
        float side = fromLeft ? -1.f : 1.f;
        transform->SetPosition({side * (Right() + 1), -Top() + 2, 0});
    } else {
        // Big missiles keep the x they were spawned at; the others enter at a random x.
        float x = bigMissile ? transform->position().x : Random::Range(-Right() + 1, Right() - 1);
        transform->SetPosition({x, Top() + 0.5f, 0});
    }
    // Update does not read showState: a big missile moves down from the start, and only the flag
    // waits for kRiseTime.
    showState = !bigMissile;
    // A restart and not a plain Activate, so that a gun from the pool begins its wait anew instead
    // of finishing its last one.
    if (gun) gun->ActivateRestart();
    if (bigMissile)
        Countdowns::Function(
            this, [this] { showState = true; }, kRiseTime);
}

void Enemy::Kill() {
    // A kill is reported once, because a destroyed enemy is no longer alive. An enemy that flies
    // off goes through outZoneDestroy in Update and is not reported as killed.
    if (!alive()) return;
    if (LevelController* level = Level()) level->EnemyKilled();
    destroySystem->DoDestroy();
}

void Enemy::Update() {
    if (!alive()) return;
    Vector3 p = transform->position();
    float dt = Time::deltaTime();
    if (running) {
        p.y += kRunAwaySpeed * dt;
    } else if (isGround) {
        p.x += (fromLeft ? 1.f : -1.f) * speed * dt;
    } else {
        p.y -= speed * dt;
    }
    transform->SetPosition(p);
    // The limits lie beyond the entry points, or a new unit would be removed at once. With Top()
    // 10 and Right() 5.625, flyers enter at y 10.5 and leave below -11 or above 12; ground units
    // enter at x 6.625 to either side and leave past 7.625.
    bool gone = p.y < -Top() - 1 || p.y > Top() + 2 || std::fabs(p.x) > Right() + 2;
    if (gone && outZoneDestroy) outZoneDestroy->Execute();
}

// ---- Dropper and item ----

void Dropper::ManualStart_Attributes() {
    transform->SetPosition({-Right() - 1, Top() - 2, 0});
}

void Dropper::Kill() {
    LevelController* level = Level();
    // No item once the level is ending. A non-null Level() also means that there is a game, so
    // Current() needs no check below.
    if (itemPrefab && level && !level->isEnding()) {
        GameObject* g =
            Instantiate(itemPrefab, transform->position(), 0, GameController::Current()->fxParent);
        if (auto* i = g ? g->GetComponent<Item>() : nullptr) level->AddItem(i);
    }
    if (listSystem) listSystem->RemoveList();
    gameObject->scene()->Destroy(gameObject);
}

void Dropper::Update() {
    Vector3 p = transform->position();
    p.x += kEnemySpeed * Time::deltaTime();
    if (running) p.y += kRunAwaySpeed * Time::deltaTime();
    transform->SetPosition(p);
    if (p.x > Right() + 2 || p.y > Top() + 2) {
        if (listSystem) listSystem->RemoveList();
        gameObject->scene()->Destroy(gameObject);
    }
}

// Covers a dropper destroyed by other means than Kill or flying off; those go through RemoveList
// first.
void Dropper::OnDestroy() {
    if (LevelController* level = Level(); level && level->enemyDropper.get() == this)
        level->enemyDropper.reset();
}

void Item::Update() {
    Vector3 p = transform->position();
    p.y -= kEnemySpeed * Time::deltaTime();
    transform->SetPosition(p);
    if (p.y < -Top() - 1) Die();
}

Prefab ItemManager::FindItemPrefab() {
    ++asks;
    return available ? Templates::Find(kItemName) : Prefab();
}

// ---- Bullets ----

void Bullet::ManualReuse() {
    chasing = true;
    // BulletList has no AddList of its own, so a bullet joins the level here, each time it is
    // reused.
    if (LevelController* level = Level()) level->AddEnemyBullet(this);
}

bool BulletList::TryRemoveList() {
    LevelController* level = Level();
    return level && level->RemoveEnemyBullet(bullet);
}

void Bullet::Die() {
    if (destroySystem && !destroySystem->isDestroyed) destroySystem->DoDestroy();
}

void Bullet::Update() {
    if (!destroySystem || destroySystem->isDestroyed) return;
    Vector3 p = transform->position();
    p.y -= kBulletSpeed * Time::deltaTime();
    transform->SetPosition(p);
    if (p.y < -Top() - 1) Die();
}

Bullet* FireBullet(Vector3 position) {
    GameController* gc = GameController::Current();
    GameObject* g = PoolManager::PoolInstantiate(Templates::Find(kBulletName), position,
                                                 gc ? gc->enemyBulletsParent : nullptr);
    return g ? g->GetComponent<Bullet>() : nullptr;
}

// ---- Boss ----

void Boss::ManualStart_Attributes() {
    LevelController* level = Level();
    if (level) level->AddBoss(this);
    transform->SetPosition({0, Top() + 3, 0});
    // Moves from y 13 down to 6 with a top of 10. The level is told of the arrival only when the
    // move completes, and the boss starts shooting just before that.
    Countdowns::Move(transform, {0, Top() - 4, 0}, kBossMoveInTime)->SetCompleteFunction([this] {
        shooting = true;
        if (LevelController* l = Level()) l->BossMovedIn_FromBossController();
    });
    if (!basicDieExecutor) basicDieExecutor = gameObject->AddComponent<standin::BossDie>();
}

void Boss::Kill() {
    // Kill may be called again during the explosion; without this the level would hear of two
    // deaths.
    if (dying) return;
    dying = true;
    shooting = false;
    if (LevelController* level = Level()) level->BossDying_BossDieExecutor();
    Countdowns::Function(
        this,
        [this] {
            // Reported before the destruction, whose OnDestroy takes the boss off the level's
            // list.
            if (LevelController* level = Level()) level->BossExplodeComplete_BossDieExecutor();
            gameObject->scene()->Destroy(gameObject);
        },
        kBossExplodeTime);
}

void Boss::OnDestroy() {
    if (LevelController* level = Level()) level->RemoveBoss(this);
}

// ---- Tank ----

void Tank::Die() {
    if (playerState != PlayerState::ACTION) return;
    playerState = PlayerState::DIE;
    lives -= 1;
    ++deaths;
    if (LevelController* level = Level()) level->PlayerDie_FromPlayerController();
}

void Tank::TryNewLive_FromLevelController() {
    ++newLiveRequests;
    LevelController* level = Level();
    // No wait if the wave is already cleared; otherwise 2 seconds, and in both cases 1 more of
    // preparing before the tank acts again.
    float wait = level && level->state == LevelController::State::WAVE_CLEARED ? 0.f : kNewLiveTime;
    Countdowns::Function(
        this,
        [this] {
            LevelController* l = Level();
            if (!l || !GameController::Current()->IsInGame()) return;
            // Die has already taken the life, so in a mission the third death arrives here with 0.
            if (lives <= 0) {
                playerState = PlayerState::NO_LIVE_LEFT;
                l->PlayerHasNoLive_FromPlayerController();
                return;
            }
            l->PlayerHasLive_FromPlayerController();
            playerState = PlayerState::PREPARING;
            Countdowns::Function(
                this,
                [this] {
                    playerState = PlayerState::ACTION;
                    if (LevelController* lv = Level()) lv->PlayerAction_FromPlayerController();
                },
                kPrepareTime);
        },
        wait);
}

void Tank::Update() {
    // Runs once when the state changes to INGAME_STARTING, as seen_ holds the state of the
    // previous frame; otherwise each frame would reset the lives and start another countdown.
    if (playerState == PlayerState::INGAME_STARTING && seen_ != PlayerState::INGAME_STARTING) {
        GameController* gc = GameController::Current();
        lives = gc && gc->mode == GameController::Mode::SURVIVAL ? 1 : 3;
        Countdowns::Function(
            this,
            [this] {
                if (playerState != PlayerState::INGAME_STARTING) return;
                playerState = PlayerState::ACTION;
                if (LevelController* l = Level()) l->PlayerAction_FromPlayerController();
            },
            kTankEnterTime);
    }
    seen_ = playerState;
}

}  // namespace standin
