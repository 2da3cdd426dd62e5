/*
 * Carries a boss from its arrival to its final explosion. ManualStart_Attributes leaves it
 * unhittable until a move-in timer or a family's own tween calls MoveInPositionReady, which
 * switches on colliders and guns. Damage then goes to the TakeDamageSystem of the boss or of a
 * part, and BossDieExecutor leads into BossDie, whose countdowns run the small explosions and end
 * in BossExplodeComplete. Shared flags steer the rest: isReady and isBossDieExecuted gate target
 * choice, while isBossDieExecuted and bombPaused_ decide whether held guns may return. Executor,
 * spawner and collider slots are tested before use, so a boss without one skips that step.
 */
#include "bosses/BossController.h"

#include "audio/AudioManager.h"
#include "audio/Sound.h"
#include "components/ValueComponents.h"
#include "core/GameController.h"
#include "enemies/NormalEnemyParts.h"
#include "level/HudView.h"
#include "level/LevelController.h"
#include "level/SpawnerController.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "pool/PoolManager.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"

void BossController::ManualStart_Attributes() {
    isReady = false;
    // Runs before maxHealthExecutor, because that one reads the healths this step may write; in
    // the other order the health bar's maximum would come from the old values.
    if (BossJsonConfigExecutor* config = jsonConfigExecutor.get()) config->Execute();
    if (BaseExecutor* e = maxHealthExecutor.get()) e->Execute();
    DeactivateCollider();
    // Comes last so that a family's start step, such as one that begins a move-in tween, finds the
    // healths set and the colliders already off.
    if (BaseExecutor* e = extraStartExecutor.get()) e->Execute();
}

void BossController::MoveInPositionReady() {
    ActivateCollider();
    ActivateSpawnBullet();
    if (LevelController* level = LevelController::Current()) level->BossMovedIn_FromBossController();
    if (BaseExecutor* e = extraMoveInExecutor.get()) e->Execute();
    // Set only at the end, so whatever the level call or the family's step runs still sees a boss
    // that is not ready, and FindDifferentCanDamageTransform returns none until then.
    isReady = true;
}

void BossController::ActivateSpawnBullet() {
    if (BaseExecutor* e = extraActivateSpawn.get()) e->Execute();
    ActivatePartSpawner();
    if (SpawnerController* s = spawner.get()) s->ActivateRestart();
}

void BossController::DeactivateSpawnBullet() {
    if (BaseExecutor* e = extraDeactivateSpawn.get()) e->Execute();
    DeactivatePartSpawner();
    if (SpawnerController* s = spawner.get()) s->Deactivate();
}

void BossController::ActivatePartSpawner() {
    // A destroyed part and a part without a gun are both passed over, so the list may hold either.
    for (const Ref<BossPartController>& part : defaultBossParts)
        if (BossPartController* p = part.get())
            if (SpawnerController* s = p->spawner.get()) s->ActivateRestart();
}

void BossController::DeactivatePartSpawner() {
    for (const Ref<BossPartController>& part : defaultBossParts)
        if (BossPartController* p = part.get())
            if (SpawnerController* s = p->spawner.get()) s->Deactivate();
}

// Both switches go through this one method, so the set of colliders turned on is the same as the
// set turned off. A new hit area has to be added here to follow the boss's state.
void BossController::SetCollidersEnabled(bool on) {
    if (BoxCollider2D* c = collider.get()) c->SetEnabled(on);
    if (BoxCollider2D* c = secondCollider.get()) c->SetEnabled(on);
    for (const Ref<BossPartController>& part : defaultBossParts)
        if (BossPartController* p = part.get())
            if (BoxCollider2D* c = p->collider.get()) c->SetEnabled(on);
}

void BossController::ActivateCollider() {
    SetCollidersEnabled(true);
}
void BossController::DeactivateCollider() {
    SetCollidersEnabled(false);
}

bool BossController::MayResumeGuns() const {
    // With no player instance the answer is false, the same as for a tank that is not in action.
    PlayerController* tank = PlayerController::instance;
    return !isBossDieExecuted && !bombPaused_ && tank &&
           tank->playerState == PlayerController::PlayerState::ACTION;
}

void BossController::TryActivateSpawnBullet() {
    if (MayResumeGuns()) ActivateSpawnBullet();
}

void BossController::PlayerUseBomb_FromLevelController() {
    DeactivateSpawnBullet();
    for (const Ref<BossPartController>& part : defaultBossParts)
        if (BossPartController* p = part.get())
            if (TakeDamageSystem* damage = p->takeDamageSystem.get()) damage->TakeDamage(kBombDamage);
    if (TakeDamageSystem* damage = takeDamageSystem.get()) damage->TakeDamage(kBombDamage);
    // Each bomb schedules its own resume; the first one to fire ends the pause and brings the guns back.
    bombPaused_ = true;
    Countdowns::Function(
        this,
        [self = Ref<BossController>(this)] {
            // The Ref reads as none once the boss is destroyed, so a late resume touches nothing.
            if (!self) return;
            self->bombPaused_ = false;
            // Goes through the check instead of switching the guns on directly: if the boss began
            // to die or the tank was lost during the pause, they stay off.
            self->TryActivateSpawnBullet();
        },
        kBombResumeTime);
}

// The beam's share for this frame (or step): a rate per second times the time it covers.
static float MegaLaserDamagePerFrame() {
    PlayerController* player = PlayerController::instance;
    // At 30 damage per second a frame of 0.02 seconds yields 0.6, and fifty such frames add up to
    // 30. Without a player the hit is worth 0.
    return player ? player->megaLaserDamage * Time::deltaTime() : 0;
}

void BossController::MegaLaserHit() {
    if (TakeDamageSystem* damage = takeDamageSystem.get()) damage->TakeDamage(MegaLaserDamagePerFrame());
}

// The beam is charged to the part's own damage system, not to the one the boss holds.
void BossPartController::MegaLaserHit() {
    if (TakeDamageSystem* damage = takeDamageSystem.get()) damage->TakeDamage(MegaLaserDamagePerFrame());
}

Transform* BossController::TryGetLightningTarget() {
    if (Transform* t = lightningTarget.get()) return t;
    return transform;
}

Vector3 BossController::SpawnExplodePosition() {
    // Needs no null test, since TryGetLightningTarget falls back to the boss's own transform.
    return TryGetLightningTarget()->position();
}

void BossController::GenerateFloatingScore() {
    if (BaseExecutor* e = floatingScoreExecutor.get()) e->Execute();
}

// Does not look at isReady, unlike FindDifferentCanDamageTransform, so it can name a target while
// the boss is still moving in.
Transform* BossController::FindCanDamageTransform() {
    if (isBossDieExecuted) return nullptr;
    if (BaseTransformGetter* getter = canDamageTransformGetter.get()) return getter->Get();
    return transform;
}

Transform* BossController::FindDifferentCanDamageTransform(Transform* _input) {
    if (!isReady || isBossDieExecuted) return nullptr;
    // A null from the getter is passed on as it is; the boss's transform is the answer only when
    // no getter is set.
    if (DifferentCanDamageTransformGetter* getter = differentCanDamageTransformGetter.get())
        return getter->ReGet(_input);
    return transform;
}

void BossController::BossDie() {
    if (isBossDieExecuted) return;
    // Heard at once. The timer below adds repeats only when the interval is above zero; otherwise
    // this is the single play.
    PlayDyeingSound();
    GameController* game = GameController::Current();
    // One repeating timer for the whole death, however often the sound itself is played.
    if (game && game->bossDyeingSoundDeltaTime > 0 && !dyeingSoundCountdown_)
        dyeingSoundCountdown_ = Countdowns::Function(
                                    this,
                                    [self = Ref<BossController>(this)] {
                                        if (self) self->PlayDyeingSound();
                                    },
                                    game->bossDyeingSoundDeltaTime)
                                    ->SetAutoRestart(true);
    DeactivateSpawnBullet();
    DeactivateCollider();
    PlayerActivator::DeactivateShoot();
    // Tells the level that dying has begun; the end is reported separately, four seconds later, by
    // BossExplodeComplete.
    if (LevelController* level = LevelController::Current()) level->BossDying_BossDieExecutor();
    Countdowns::Function(
        this,
        [self = Ref<BossController>(this)] {
            if (self) self->BossExplodeComplete();
        },
        kExplodeCompleteTime);
    GenerateFloatingScore();
    if (LevelController* level = LevelController::Current()) level->EnemyKilled();
    // From here a second BossDie returns at once, MayResumeGuns says no and both target finders
    // return none.
    isBossDieExecuted = true;
    // With a period of 0.5 seconds, about eight small explosions fit into the four seconds before
    // the final one.
    float period = game ? game->bossMiniExplodeDeltaTime : 0.01f;
    explodeCountdown = Countdowns::Function(
                           this,
                           [self = Ref<BossController>(this)] {
                               if (self) self->SpawnMiniExplosion();
                           },
                           period)
                           ->SetAutoRestart(true);
    // Runs last, so a family's override finds the flag set and explodeCountdown already created.
    BossDie_Extra();
}

void BossController::PlayDyeingSound() {
    if (GameController* game = GameController::Current())
        if (Sound* s = game->bossDyeingSound.get()) s->Play();
}

void BossController::SpawnMiniExplosion() {
    GameController* game = GameController::Current();
    if (!game || explodeColliders.empty()) return;
    // The emptiness test above has to come first, because an empty list offers no valid index to
    // draw.
    BoxCollider2D* box = explodeColliders[Random::Range(0, int(explodeColliders.size()))].get();
    // If the drawn area has been destroyed, this tick shows nothing and is not counted; the next
    // tick draws again.
    if (!box) return;
    Vector2 p = Helpers::GetRandomPosition(box);
    PoolManager::PoolInstantiate(game->miniBossExplodeFXPrefab, {p.x, p.y, 0}, game->fxParent);
    ++miniExplosions_;
}

void BossController::BossExplodeComplete() {
    if (AudioManager* audio = AudioManager::instance) audio->isMusicPlaying = false;
    if (HudView* screen = HudView::current) screen->HideBossHealthBar();
    if (BaseExecutor* e = basicDieExecutor.get()) e->Execute();
    if (LevelController* level = LevelController::Current()) level->BossExplodeComplete_BossDieExecutor();
    // Fetched after the level has been told, so a missing GameController costs only the flash, the
    // sound and the final effect, not the end of the level.
    GameController* game = GameController::Current();
    if (!game) return;
    game->Flash(kFinalFlashTime);
    if (Sound* s = game->bossDestroySound.get()) s->Play();
    Transform* at = finalExplodeTransform ? finalExplodeTransform.get() : transform;
    PoolManager::PoolInstantiate(game->finalBossExplodeFXPrefab, at->position(), game->fxParent);
}

// ---- Movement ----

void BossMovementController::Start() {
    // The callback holds the boss, not this movement. The countdown is kept after it completes so
    // that MoveInPercent can still read it.
    goToPositionCountdown = Countdowns::Function(
                                this,
                                [boss = bossController] {
                                    if (BossController* b = boss.get()) b->MoveInPositionReady();
                                },
                                goToPositionTime)
                                ->SetDestroyOnComplete(false);
    // Only logged: the movement still starts, but this timer then has no boss to make ready.
    if (!bossController) Log::Line("Can't find bossController " + Helpers::GoInfo(this));
    StartMovement();
}

float BossMovementController::MoveInPercent() const {
    Countdown* c = goToPositionCountdown.get();
    return c ? c->percent() : 1.f;
}

// ---- Small parts ----

void BossListSystem::AddList() {
    LevelController* level = LevelController::Current();
    if (level && bossController) level->AddBoss(bossController.get());
}

bool BossListSystem::TryRemoveList() {
    LevelController* level = LevelController::Current();
    // Without a level or a boss there is nothing to take off the list, so the removal counts as
    // done.
    if (!level || !bossController) return true;
    return level->RemoveBoss(bossController.get());
}

void BossDieExecutor::Execute() {
    if (BossController* boss = bossController.get()) boss->BossDie();
}

Transform* DifferentCanDamageTransformGetter::GetTransformCode(Transform* _input) {
    BossController* boss = bossController.get();
    if (!boss || !boss->isReady) return nullptr;
    // A reference, so the pruning below shortens the boss's own list and not a copy. It must
    // precede the size tests and the draw, which use the entries without testing them.
    std::vector<Ref<BossPartController>>& parts = boss->defaultBossParts;
    std::erase_if(parts, [](const Ref<BossPartController>& p) { return !p; });
    Transform* target = boss->TryGetLightningTarget();
    if (parts.size() > 1) {
        // At least two different transforms remain, so a draw other than _input comes up.
        for (;;) {
            Transform* t = Helpers::RandomElement(parts)->transform;
            if (t != _input) return t;
        }
    }
    // With one part P and lightning target T, coming from T gives P, and coming from P or anything
    // else gives T.
    if (parts.size() == 1) return _input == target ? parts[0]->transform : target;
    // With no parts left only T remains, so a weapon that comes from T gets none and its chain has
    // nowhere to go.
    return _input == target ? nullptr : target;
}
