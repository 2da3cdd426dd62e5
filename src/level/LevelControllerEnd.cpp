/*
 * Carries a level from the boss's death to its teardown. Boss events advance `state`, whose
 * `_PLAYER_DIE` variants remember that the tank was dead at the time, and a timer then leads to
 * GoToFinishThisLevel, which waits, starts the game over or announces completion. Completion, game
 * over and quitting all pass through DestroyLevel, which sets `ending_`. Each of those three
 * returns early once that flag is set, so the first to arrive decides the outcome and later ones
 * do nothing.
 */
#include "level/HudView.h"
#include "level/LevelController.h"

#include <vector>

#include "audio/AudioManager.h"
#include "audio/MyAudio.h"
#include "bosses/BossController.h"
#include "components/DestroyExecutor.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyItemDropperController.h"
#include "items/BaseItemController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "player/PlayerController.h"
#include "toolkit/Countdowns.h"

// The boss's death and the three ways a level ends: completion, game over and a quit from the pause screen.

void LevelController::BossDying_BossDieExecutor() {
    // Walks a copy, because a dying bullet may take itself off the registry through
    // RemoveEnemyBullet, and erasing from the vector being walked would invalidate the loop.
    for (Ref<EnemyBulletController> b : std::vector<Ref<EnemyBulletController>>(enemyBulletControllers))
        if (b) b->ForceDieImediately();
    if (state == State::BOSS_SPAWNED)
        SetState(State::BOSS_DYING);
    else if (state == State::BOSS_SPAWNED_PLAYER_DIE)
        SetState(State::BOSS_DYING_PLAYER_DIE);
    else
        OutOfControl();
}

void LevelController::BossExplodeComplete_BossDieExecutor() {
    if (state == State::BOSS_DYING)
        SetState(State::LEVEL_FINISHING);
    else if (state == State::BOSS_DYING_PLAYER_DIE)
        SetState(State::LEVEL_FINISHING_PLAYER_DIE);
    else
        OutOfControl();
    // The spawn code also comes here directly when no boss template is found, after setting
    // BOSS_DYING itself, so a level without its boss ends by the same timer.
    Countdowns::Function(
        this, [this] { GoToFinishThisLevel(); }, kFinishDelay);
}

void LevelController::GoToFinishThisLevel() {
    PlayerController* player = PlayerController::instance;
    GameController* gc = GameController::Current();
    // Polls every kReInitDelay until the state changes or the player runs out of lives. With no
    // player object there is nothing to wait for and the code goes on to completion.
    if (state == State::LEVEL_FINISHING_PLAYER_DIE && player &&
        player->playerState != PlayerController::PlayerState::NO_LIVE_LEFT) {
        // The tank's next life is still being decided: the ending waits for the answer.
        Countdowns::Function(
            this, [this] { GoToFinishThisLevel(); }, kReInitDelay);
        return;
    }
    // Tested whatever the state is, so having no life left turns even a beaten boss into a game
    // over.
    if (player && player->playerState == PlayerController::PlayerState::NO_LIVE_LEFT) {
        if (AudioManager* audio = AudioManager::instance) audio->StopMusic();
        Countdowns::Function(
            this, [this] { GameOverSequence(); }, gc ? gc->gameOverStopMusicTime : 0);
        return;
    }
    if (HudView* screen = HudView::current) screen->ShowAnnounceLocalized("MISSION COMPLETED");
    if (MyAudio* audio = MyAudio::instance; audio && audio->win) audio->win->Play();
    Countdowns::Function(
        this, [this] { FinishThisLevel(); }, gc ? gc->missionCompleteTime : 0);
}

void LevelController::FinishThisLevel() {
    if (ending_) return;
    // Comes first because it sets `ending_`; nothing after it uses the level's own members.
    DestroyLevel();
    PlayerController* player = PlayerController::instance;
    if (GameStatsController* stats = GameStatsController::Instance()) {
        // lastScore is taken before the life bonus is added: with a score of 1000 and 2 lives it
        // becomes 1000, while tempProgress.score becomes 1000 + 2 * kLifeBonus. A negative life
        // count is clamped to 0, so the bonus never lowers the score.
        stats->lastLevelData.lastScore = float(stats->tempProgress.score);
        int lives = player ? std::max(player->lives, 0) : 0;
        stats->tempProgress.score += kLifeBonus * lives;
    }
    if (GameController* gc = GameController::Current()) gc->CurrentLevelFinished();
}

void LevelController::ClearLevel() {
    // Each registry is walked as a copy, since an object that dies may remove its own entry. An
    // object destroyed earlier in the walk reads as none and is skipped.
    for (Ref<NormalEnemyController> e : std::vector<Ref<NormalEnemyController>>(normalEnemyControllers))
        if (e && e->outZoneDestroy) e->outZoneDestroy->Execute();
    for (Ref<BossController> b : std::vector<Ref<BossController>>(bossControllers))
        if (b && b->basicDieExecutor) b->basicDieExecutor->Execute();
    for (Ref<EnemyBulletController> b : std::vector<Ref<EnemyBulletController>>(enemyBulletControllers))
        if (b) b->ForceDieImediately();
    for (Ref<BaseItemController> i : std::vector<Ref<BaseItemController>>(itemControllers))
        if (i) i->Die();
    // The dropper is cloned under the shared enemy parent, not under the level: without this it would
    // outlive the level and later drop its item into a level that no longer exists.
    if (EnemyItemDropperController* dropper = enemyDropper.get()) {
        if (dropper->outZoneDestroy)
            dropper->outZoneDestroy->Execute();
        else
            dropper->gameObject->scene()->Destroy(dropper->gameObject);
    }
    enemyDropper.reset();
    currentGround.reset();
}

void LevelController::DestroyLevel() {
    // Set before anything is cleared: AddItem, DoSpawnEnemy and DoSpawnDropper refuse work while
    // it is true, so deaths caused by ClearLevel can't add new objects to the dying level.
    ending_ = true;
    CancelPending();
    ClearLevel();
    gameObject->scene()->Destroy(gameObject);
}

void LevelController::OnGameOver() {
    if (ending_) return;
    // The range test relies on the declaration order of State: the values from BOSS_COMING_IN to
    // BOSS_DYING_PLAYER_DIE must stay together, because the bar is shown right after
    // BOSS_COMING_IN is set.
    if (state >= State::BOSS_COMING_IN && state <= State::BOSS_DYING_PLAYER_DIE)
        if (HudView* screen = HudView::current) screen->HideBossHealthBar();
    DestroyLevel();
    if (GameController* gc = GameController::Current()) gc->OnGameOver();
}

void LevelController::ForceQuit_GameController() {
    if (ending_) return;
    if (state >= State::BOSS_COMING_IN && state <= State::BOSS_DYING_PLAYER_DIE)
        if (HudView* screen = HudView::current) screen->HideBossHealthBar();
    DestroyLevel();
    if (GameController* gc = GameController::Current()) gc->OnGameQuit();
}
