#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/BaseGameController.h"
#include "core/PlayZone.h"
#include "data/ConfigData.h"
#include "level/LevelController.h"
#include "level/TutorialController.h"
#include "platform/Object.h"
#include "platform/Template.h"

class BoxCollider2D;
class GameObject;
class BackgroundsController;
class ItemManagerController;
class Sound;
class MegaLaserManagerController;
class PrefabList;
class Sound;
class ScrollerController;
class Wiggler;

// The root of the game: runs the start-up in a fixed order, then is the screen-state machine. Every
// button of every screen ends in one of its OnClick… handlers; every change of screen passes through an
// OnGame… entry operation. Also the registry of shared parents and templates.
class GameController : public BaseGameController {
public:
    using PlayZone = ::PlayZone;
    enum class State {
        MENU = 0,
        CONTINUEPOPUP = 1,
        TUTORIAL = 2,
        SHOP = 3,
        SHOP_WARNING = 4,
        BRIEFING = 5,
        INGAME = 6,
        PAUSE = 7,
        OPTION_IN_MENU = 8,
        OPTION = 9,
        GAMEOVER = 10,
        FINISHLEVEL = 11,
        END = 12,
    };
    enum class Mode { SURVIVAL = 0, NORMAL = 1 };
    static const char* StateName(State s);
    // The game controller of the running scene, or none before it is created and after it is destroyed.
    static GameController* Current() { return static_cast<GameController*>(instance); }

    Transform* cloneObjectsParent = nullptr;
    Transform* enemiesParent = nullptr;
    Transform* enemyBulletsParent = nullptr;
    float waitAnnounceTime = 2;
    float warningTime = 3;
    float gameOverStopMusicTime = 1;
    float missionCompleteTime = 3;
    std::string currentMode = "NORMAL";
    ItemManagerController* itemManagerController = nullptr;
    MegaLaserManagerController* megaLaserManagerController = nullptr;
    Ref<Sound> eatItemSound;
    GameObject* borderLeft = nullptr;
    GameObject* borderRight = nullptr;
    GameObject* borderTop = nullptr;
    GameObject* borderBottom = nullptr;
    BoxCollider2D* borderLeftNear = nullptr;
    BoxCollider2D* borderRightNear = nullptr;
    Prefab floatingScorePrefab;
    Prefab playerFloatingTextPrefab;
    Prefab miniBossExplodeFXPrefab;
    Prefab finalBossExplodeFXPrefab;
    // A dying boss: its sound repeats every bossDyeingSoundDeltaTime seconds and a small explosion shows
    // every bossMiniExplodeDeltaTime seconds until the final explosion, which plays bossDestroySound.
    Ref<Sound> bossDyeingSound;
    Ref<Sound> bossDestroySound;
    float bossDyeingSoundDeltaTime = 0.35f;
    float bossMiniExplodeDeltaTime = 0.01f;
    Prefab tutorialControllerPrefab;
    Prefab levelPrefab;
    Prefab survivalLevelPrefab;
    PrefabList* enemyPrefabs = nullptr;
    PrefabList* bossPrefabs = nullptr;
    State state = State::MENU;
    Mode mode = Mode::NORMAL;
    Ref<LevelController> levelController;
    Ref<TutorialController> tutorialController;

    // The five packed configuration texts and what was loaded from them.
    ConfigAssets configAssets;
    BossesJson bossesJson;
    std::vector<LevelJson> levelsJson;
    EnemyDataJson enemyJson;
    LevelJson survivalJson;
    // Kinds (enemies, bosses) the packed data names that have no registered template; filled at start-up.
    std::set<std::string, std::less<>> missingTemplates;
    bool debugEndlessLevelLendth = false;
    bool debugEndlessWaveLendth = false;
    float shakeRadius = 0.35f;
    float shakeTimes = 22;
    float shakeTime = 0.45f;
    Wiggler* cameraWiggler = nullptr;
    // Game time of the last flash shown at the reduced setting.
    float lastReducedFlashAt = -1e9f;

    // Why each campaign level (by id) can't be played yet, and why survival can't: a kind of enemy or
    // boss the data names has no template. Empty when it can. Filled at start-up.
    std::vector<std::string> levelStartBlockers;
    std::string survivalStartBlocker;

    // Set when the packed configuration is invalid: the game stops and the executable exits with 1.
    static inline bool configInvalid = false;

    void Start() override;
    void Update() override;

    // A white full-screen flash fading out over `time` seconds, at most kFlashLongest. It starts at
    // kFlashPeak opacity and drops fastest at first, so the field and its bullets always show through.
    // The flash setting scales it: off shows none, reduced a third of the peak and no flash sooner
    // than kReducedFlashGap seconds after the last one shown (so never more than three a second).
    void Flash(float time);
    static constexpr float kFlashPeak = 0.45f;
    static constexpr float kFlashLongest = 0.25f;
    static constexpr float kReducedFlashGap = 1.0f / 3;
    // Shakes the camera with `radius` (world units) for `seconds`, scaled by the shake setting:
    // off does not shake, reduced shakes a third as far.
    void CameraShake(float radius) { CameraShake(radius, shakeTime); }
    void CameraShake(float radius, float seconds);
    // The time scale of play: the game speed setting (1, 0.8 or 0.6).
    float PlaySpeed() const;
    // Runs play at PlaySpeed() and marks the score in play with it when it is the slowest yet
    // (Progress::slowestSpeed, stored with the score and shown with it).
    void ApplyPlaySpeed();
    // A pooled floating score at a world position.
    void FloatingScore(Vector3 position, int score);
    // A pooled, flashing text over the tank.
    void FloatingPlayerText(const std::string& text);

    bool IsTutorial() const { return state == State::TUTORIAL; }
    bool IsInGame() const { return state == State::INGAME; }
    // Play (a mission, survival or the tutorial) is paused: the pause screen or the options opened from it.
    bool IsPaused() const { return state == State::PAUSE || state == State::OPTION; }
    bool IsInNormalGame() const { return state == State::INGAME && mode == Mode::NORMAL; }
    bool IsSurvival() const { return state == State::INGAME && mode == Mode::SURVIVAL; }
    bool InPlay() const override { return IsInGame() || IsTutorial(); }

    // Entry operations.
    void OnGameMenu();
    void OnGameContinuePopUp();
    void OnGameTutorial();
    void OnGameShop();
    void OnGameShopWarning();
    void OnGameBriefing();
    void OnGameInGame();
    void OnGamePause();
    void OnGameOption();
    void OnGameResume();
    void OnGameQuit();
    void OnGameOver();
    void OnGameFinishLevel();
    void OnGameEnd();
    // Reports the score of the game just ended to the leaderboard of its mode.
    void ReportHighScore();
    // Logs one line at the end of every mission: "mission N: won|lost, score S, kills K of T, lives lost L,
    // time T s" ("survival: ..." in survival).
    void LogMissionEnd(bool won);
    // Every such line of the run, in order.
    static inline std::vector<std::string> missionLog;
    // Time::frameCount() of the frame the last level started in, and of the frame its mission ended in
    // (0 while it plays): the bench counts allocations in play between them.
    static inline uint64_t levelStartFrame = 0, levelEndFrame = 0;
    void CurrentLevelFinished() { OnGameFinishLevel(); }
    // Called by the tutorial at its end: remembers it is done, then starts the chosen mode.
    void TutorialEnded();

    // Button handlers of the screens.
    void OnClickMission_MenuScreen();
    void OnClickSurvival_MenuScreen();
    void OnClickOption_MenuScreen() { OnGameOption(); }
    // The best scores: the platform's leaderboard (a pop-up over the menu on the desktop, no state of its
    // own).
    void OnClickLeaderboard_MenuScreen();
    void OnClickClose_LeaderboardScreen();
    void OnClickContinue_ContinuePopUpScreen();
    // Asks before a new campaign replaces the saved one.
    void OnClickNewGame_ContinuePopUpScreen();
    // The answers of the confirmation pop-up on show (none: nothing happens).
    void OnClickQuit_ConfirmScreen();
    void OnClickCancel_ConfirmScreen();
    void OnClickCancel_ContinuePopUpScreen() { OnGameMenu(); }
    void OnClickSkip_InGameScreen();
    void OnClickGo_ShopScreen();
    // Back to the menu; the skill choices made are stored.
    void OnClickMain_ShopScreen();
    void OnClickOk_ShopWarningScreen() { OnGameShop(); }
    void OnClickGo_BriefingScreen() { OnGameInGame(); }
    // Back to where the briefing was opened from: the shop between missions, else the menu.
    void OnClickBack_BriefingScreen();
    void OnClickMenu_InGameScreen() { OnGamePause(); }
    void OnClickBomb_InGameScreen();
    void OnClickOption_PauseScreen() { OnGameOption(); }
    void OnClickMenu_PauseScreen();
    void OnClickResume_PauseScreen() { OnGameResume(); }
    void OnClickOk_OptionScreen();
    void OnClickRate_OptionScreen();
    // The accessibility page takes the options pop-up's place and gives it back; the state stays.
    void OnClickAccessibility_OptionScreen();
    void OnClickBack_AccessibilityScreen();
    // The keys-and-buttons page does the same.
    void OnClickBindings_OptionScreen();
    void OnClickBack_BindingsScreen();
    void OnClickChangeTouch_OptionScreen(int id);
    void OnClickChangeLanguage_OptionScreen(int id);
    // 1 lets the analytics events be kept in a local file, 0 refuses it (stored at once).
    void OnClickAnalyticsFile_OptionScreen(int allowed);
    void OnClickQuit_GameOverScreen() { OnGameMenu(); }
    void OnClickRetry_GameOverScreen();
    void OnClickContinue_FinishLevelScreen();
    void OnClickMain_EndScreen() { OnGameMenu(); }
    // Plays mission `mission` (0-based) of a finished campaign again; its result changes nothing stored.
    void OnClickReplay_EndScreen(int mission);
    bool IsReplayingMission() const { return replayingMission_; }
    void OnClickLater_RatingScreen();
    void OnClickRate_RatingScreen();

    // Measures the visible edges from the camera (centre plus or minus half its size).
    void MeasurePlayZone();
    // Puts the far and near border colliders around the play zone.
    void PlaceBorders();

private:
    void SetState(State s) { state = s; }
    // Start-up steps 4 to 7: configuration, stored progress and settings, wave exports, language.
    bool LoadData();
    void NewNormalGame();
    // Stores the skill choices and opens the briefing.
    void LeaveShopForBriefing();
    // A new campaign from the start (through the tutorial while it has not been played).
    void StartOver();
    void NewSurvivalGame();
    void InitLevel(int id);
    void InitSurvivalLevel();
    void PlayInGameMusic();
    bool finishLevelContinued_ = false;
    float missionStartTime_ = 0;  // game time at which the mission (or survival game) began
    bool replayingMission_ = false;
    int lastMissionLivesLost_ = 0;  // of the mission last ended, for the campaign's totals
    float lastMissionSeconds_ = 0;
    // Whether the briefing on show was opened from the shop (its Back returns there) or not (the menu).
    bool briefingFromShop_ = false;
    // The play state OnGamePause left (INGAME or TUTORIAL), restored by OnGameResume.
    State pausedState_ = State::INGAME;
};
