/*
 * Drives a level from three kinds of input: polling in Update, one-shot countdowns, and calls from
 * the tank and the wave. Waves cycle through WAVE_EXISTING, WAVE_ENDING and WAVE_REINITING; a bomb
 * or a death detours through WAVE_BOMBED or PLAYER_DIE_WAVE_CLEARING. Once isLevelLengthReached is
 * set, these paths lead to the boss instead of another wave. The restart and the check after a
 * bomb share the single pending_ countdown. ManualStart has to run first, as it loads levelData
 * and creates the level countdown.
 */
#include "level/LevelController.h"

#include <string>

#include "audio/AudioManager.h"
#include "audio/MyAudio.h"
#include "backgrounds/BackgroundsController.h"
#include "bosses/BossController.h"
#include "components/LocalizedText.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyItemDropperController.h"
#include "items/ItemManagerController.h"
#include "level/HudView.h"
#include "level/WaveController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "player/MegaLaserManagerController.h"
#include "player/PlayerController.h"
#include "pool/PoolManager.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"

// The level's state machine: start, waves, the tank's deaths, lives and bombs. Spawning, the registries,
// the boss and the level's end are in LevelControllerSpawn.cpp and LevelControllerEnd.cpp.

const char* LevelController::StateName(State s) {
    // Indexed by the numeric value of State, so the order here must match the enum.
    static const char* names[] = {"STARTING",
                                  "WAVE_EXISTING",
                                  "PLAYER_DIE_WAVE_CLEARING",
                                  "WAVE_CLEARED",
                                  "WAVE_ENDING",
                                  "WAVE_REINITING",
                                  "WAVE_BOMBED",
                                  "WARNING_BOSS_AND_SLOW_MAP",
                                  "BOSS_COMING_IN",
                                  "BOSS_SPAWNED",
                                  "BOSS_SPAWNED_PLAYER_DIE",
                                  "BOSS_DYING",
                                  "BOSS_DYING_PLAYER_DIE",
                                  "LEVEL_FINISHING",
                                  "LEVEL_FINISHING_PLAYER_DIE"};
    // The bound 15 is the length of the table and has to grow with it; a value outside the range
    // gives "?".
    int i = int(s);
    return i >= 0 && i < 15 ? names[i] : "?";
}

void LevelController::OutOfControl() const {
    Log::Line(std::string("State out of control: ") + StateName(state));
}

Transform* LevelController::enemyParent() const {
    GameController* gc = GameController::Current();
    return gc ? gc->enemiesParent : nullptr;
}

void LevelController::ManualStart() {
    GameController* gc = GameController::Current();
    if (gc && gc->backgroundController) gc->backgroundController->SetSpeed(1);
    SetState(State::STARTING);
    if (gc && gc->itemManagerController) dropperTime = gc->itemManagerController->spawnDropperFirstTime;
    if (MegaLaserManagerController* mega = gc ? gc->megaLaserManagerController : nullptr) {
        if (Countdown* c = mega->spawnPartCountdown.get()) c->RestartCountdown();
        mega->canSpawnPart = true;
    }
    if (GameStatsController* stats = GameStatsController::Instance()) {
        stats->lastLevelData.enemiesDestroyed = 0;
        stats->lastLevelData.enemiesSpawned = 0;
    }
    // This hook runs before WarmPools because it loads levelData, which holds the pool sizes.
    ManualStart_Custom();
    WarmPools();
}

void LevelController::WarmPools() {
    PoolManager* pool = PoolManager::instance;
    if (!pool) return;
    // An entry whose id matches no template is skipped.
    for (const PoolSizeJson& size : levelData.pools)
        if (Prefab prefab = Templates::Find(size.id)) pool->Warm(prefab, size.qty);
    pool->ResetPeaks();
}

void LevelController::ManualStart_Custom() {
    GameController* gc = GameController::Current();
    Progress* progress = GameStatsController::TempProgress();
    // The id is zero-based and falls back to 0 without a progress record; the screen shows id + 1,
    // so id 4 is announced as mission 5.
    int id = progress ? progress->unlockedLevelId : 0;
    if (gc && id >= 0 && id < int(gc->levelsJson.size())) {
        levelData = gc->levelsJson[size_t(id)];
    } else {
        Log::Line("Can't find level " + std::to_string(id));
    }
    // Besides ending the wave phase through its callback, this countdown supplies the percentage
    // for the map display and for SetMapReached.
    levelLengthCountdown = Countdowns::Function(
        this, [this] { LevelLengthReached(); }, levelData.length);
    if (HudView* screen = HudView::current) {
        std::string number = std::to_string(id + 1);
        screen->ShowAnnounceLocalized("MISSION", " " + number);
        LocalizedText::Show(screen->MissionText(), "M", "", number);
        if (screen->MapGroup()) screen->MapGroup()->SetActive(true);
        if (Text* t = screen->SurvivalModeText()) t->gameObject->SetActive(false);
    }
    // A negative id marks that no wave has been chosen yet; ConfigNewWaveId turns it into 0.
    waveId = -1;
}

void LevelController::Update() {
    GameController* gc = GameController::Current();
    // While the flag is on, restarting the countdown each frame keeps it from running out, so the
    // waves go on without a boss.
    if (gc && gc->debugEndlessLevelLendth)
        if (Countdown* c = levelLengthCountdown.get()) c->RestartCountdown();
    // The two exits differ: the boss needs zero normal enemies and zero enemy bullets, while the
    // next wave needs only that at most kEnemiesLeftForNextWave enemies remain. With 3 enemies
    // left nothing happens, with 2 the restart is scheduled, whatever bullets are still flying.
    if (state == State::WAVE_ENDING) {
        if (isLevelLengthReached) {
            if (LiveNormalEnemyCount() == 0 && LiveEnemyBulletCount() == 0) SpawnBoss_WarningAndSlowMap();
        } else if (LiveNormalEnemyCount() <= kEnemiesLeftForNextWave) {
            // The enemies left of the old wave fight on while the next one starts.
            SetState(State::WAVE_REINITING);
            // The state change above keeps this branch from running again on the next frame;
            // otherwise each frame would replace the pending countdown and the restart would not
            // come.
            SchedulePending(kReInitDelay, &LevelController::TryReInitWave);
        }
    } else if (state == State::PLAYER_DIE_WAVE_CLEARING) {
        if (LiveNormalEnemyCount() == 0 && LiveEnemyBulletCount() == 0) {
            // The state changes before the life is requested, because the handlers for the answer
            // accept WAVE_CLEARED but would log PLAYER_DIE_WAVE_CLEARING as out of control.
            SetState(State::WAVE_CLEARED);
            if (PlayerController* p = PlayerController::instance) p->TryNewLive_FromLevelController();
        }
    }
    if (!isLevelLengthReached)
        if (Countdown* c = levelLengthCountdown.get())
            if (HudView* screen = HudView::current) screen->UpdateMapPercent(c->percent());
}

void LevelController::LevelLengthReached() {
    // For the first group of states below the flag is the only change; Update, TryReInitWave,
    // CheckAfterBomb and PlayerAction_FromPlayerController read it when they choose between the
    // boss and a wave.
    isLevelLengthReached = true;
    switch (state) {
        case State::PLAYER_DIE_WAVE_CLEARING:
        case State::WAVE_CLEARED:
        case State::WAVE_ENDING:
        case State::WAVE_REINITING:
        case State::WAVE_BOMBED:
            break;  // the boss comes when this phase resolves
        // No wave has been started yet, so WAVE_ENDING lets Update begin the boss warning as soon
        // as the screen is empty.
        case State::STARTING:
            SetState(State::WAVE_ENDING);
            break;
        case State::WAVE_EXISTING:
            SetState(State::WAVE_ENDING);
            DestroyCurrentWave();
            break;
        default:
            OutOfControl();
    }
}

void LevelController::TryReInitWave() {
    // A bomb hands the restart over to CheckAfterBomb, so a call in that state ends quietly
    // instead of being logged.
    if (state == State::WAVE_BOMBED) return;
    if (state != State::WAVE_REINITING) {
        OutOfControl();
        return;
    }
    if (isLevelLengthReached) {
        // The boss waits for an empty screen, which WAVE_ENDING watches for.
        SetState(State::WAVE_ENDING);
        return;
    }
    // Set before InitWave, which falls back to WAVE_ENDING when it can't find the wave; setting it
    // afterwards would hide that failure.
    SetState(State::WAVE_EXISTING);
    InitWave();
}

void LevelController::ConfigNewWaveId() {
    int count = int(levelData.waves.size());
    // The whole "or" is the condition: a first call or an empty list gives 0. For an empty list
    // InitWave then rejects that 0, since it is not below the size.
    waveId = waveId < 0 || count == 0 ? 0 : Helpers::NextIndex(waveId, count);
}

void LevelController::InitWave() {
    ConfigNewWaveId();
    if (waveId < 0 || waveId >= int(levelData.waves.size()) || !wavePrefab) {
        Log::Line("Can't find wave " + std::to_string(waveId));
        // From WAVE_ENDING, Update schedules another attempt once few enough enemies are left, so
        // a failed start is tried again after kReInitDelay rather than leaving the level stuck in
        // WAVE_EXISTING.
        SetState(State::WAVE_ENDING);
        return;
    }
    GameObject* g = Instantiate(wavePrefab, transform);
    WaveController* wave = g ? g->GetComponent<WaveController>() : nullptr;
    // Stored before the wave starts, so that DestroyCurrentWave can find it even if the wave
    // reports its end from within ManualStart.
    currentWave = wave;
    if (wave) wave->ManualStart(waveId, dropperTime);
}

// Only the wave object goes here. The enemies it sent stay registered, and Update waits for their
// number to fall before it moves on.
void LevelController::CurrentWaveEnded_WaveController() {
    SetState(State::WAVE_ENDING);
    DestroyCurrentWave();
}

void LevelController::DestroyCurrentWave() {
    // The object goes at the end of the frame; the wave stops now so that none of its timers still
    // sends an enemy or a dropper in this frame, after the death or the bomb that ended it.
    if (WaveController* wave = currentWave.get()) {
        wave->StopWave();
        gameObject->scene()->Destroy(wave->gameObject);
    }
    // The object still exists until the end of the frame, so without this reset a second call in
    // the same frame would stop and destroy it again.
    currentWave.reset();
}

void LevelController::PlayerAction_FromPlayerController() {
    switch (state) {
        case State::BOSS_SPAWNED:
            // The loop runs over a copy, because a call that adds or removes a boss would
            // invalidate iterators into the registry. The test inside skips entries whose object
            // has gone meanwhile. The other registry loops here work the same way.
            for (Ref<BossController> boss : std::vector<Ref<BossController>>(bossControllers))
                if (boss) boss->TryActivateSpawnBullet_FromLevelController();
            break;
        // After a death, the next wave or the boss waits until the returned tank acts.
        case State::WAVE_CLEARED:
            if (isLevelLengthReached) {
                SpawnBoss_WarningAndSlowMap();
            } else {
                SetState(State::WAVE_EXISTING);
                // InitWave picks its index through ConfigNewWaveId, so the wave cut short by the
                // death is not resumed where it stopped.
                InitWave();
            }
            break;
        case State::STARTING:
            SetState(State::WAVE_EXISTING);
            InitWave();
            break;
        case State::WARNING_BOSS_AND_SLOW_MAP:
        case State::BOSS_COMING_IN:
        case State::BOSS_DYING:
        case State::LEVEL_FINISHING:
            break;  // the new tank just drives; the boss starts or ends without it
        default:
            OutOfControl();
    }
}

// This only asks them to leave. After a death, Update polls until the normal enemies and bullets
// are gone; it does not wait for the dropper.
void LevelController::RunAwayAll() {
    for (Ref<NormalEnemyController> enemy : std::vector<Ref<NormalEnemyController>>(normalEnemyControllers))
        if (enemy) enemy->RunAway_FromLevelController();
    if (EnemyItemDropperController* dropper = enemyDropper.get()) dropper->RunAway_FromLevelController();
}

void LevelController::StopBossesAndBullets() {
    for (Ref<BossController> boss : std::vector<Ref<BossController>>(bossControllers))
        if (boss) boss->DeactivateSpawnBullet();
    for (Ref<EnemyBulletController> b : std::vector<Ref<EnemyBulletController>>(enemyBulletControllers))
        if (b) b->StopChasingPlayer();
}

// In the wave states a new life is not requested here but by Update, once the screen is clear. In
// the boss and finishing states it is requested at once, since those phases carry on without the
// tank.
void LevelController::PlayerDie_FromPlayerController() {
    PlayerController* player = PlayerController::instance;
    switch (state) {
        case State::WAVE_EXISTING:
            SetState(State::PLAYER_DIE_WAVE_CLEARING);
            RunAwayAll();
            DestroyCurrentWave();
            break;
        // The wave object is already gone in these three states, so only the remaining enemies
        // have to be sent away.
        case State::WAVE_ENDING:
        case State::WAVE_REINITING:
        case State::WAVE_BOMBED:
            // A pending restart or bomb check must not start a wave over a dead tank.
            CancelPending();
            SetState(State::PLAYER_DIE_WAVE_CLEARING);
            RunAwayAll();
            break;
        case State::BOSS_SPAWNED:
            // The player-dead state is set before the request, because the answer is checked
            // against it: a life leads back to BOSS_SPAWNED, none to the game over.
            SetState(State::BOSS_SPAWNED_PLAYER_DIE);
            StopBossesAndBullets();
            if (player) player->TryNewLive_FromLevelController();
            break;
        case State::WARNING_BOSS_AND_SLOW_MAP:
        case State::BOSS_COMING_IN:
            // The boss keeps coming; the fight starts in its player-dead form once it is in place.
            deathDuringBossEntry_ = true;
            StopBossesAndBullets();
            if (player) player->TryNewLive_FromLevelController();
            break;
        case State::BOSS_DYING:
            SetState(State::BOSS_DYING_PLAYER_DIE);
            if (player) player->TryNewLive_FromLevelController();
            break;
        case State::LEVEL_FINISHING:
            SetState(State::LEVEL_FINISHING_PLAYER_DIE);
            if (player) player->TryNewLive_FromLevelController();
            break;
        default:
            OutOfControl();
    }
}

void LevelController::PlayerHasLive_FromPlayerController() {
    // A death during the boss's entry leaves the state unchanged, so this flag is what marks the
    // answer as expected; without the early return the switch would log it as out of control.
    if (BossInEntry() && deathDuringBossEntry_) {
        deathDuringBossEntry_ = false;  // the boss fight starts with the tank back
        return;
    }
    switch (state) {
        case State::WAVE_CLEARED:
            break;  // the tank re-enters and then reports that it acts
        case State::BOSS_SPAWNED_PLAYER_DIE:
            SetState(State::BOSS_SPAWNED);
            break;
        case State::BOSS_DYING_PLAYER_DIE:
            SetState(State::BOSS_DYING);
            break;
        case State::LEVEL_FINISHING_PLAYER_DIE:
            SetState(State::LEVEL_FINISHING);
            break;
        default:
            OutOfControl();
    }
}

void LevelController::PlayerHasNoLive_FromPlayerController() {
    if (BossInEntry() && deathDuringBossEntry_) {
        noLiveDuringBossEntry_ = true;  // the game over follows once the boss is in place
        return;
    }
    switch (state) {
        case State::WAVE_CLEARED:
        case State::BOSS_SPAWNED_PLAYER_DIE:
            StartGameOver();
            break;
        case State::BOSS_DYING_PLAYER_DIE:
        case State::LEVEL_FINISHING_PLAYER_DIE:
            break;  // the game over comes when the boss has finished exploding
        default:
            OutOfControl();
    }
}

// The game over runs in two timed steps: the text appears after gameOverStopMusicTime, and
// OnGameOver follows waitAnnounceTime later. With 2 and 3 seconds these come at 2 s and 5 s.
// Without a game controller the delays are 0.
void LevelController::StartGameOver() {
    if (AudioManager* audio = AudioManager::instance) audio->StopMusic();
    GameController* gc = GameController::Current();
    SlowMapDown(gc ? gc->waitAnnounceTime : 0);
    Countdowns::Function(
        this, [this] { GameOverSequence(); }, gc ? gc->gameOverStopMusicTime : 0);
}

void LevelController::GameOverSequence() {
    if (HudView* screen = HudView::current) screen->ShowGameOverTextAndDisableButtons();
    GameController* gc = GameController::Current();
    Countdowns::Function(
        this, [this] { OnGameOver(); }, gc ? gc->waitAnnounceTime : 0);
    SetMapReached();
}

void LevelController::SetMapReached() {
    if (GameStatsController* stats = GameStatsController::Instance()) {
        Countdown* c = levelLengthCountdown.get();
        // A countdown that is missing or already removed counts as a fully travelled map, so a
        // level that ran its whole length is stored as 1.
        stats->lastLevelData.mapReached = c && !c->isRemoved() ? c->percent() : 1.f;
    }
}

void LevelController::PlayerUseBomb_FromPlayerController() {
    // Bullets are handled before the switch, so a bomb affects them in whatever state the level
    // is.
    for (Ref<EnemyBulletController> b : std::vector<Ref<EnemyBulletController>>(enemyBulletControllers))
        if (b) b->PlayerUseBomb_FromLevelController();
    switch (state) {
        case State::WAVE_EXISTING:
        case State::WAVE_ENDING:
        case State::WAVE_REINITING:
            for (Ref<NormalEnemyController> e :
                 std::vector<Ref<NormalEnemyController>>(normalEnemyControllers))
                if (e) e->PlayerUseBomb_FromLevelController();
            // This test needs the old state, so it has to come before the change to WAVE_BOMBED.
            // In the other two states the wave object has already been destroyed.
            if (state == State::WAVE_EXISTING) DestroyCurrentWave();
            SetState(State::WAVE_BOMBED);
            // The check after the bomb replaces a restart pending from WAVE_REINITING: the next wave
            // comes 2 s after the bomb.
            SchedulePending(kReInitDelay, &LevelController::CheckAfterBomb);
            break;
        case State::BOSS_SPAWNED:
            for (Ref<BossController> boss : std::vector<Ref<BossController>>(bossControllers))
                if (boss) boss->PlayerUseBomb_FromLevelController();
            break;
        default:
            break;  // the bullets alone are affected
    }
}

void LevelController::CheckAfterBomb() {
    // A death after the bomb cancels this check, so finding another state here is unexpected and
    // is only logged.
    if (state != State::WAVE_BOMBED) {
        OutOfControl();
        return;
    }
    if (isLevelLengthReached) {
        SetState(State::WAVE_ENDING);  // the boss waits for an empty screen
        return;
    }
    SetState(State::WAVE_REINITING);
    SchedulePending(kReInitDelay, &LevelController::TryReInitWave);
}

void LevelController::SchedulePending(float seconds, void (LevelController::*step)()) {
    // There is room for one pending step; the old countdown is destroyed before its reference is
    // overwritten, or it could no longer be cancelled.
    CancelPending();
    pending_ = Countdowns::Function(
        this, [this, step] { (this->*step)(); }, seconds);
}

void LevelController::CancelPending() {
    Countdowns::Destroy(pending_);
    pending_.reset();
}

LevelController* LevelController::Current() {
    GameController* gc = GameController::Current();
    return gc ? gc->levelController.get() : nullptr;
}
