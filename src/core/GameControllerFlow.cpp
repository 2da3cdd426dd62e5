/*
 * Carries a game from the menu through briefing, play and result to the shop or the end screen,
 * and keeps the progress in step with it. The temporary progress is the working copy that missions
 * read and change; the handlers load it from the main progress or start it afresh before a
 * briefing, and store it when a mission is won or the shop is left. Its unlockedLevelId is the
 * zero-based index of the mission to play, shown and reported as one more. Button handlers check
 * the state where a late or repeated press would do harm, and the answers to confirm questions
 * check it again when they run.
 */
#include "core/GameController.h"

#include <algorithm>
#include <cstdio>

#include "audio/AudioManager.h"
#include "audio/MyAudio.h"
#include "backgrounds/BackgroundsController.h"
#include "core/ScreenFlow.h"
#include "data/GameStatsController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "pool/PoolManager.h"
#include "services/AnalysticManager.h"
#include "services/OrvoSDK.h"
#include "services/ServiceSettings.h"

// The flow operations that touch the progress and settings: new games, levels, results and every
// button handler of the screens.

void GameController::NewNormalGame() {
    // The fresh progress has to come first, because the briefing reads the mission number from it.
    GameStatsController::Instance()->NewTempProgress();
    OnGameBriefing();
}

void GameController::NewSurvivalGame() {
    // A non-empty text is the reason survival can't start. Returning here leaves the progress, the
    // state and the screen as they were.
    if (!survivalStartBlocker.empty()) {
        Log::Line("Survival can't start: " + survivalStartBlocker);
        return;
    }
    GameStatsController::Instance()->NewTempProgress();
    SetState(State::INGAME);
    ApplyPlaySpeed();
    if (ScreenFlow::current) ScreenFlow::current->OnUIInGame();
    PlayInGameMusic();
    if (PlayerController::instance) PlayerController::instance->OnPlayerInGame();
    InitSurvivalLevel();
    // LogMissionEnd subtracts this from the time at the end to get the length of the run.
    missionStartTime_ = Time::time();
    // Survival has no mission number, so it is reported as level 0 of "endless"; campaign missions
    // are reported from 1 up as "level".
    AnalysticManager::LevelStart(0, "endless");
}

// An id outside the level list only leaves the background unchanged; the level object is still
// created. The same prefab serves all campaign missions.
void GameController::InitLevel(int id) {
    if (backgroundController && id >= 0 && id < int(levelsJson.size()))
        backgroundController->SetSpriteId(levelsJson[size_t(id)].map);
    GameObject* level = levelPrefab ? Instantiate(levelPrefab, cloneObjectsParent) : nullptr;
    // Without a prefab or the component this becomes null, which OnClickMenu_PauseScreen takes to
    // mean that there is no level to end.
    levelController = level ? level->GetComponent<LevelController>() : nullptr;
    if (levelController) levelController->ManualStart();
    levelStartFrame = Time::frameCount();
    // Zero stands here while the level runs; LogMissionEnd writes the real end frame.
    levelEndFrame = 0;
}

// Follows the steps of InitLevel with the survival prefab, and with background 0 in place of one
// looked up in the level list.
void GameController::InitSurvivalLevel() {
    if (backgroundController) backgroundController->SetSpriteId(0);
    GameObject* level = survivalLevelPrefab ? Instantiate(survivalLevelPrefab, cloneObjectsParent) : nullptr;
    levelController = level ? level->GetComponent<LevelController>() : nullptr;
    if (levelController) levelController->ManualStart();
    levelStartFrame = Time::frameCount();
    levelEndFrame = 0;
}

void GameController::OnGameBriefing() {
    // This must be read before SetState replaces the state. It tells the briefing's back button
    // whether to return to the shop or the menu; a briefing reached by retrying a lost mission
    // goes back to the menu.
    briefingFromShop_ = state == State::SHOP;
    SetState(State::BRIEFING);
    if (ScreenFlow::current) ScreenFlow::current->OnUIBriefing();
    AnalysticManager::LevelStart(GameStatsController::TempProgress()->unlockedLevelId + 1, "level");
}

void GameController::OnGameInGame() {
    int id = GameStatsController::TempProgress()->unlockedLevelId;
    // A mission whose blocker text is not empty is refused before anything changes, so the current
    // state stays. For index 2 the log names mission 3. An index beyond the blocker list counts as
    // not blocked.
    if (id >= 0 && id < int(levelStartBlockers.size()) && !levelStartBlockers[size_t(id)].empty()) {
        Log::Line("Mission " + std::to_string(id + 1) + " can't start: " + levelStartBlockers[size_t(id)]);
        return;
    }
    SetState(State::INGAME);
    ApplyPlaySpeed();
    if (ScreenFlow::current) ScreenFlow::current->OnUIInGame();
    if (PlayerController::instance) PlayerController::instance->OnPlayerInGame();
    PlayInGameMusic();
    InitLevel(GameStatsController::TempProgress()->unlockedLevelId);
    missionStartTime_ = Time::time();
}

// Sums up the level that just ended for the log, and keeps the lives lost and the seconds for the
// campaign totals. Both result paths call it first, before the state changes.
void GameController::LogMissionEnd(bool won) {
    PlayerController* tank = PlayerController::instance;
    GameStatsController* stats = GameStatsController::Instance();
    // Survival counts from one life, a campaign mission from the tank's base lives, and from none
    // when there is no tank.
    int startLives = mode == Mode::SURVIVAL ? 1 : (tank ? tank->baseLives : 0);
    // Both clamps matter: with 3 lives at the start and 1 left this gives 2, with -1 left it gives
    // 3 and not 4, and with 5 left it gives 0 and not -2.
    int livesLost = tank ? std::max(0, startLives - std::max(0, tank->lives)) : 0;
    char line[200];
    // snprintf cuts a longer text to fit the buffer. The temporary string behind c_str() lives
    // until the end of this whole statement, so the pointer stays valid during the call.
    std::snprintf(
        line, sizeof line, "%s: %s, score %d, kills %d of %d, lives lost %d, time %.0f s",
        mode == Mode::SURVIVAL
            ? "survival"
            : ("mission " + std::to_string(GameStatsController::TempProgress()->unlockedLevelId + 1)).c_str(),
        won ? "won" : "lost", GameStatsController::TempProgress()->score,
        stats ? stats->lastLevelData.enemiesDestroyed : 0, stats ? stats->lastLevelData.enemiesSpawned : 0,
        livesLost, double(Time::time() - missionStartTime_));
    Log::Line(line);
    missionLog.push_back(line);
    levelEndFrame = Time::frameCount();
    // What the level had alive at once, for its pool sizes in the level data (scripts/pool_sizes.py).
    if (PoolManager* pool = PoolManager::instance) {
        std::string peaks = "Pools at most in play:";
        for (const auto& [name, count] : pool->Peaks()) peaks += " " + name + "=" + std::to_string(count);
        Log::Line(peaks);
    }
    // OnClickContinue_FinishLevelScreen adds these two values to the campaign totals, but only
    // once the player goes on from a won mission.
    lastMissionLivesLost_ = livesLost;
    lastMissionSeconds_ = Time::time() - missionStartTime_;
}

void GameController::OnGameOver() {
    LogMissionEnd(false);
    SetState(State::GAMEOVER);
    if (ScreenFlow::current) ScreenFlow::current->OnUIGameOver();
    if (OrvoSDK::instance) OrvoSDK::instance->ShowFullScreen();
    ReportHighScore();
    // This string and the mode value are set together by the two menu handlers, so a change of
    // mode has to set both.
    if (currentMode == "NORMAL")
        AnalysticManager::LevelFailed(GameStatsController::TempProgress()->unlockedLevelId + 1, "level");
    else
        AnalysticManager::LevelFailed(0, "endless");
}

void GameController::OnGameFinishLevel() {
    LogMissionEnd(true);
    SetState(State::FINISHLEVEL);
    // Arms the continue button for this result. Left true from the mission before, it would make
    // the button ignore the press.
    finishLevelContinued_ = false;
    if (PlayerController::instance) PlayerController::instance->OnPlayerFinishLevel();
    if (ScreenFlow::current) ScreenFlow::current->OnUIFinishLevel();
    if (OrvoSDK::instance) OrvoSDK::instance->ShowFullScreen();
    if (currentMode == "NORMAL")
        AnalysticManager::LevelCompleted(GameStatsController::TempProgress()->unlockedLevelId + 1, "level");
    else
        AnalysticManager::LevelCompleted(0, "endless");
}

// Stores that the tutorial is done before starting the game, so later starts go past it, then
// begins the kind of game that was picked in the menu.
void GameController::TutorialEnded() {
    GameStatsController::Instance()->config.hideTutorial = true;
    GameStatsController::Instance()->SaveGameConfig();
    if (tutorialController) Scene::current()->Destroy(tutorialController->gameObject);
    if (mode == Mode::NORMAL)
        NewNormalGame();
    else
        NewSurvivalGame();
}

void GameController::OnClickMission_MenuScreen() {
    mode = Mode::NORMAL;
    currentMode = "NORMAL";
    // The order of the tests decides the path: an unfinished tutorial comes before everything
    // else. After it, a saved mission index of 3 leads to the continue choice, while index 0 has
    // nothing to continue and starts a new campaign at once.
    if (!GameStatsController::Instance()->config.hideTutorial)
        OnGameTutorial();
    else if (GameStatsController::Instance()->progress.unlockedLevelId != 0)
        OnGameContinuePopUp();
    else
        NewNormalGame();
}

// Survival has no continue choice: after the tutorial is done, each press starts a new run.
void GameController::OnClickSurvival_MenuScreen() {
    mode = Mode::SURVIVAL;
    currentMode = "SURVIVAL";
    if (GameStatsController::Instance()->config.hideTutorial)
        NewSurvivalGame();
    else
        OnGameTutorial();
}

void GameController::OnClickContinue_ContinuePopUpScreen() {
    // The finished flag is read from the temporary progress, so the main progress has to be loaded
    // into it first.
    GameStatsController::Instance()->LoadTempProgressFromMainProgress();
    // A finished campaign goes on at its end screen: the totals and the missions to play again.
    if (GameStatsController::TempProgress()->campaignFinished)
        OnGameEnd();
    else
        OnGameShop();
}

void GameController::OnClickNewGame_ContinuePopUpScreen() {
    // The continue choice shows only over a saved campaign: starting over replaces it, so ask first.
    ScreenFlow* ui = ScreenFlow::current;
    // With no way to show the question, the new campaign starts straight away instead of leaving
    // the button dead.
    if (!ui || !ui->CanConfirm()) {
        StartOver();
        return;
    }
    // The answer comes later, so the state is checked again: if the choice is no longer showing,
    // the campaign is left alone.
    ui->OnUIConfirm("START A NEW CAMPAIGN? YOUR SAVED PROGRESS WILL BE REPLACED.", "NEW GAME", [this] {
        if (state == State::CONTINUEPOPUP) StartOver();
    });
}

void GameController::StartOver() {
    if (GameStatsController::Instance()->config.hideTutorial)
        NewNormalGame();
    else
        OnGameTutorial();
}

void GameController::OnClickQuit_ConfirmScreen() {
    if (ScreenFlow* ui = ScreenFlow::current) ui->OnClickQuitConfirm();
}

void GameController::OnClickCancel_ConfirmScreen() {
    if (ScreenFlow* ui = ScreenFlow::current) ui->OnClickCancelConfirm();
}

void GameController::OnClickSkip_InGameScreen() {
    if (!tutorialController) return;
    // Skipping ends the tutorial for good: ask first, with play held still meanwhile.
    ScreenFlow* ui = ScreenFlow::current;
    if (!ui || !ui->CanConfirm()) {
        tutorialController->Skip();
        return;
    }
    // The scale stays at 0 until something sets it again, which is why both the yes and the no
    // answer call ApplyPlaySpeed. An answer without that call would leave play standing still.
    Time::SetTimeScale(0);
    ui->OnUIConfirm(
        "SKIP THE TUTORIAL?", "SKIP",
        [this] {
            // Speed comes back first, even if the tutorial has gone in the meantime. The tutorial
            // is fetched anew here because the pointer tested when the button was pressed may no
            // longer hold.
            ApplyPlaySpeed();
            if (TutorialController* t = tutorialController.get(); t && state == State::TUTORIAL) t->Skip();
        },
        [this] { ApplyPlaySpeed(); });
}

void GameController::OnClickGo_ShopScreen() {
    if (state != State::SHOP) {
        Log::Line(std::string("State out of control: ") + StateName(state));
        return;
    }
    // Points left unspent stay for the next shop; going without them is the player's choice, asked.
    ScreenFlow* ui = ScreenFlow::current;
    // Without points to spend, or without a way to ask, the shop is left directly.
    if (GameStatsController::Instance()->HasPointsToSpend() && ui && ui->CanConfirm()) {
        ui->OnUIConfirm("YOU STILL HAVE SKILL POINTS TO SPEND. GO ANYWAY?", "GO", [this] {
            if (state == State::SHOP) LeaveShopForBriefing();
        });
        return;
    }
    LeaveShopForBriefing();
}

void GameController::LeaveShopForBriefing() {
    GameStatsController* stats = GameStatsController::Instance();
    // The skill choices go into the temporary progress before that progress is stored; the other
    // way round, the store would miss them. The state is still SHOP when the briefing begins, so
    // its back button leads here again.
    stats->SaveTempSkills();
    // The choices are stored at once, so a mission quit or lost keeps them.
    stats->SaveGameProgress();
    OnGameBriefing();
}

// Progress is stored only when the shop is really the current state, but the way to the menu is
// open from any state.
void GameController::OnClickMain_ShopScreen() {
    if (state == State::SHOP) GameStatsController::Instance()->SaveGameProgress();
    OnGameMenu();
}

void GameController::OnClickBack_BriefingScreen() {
    if (state != State::BRIEFING) {
        Log::Line(std::string("State out of control: ") + StateName(state));
        return;
    }
    if (briefingFromShop_)
        OnGameShop();
    else
        OnGameMenu();
}

void GameController::OnClickMenu_PauseScreen() {
    if (levelController) {
        levelController->ForceQuit_GameController();
        return;
    }
    // The tutorial has no level to end: it clears itself the same way and goes back to the menu.
    if (TutorialController* tutorial = tutorialController.get()) {
        // The pointer was copied out before this reset, so the tutorial can still be called, while
        // the controller already counts it as gone when the quit runs.
        tutorialController.reset();
        tutorial->ForceQuit_GameController();
        return;
    }
    // Reached only with neither a level nor a tutorial to end, so the controller quits the game by
    // itself.
    OnGameQuit();
}

// The state remembers where the options were opened: from the menu or from the pause screen. In
// other states the press does nothing.
void GameController::OnClickOk_OptionScreen() {
    if (state == State::OPTION_IN_MENU)
        OnGameMenu();
    else if (state == State::OPTION)
        OnGamePause();
}

// Only the screen changes, not the state. That is how the back button can pass the same test and,
// later, OK still knows whether to return to the menu or to the pause.
void GameController::OnClickAccessibility_OptionScreen() {
    if (state != State::OPTION && state != State::OPTION_IN_MENU) return;
    if (ScreenFlow* ui = ScreenFlow::current) ui->OnUIAccessibility();
}

void GameController::OnClickBack_AccessibilityScreen() {
    if (state != State::OPTION && state != State::OPTION_IN_MENU) return;
    if (ScreenFlow* ui = ScreenFlow::current) ui->OnUIOption();
}

void GameController::OnClickBindings_OptionScreen() {
    if (state != State::OPTION && state != State::OPTION_IN_MENU) return;
    if (ScreenFlow* ui = ScreenFlow::current) ui->OnUIBindings();
}

void GameController::OnClickBack_BindingsScreen() {
    // The key bindings also open without a change of state, so the way back is the same: show the
    // options again.
    OnClickBack_AccessibilityScreen();
}

void GameController::OnClickRate_OptionScreen() {
    if (OrvoSDK::instance) OrvoSDK::instance->Rate();
    Log::Line("Rate");
}

void GameController::OnClickChangeTouch_OptionScreen(int id) {
    // Choice 0 leaves the scheme to the device in use.
    if (id == 0)
        PlayerActivator::OnClickAutoScheme();
    else
        PlayerActivator::OnClickChangeTouch(id);
}

void GameController::OnClickChangeLanguage_OptionScreen(int id) {
    auto* stats = GameStatsController::Instance();
    // Any id other than that of VI selects EN, so an unknown number can't be stored as a language.
    stats->config.language = id == int(Language::VI) ? Language::VI : Language::EN;
    stats->SetLanguage(stats->config.language);
    stats->SaveGameConfig();
}

void GameController::OnClickLeaderboard_MenuScreen() {
    if (state != State::MENU) {
        Log::Line(std::string("The best scores open only from the menu, not in ") + StateName(state));
        return;
    }
    if (OrvoSDK::instance)
        OrvoSDK::instance->ShowLeaderboard();
    else
        Log::Line("No platform services: no leaderboard to show");
}

void GameController::OnClickClose_LeaderboardScreen() {
    if (ScreenFlow::current) ScreenFlow::current->OnUICloseLeaderboard();
}

// The choice comes as a number so that it fits the handlers with an int: 0 means no file, any
// other value means yes.
void GameController::OnClickAnalyticsFile_OptionScreen(int allowed) {
    AnalysticManager::SetFileAllowed(allowed != 0);
    Log::Line(std::string("Analytics events ") + (allowed ? "kept in a local file" : "not kept in a file"));
}

void GameController::OnClickRetry_GameOverScreen() {
    // Survival has no briefing and no saved mission to return to, so it starts over directly.
    if (mode == Mode::SURVIVAL) {
        NewSurvivalGame();
        return;
    }
    auto* stats = GameStatsController::Instance();
    if (replayingMission_) {
        // Loading the main progress overwrites the mission index with the campaign's own. If
        // mission index 1 is replayed in a campaign that stands at 9, the load would give 9, so
        // the 1 is kept aside and put back.
        int mission = stats->tempProgress.unlockedLevelId;
        stats->LoadTempProgressFromMainProgress();
        stats->tempProgress.unlockedLevelId = mission;
    } else if (stats->tempProgress.unlockedLevelId != 0) {
        // From the second mission on, a retry goes back to the stored progress, dropping what the
        // lost attempt changed. The skills are then loaded by a step of their own.
        stats->LoadTempProgressFromMainProgress();
        stats->RetryLoadTempSkills();
    } else {
        // In the first mission there is no earlier result to go back to, so the campaign simply
        // begins again.
        stats->NewTempProgress();
    }
    OnGameBriefing();
}

void GameController::OnClickContinue_FinishLevelScreen() {
    // A second press before the screen changes would skip a mission: act once, and only here.
    if (state != State::FINISHLEVEL || finishLevelContinued_) return;
    finishLevelContinued_ = true;
    if (PlayerController::instance) PlayerController::instance->OnPlayerOutGame();
    auto* stats = GameStatsController::Instance();
    if (replayingMission_) {
        // A mission played again changes nothing of the campaign: back to its end screen.
        replayingMission_ = false;
        // The load drops the score and the mission index of the replay. The return below comes
        // before the totals, so they don't count the replay.
        stats->LoadTempProgressFromMainProgress();
        OnGameEnd();
        return;
    }
    Progress& progress = stats->tempProgress;
    progress.totalKills += stats->lastLevelData.enemiesDestroyed;
    progress.totalLivesLost += lastMissionLivesLost_;
    // Adding a half before the cast rounds to the nearest second: 75.6 becomes 76.1 and is stored
    // as 76, while 75.4 stays 75.
    progress.totalSeconds += int(lastMissionSeconds_ + 0.5f);
    progress.unlockedLevelId += 1;
    // With 10 missions, winning index 9 makes the index 10, equal to the list size. It is set back
    // to 9 so that it still names an existing mission.
    if (progress.unlockedLevelId == int(levelsJson.size())) {
        // The last mission stays the one to play next; the campaign is done and stored so.
        progress.unlockedLevelId -= 1;
        progress.campaignFinished = true;
        stats->SaveGameProgress();
        ReportHighScore();
        OnGameEnd();
        return;
    }
    // Stored before the shop opens, so the won mission is kept even if the player leaves from
    // there.
    stats->SaveGameProgress();
    OnGameShop();
    // Asked once, over the shop after the second mission's results: never before them, and never
    // without a store page to open.
    bool secondMissionWon = stats->tempProgress.unlockedLevelId == 2;
    // An index of 2 means that indexes 0 and 1 are won. The question also needs a store address
    // that passes the web address test and a screen flow to show it.
    if (secondMissionWon && !stats->config.ratingShown &&
        ServiceSettings::IsWebAddress(ServiceSettings::Get().storeUrl) && ScreenFlow::current)
        ScreenFlow::current->OnUIRating();
}

void GameController::OnClickReplay_EndScreen(int mission) {
    auto* stats = GameStatsController::Instance();
    // The mission is a zero-based index here, and the log line adds one. The finished flag is read
    // from the main progress, because the temporary one is only loaded after this check.
    if (state != State::END || !stats->progress.campaignFinished || mission < 0 ||
        mission >= int(levelsJson.size())) {
        Log::Line("No mission " + std::to_string(mission + 1) + " to play again from " + StateName(state));
        return;
    }
    stats->LoadTempProgressFromMainProgress();
    // This has to follow the load, which would otherwise replace the chosen mission with the
    // campaign's own.
    stats->tempProgress.unlockedLevelId = mission;
    // Both result buttons read this flag: a retry keeps the chosen mission, and continue goes back
    // to the end screen without touching the totals.
    replayingMission_ = true;
    OnGameBriefing();
}

// The question is closed even when there is no platform service to open the rating.
void GameController::OnClickRate_RatingScreen() {
    if (OrvoSDK::instance) OrvoSDK::instance->Rate();
    if (ScreenFlow::current) ScreenFlow::current->OnUICloseRating();
}

void GameController::OnClickLater_RatingScreen() {
    if (ScreenFlow::current) ScreenFlow::current->OnUICloseRating();
}

void GameController::OnClickBomb_InGameScreen() {
    if (PlayerController::instance) PlayerController::instance->OnClickBomb();
}

void GameController::PlayInGameMusic() {
    AudioManager* audio = AudioManager::instance;
    MyAudio* tracks = MyAudio::instance;
    if (audio && tracks) audio->PlayMusic(tracks->inGame.get());
}
