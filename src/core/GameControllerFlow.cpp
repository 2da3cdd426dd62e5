#include "core/GameController.h"

#include <algorithm>
#include <cstdio>

#include "audio/AudioManager.h"
#include "audio/MyAudio.h"
#include "data/GameStatsController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "services/AnalysticManager.h"
#include "services/OrvoSDK.h"
#include "services/ServiceSettings.h"
#include "backgrounds/BackgroundsController.h"
#include "platform/Scene.h"
#include "ui/UIController.h"

// The flow operations that touch the progress and settings: new games, levels, results and every
// button handler of the screens.

void GameController::NewNormalGame() {
    gameStatsController()->NewTempProgress();
    OnGameBriefing();
}

void GameController::NewSurvivalGame() {
    if (!survivalStartBlocker.empty()) {
        Log::Line("Survival can't start: " + survivalStartBlocker);
        return;
    }
    gameStatsController()->NewTempProgress();
    SetState(State::INGAME);
    if (uiController()) uiController()->OnUIInGame();
    PlayInGameMusic();
    if (playerController()) playerController()->OnPlayerInGame();
    InitSurvivalLevel();
    missionStartTime_ = Time::time();
    AnalysticManager::LevelStart(0, "endless");
}

void GameController::InitLevel(int id) {
    if (backgroundController && id >= 0 && id < int(levelsJson.size())) backgroundController->SetSpriteId(levelsJson[size_t(id)].map);
    GameObject* level = levelPrefab ? Instantiate(levelPrefab, cloneObjectsParent) : nullptr;
    levelController = level ? level->GetComponent<LevelController>() : nullptr;
    if (levelController) levelController->ManualStart();
}

void GameController::InitSurvivalLevel() {
    if (backgroundController) backgroundController->SetSpriteId(0);
    GameObject* level = survivalLevelPrefab ? Instantiate(survivalLevelPrefab, cloneObjectsParent) : nullptr;
    levelController = level ? level->GetComponent<LevelController>() : nullptr;
    if (levelController) levelController->ManualStart();
}

void GameController::OnGameBriefing() {
    briefingFromShop_ = state == State::SHOP;
    SetState(State::BRIEFING);
    if (uiController()) uiController()->OnUIBriefing();
    AnalysticManager::LevelStart(tempProgress()->unlockedLevelId + 1, "level");
}

void GameController::OnGameInGame() {
    int id = tempProgress()->unlockedLevelId;
    if (id >= 0 && id < int(levelStartBlockers.size()) && !levelStartBlockers[size_t(id)].empty()) {
        Log::Line("Mission " + std::to_string(id + 1) + " can't start: " + levelStartBlockers[size_t(id)]);
        return;
    }
    SetState(State::INGAME);
    if (uiController()) uiController()->OnUIInGame();
    if (playerController()) playerController()->OnPlayerInGame();
    PlayInGameMusic();
    InitLevel(tempProgress()->unlockedLevelId);
    missionStartTime_ = Time::time();
}

void GameController::LogMissionEnd(bool won) {
    PlayerController* tank = playerController();
    GameStatsController* stats = gameStatsController();
    int startLives = mode == Mode::SURVIVAL ? 1 : (tank ? tank->baseLives : 0);
    int livesLost = tank ? std::max(0, startLives - std::max(0, tank->lives)) : 0;
    char line[200];
    std::snprintf(line, sizeof line, "%s: %s, score %d, kills %d of %d, lives lost %d, time %.0f s",
                  mode == Mode::SURVIVAL ? "survival" : ("mission " + std::to_string(tempProgress()->unlockedLevelId + 1)).c_str(),
                  won ? "won" : "lost", tempProgress()->score, stats ? stats->lastLevelData.enemiesDestroyed : 0,
                  stats ? stats->lastLevelData.enemiesSpawned : 0, livesLost, double(Time::time() - missionStartTime_));
    Log::Line(line);
    missionLog.push_back(line);
}

void GameController::OnGameOver() {
    LogMissionEnd(false);
    SetState(State::GAMEOVER);
    if (uiController()) uiController()->OnUIGameOver();
    if (OrvoSDK::instance) OrvoSDK::instance->ShowFullScreen();
    ReportHighScore();
    if (currentMode == "NORMAL")
        AnalysticManager::LevelFailed(tempProgress()->unlockedLevelId + 1, "level");
    else
        AnalysticManager::LevelFailed(0, "endless");
}

void GameController::OnGameFinishLevel() {
    LogMissionEnd(true);
    SetState(State::FINISHLEVEL);
    finishLevelContinued_ = false;
    if (playerController()) playerController()->OnPlayerFinishLevel();
    if (uiController()) uiController()->OnUIFinishLevel();
    if (OrvoSDK::instance) OrvoSDK::instance->ShowFullScreen();
    if (currentMode == "NORMAL")
        AnalysticManager::LevelCompleted(tempProgress()->unlockedLevelId + 1, "level");
    else
        AnalysticManager::LevelCompleted(0, "endless");
}

void GameController::TutorialEnded() {
    gameStatsController()->config.hideTutorial = true;
    gameStatsController()->SaveGameConfig();
    if (tutorialController) Scene::current()->Destroy(tutorialController->gameObject);
    if (mode == Mode::NORMAL)
        NewNormalGame();
    else
        NewSurvivalGame();
}

void GameController::OnClickMission_MenuScreen() {
    mode = Mode::NORMAL;
    currentMode = "NORMAL";
    if (!gameStatsController()->config.hideTutorial)
        OnGameTutorial();
    else if (gameStatsController()->progress.unlockedLevelId != 0)
        OnGameContinuePopUp();
    else
        NewNormalGame();
}

void GameController::OnClickSurvival_MenuScreen() {
    mode = Mode::SURVIVAL;
    currentMode = "SURVIVAL";
    if (gameStatsController()->config.hideTutorial)
        NewSurvivalGame();
    else
        OnGameTutorial();
}

void GameController::OnClickContinue_ContinuePopUpScreen() {
    gameStatsController()->LoadTempProgressFromMainProgress();
    OnGameShop();
}

void GameController::OnClickNewGame_ContinuePopUpScreen() {
    // The continue choice shows only over a saved campaign: starting over replaces it, so ask first.
    UIController* ui = uiController();
    if (!ui || !ui->confirmScreen) {
        StartOver();
        return;
    }
    ui->OnUIConfirm("START A NEW CAMPAIGN? YOUR SAVED PROGRESS WILL BE REPLACED.", "NEW GAME", [this] {
        if (state == State::CONTINUEPOPUP) StartOver();
    });
}

void GameController::StartOver() {
    if (gameStatsController()->config.hideTutorial)
        NewNormalGame();
    else
        OnGameTutorial();
}

void GameController::OnClickQuit_ConfirmScreen() {
    if (UIController* ui = uiController()) ui->OnClickQuitConfirm();
}

void GameController::OnClickCancel_ConfirmScreen() {
    if (UIController* ui = uiController()) ui->OnClickCancelConfirm();
}

void GameController::OnClickSkip_InGameScreen() {
    if (tutorialController) tutorialController->Skip();
}

void GameController::OnClickGo_ShopScreen() {
    if (state != State::SHOP) {
        Log::Line(std::string("State out of control: ") + StateName(state));
        return;
    }
    // Points left unspent stay for the next shop; going without them is the player's choice, asked.
    UIController* ui = uiController();
    if (gameStatsController()->HasPointsToSpend() && ui && ui->confirmScreen) {
        ui->OnUIConfirm("YOU STILL HAVE SKILL POINTS TO SPEND. GO ANYWAY?", "GO", [this] {
            if (state == State::SHOP) LeaveShopForBriefing();
        });
        return;
    }
    LeaveShopForBriefing();
}

void GameController::LeaveShopForBriefing() {
    GameStatsController* stats = gameStatsController();
    stats->SaveTempSkills();
    // The choices are stored at once, so a mission quit or lost keeps them.
    stats->SaveGameProgress();
    OnGameBriefing();
}

void GameController::OnClickMain_ShopScreen() {
    if (state == State::SHOP) gameStatsController()->SaveGameProgress();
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
        tutorialController.reset();
        tutorial->ForceQuit_GameController();
        return;
    }
    OnGameQuit();
}

void GameController::OnClickOk_OptionScreen() {
    if (state == State::OPTION_IN_MENU)
        OnGameMenu();
    else if (state == State::OPTION)
        OnGamePause();
}

void GameController::OnClickRate_OptionScreen() {
    if (OrvoSDK::instance) OrvoSDK::instance->Rate();
    Log::Line("Rate");
}

void GameController::OnClickChangeTouch_OptionScreen(int id) { PlayerActivator::OnClickChangeTouch(id); }

void GameController::OnClickChangeLanguage_OptionScreen(int id) {
    auto* stats = gameStatsController();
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
    if (uiController()) uiController()->OnUICloseLeaderboard();
}

void GameController::OnClickAnalyticsFile_OptionScreen(int allowed) {
    AnalysticManager::SetFileAllowed(allowed != 0);
    Log::Line(std::string("Analytics events ") + (allowed ? "kept in a local file" : "not kept in a file"));
}

void GameController::OnClickRetry_GameOverScreen() {
    if (mode == Mode::SURVIVAL) {
        NewSurvivalGame();
        return;
    }
    auto* stats = gameStatsController();
    if (stats->tempProgress.unlockedLevelId != 0) {
        stats->LoadTempProgressFromMainProgress();
        stats->RetryLoadTempSkills();
    } else {
        stats->NewTempProgress();
    }
    OnGameBriefing();
}

void GameController::OnClickContinue_FinishLevelScreen() {
    // A second press before the screen changes would skip a mission: act once, and only here.
    if (state != State::FINISHLEVEL || finishLevelContinued_) return;
    finishLevelContinued_ = true;
    if (playerController()) playerController()->OnPlayerOutGame();
    auto* stats = gameStatsController();
    stats->tempProgress.unlockedLevelId += 1;
    if (stats->tempProgress.unlockedLevelId == int(levelsJson.size())) {
        stats->tempProgress.unlockedLevelId -= 1;
        OnGameEnd();
        return;
    }
    stats->SaveGameProgress();
    OnGameShop();
    // Asked once, over the shop after the second mission's results: never before them, and never
    // without a store page to open.
    bool secondMissionWon = stats->tempProgress.unlockedLevelId == 2;
    if (secondMissionWon && !stats->config.ratingShown && ServiceSettings::IsWebAddress(ServiceSettings::Get().storeUrl) &&
        uiController())
        uiController()->OnUIRating();
}

void GameController::OnClickRate_RatingScreen() {
    if (OrvoSDK::instance) OrvoSDK::instance->Rate();
    if (uiController()) uiController()->OnUICloseRating();
}

void GameController::OnClickLater_RatingScreen() {
    if (uiController()) uiController()->OnUICloseRating();
}

void GameController::OnClickBomb_InGameScreen() {
    if (playerController()) playerController()->OnClickBomb();
}

void GameController::PlayInGameMusic() {
    AudioManager* audio = audioManager();
    MyAudio* tracks = myAudio();
    if (audio && tracks) audio->PlayMusic(tracks->inGame.get());
}
