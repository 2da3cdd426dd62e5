/*
 * Runs the start-up and then moves the game between its screens. Start measures the play zone,
 * loads the configuration, starts the background, tank and screens by hand, and ends in the menu.
 * The entry operations here set the state before they call ScreenFlow, so a screen that asks
 * during the call already sees the new state. They also steer the time scale: zero in a pause, the
 * player's chosen speed in play, and 1 after quitting. Flash, shake and speed follow the stored
 * settings, or full strength and normal speed when no stats controller exists.
 */
#include "core/GameController.h"

#include "backgrounds/BackgroundsController.h"
#include "core/CameraInstance.h"
#include "core/ScreenFlow.h"
#include "data/GameStatsController.h"
#include "data/JsonStore.h"
#include "fx/TextMeshFloatingController.h"
#include "level/HudView.h"
#include "level/LevelTemplateCheck.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "pool/PoolManager.h"
#include "services/AnalysticManager.h"
#include "services/OrvoSDK.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Easing.h"
#include "toolkit/Wiggler.h"

#include <algorithm>

const char* GameController::StateName(State s) {
    static const char* names[] = {"MENU",     "CONTINUEPOPUP", "TUTORIAL", "SHOP",           "SHOP_WARNING",
                                  "BRIEFING", "INGAME",        "PAUSE",    "OPTION_IN_MENU", "OPTION",
                                  "GAMEOVER", "FINISHLEVEL",   "END"};
    // The names stand in the order of State's values. A new state needs its name at the same
    // position and a higher bound in the check below.
    int i = int(s);
    return i >= 0 && i < 13 ? names[i] : "?";
}

void GameController::Start() {
    BaseGameController::Start();
    if (Camera* cam = CameraInstance::camera()) {
        cameraWiggler = cam->gameObject->AddComponent<Wiggler>();
        cameraWiggler->SetAttribute(shakeTimes, 0, cam->transform->position(), cam->transform)
            ->SetRandomY(0, 1);
    }
    // PlaceBorders, further down, reads the zone measured here.
    MeasurePlayZone();
    // On failure the method returns before any manual start and before the menu opens, so nothing
    // runs on half-loaded data while the application quits.
    if (!LoadData()) {
        configInvalid = true;
        Application::Quit();
        return;
    }
    if (backgroundController) backgroundController->ManualStart(true);
    if (PlayerController::instance) PlayerController::instance->ManualStart();
    if (ScreenFlow::current) ScreenFlow::current->ManualStart();
    PlaceBorders();
    if (PlayerController::instance) PlayerController::instance->OnPlayerOutGame();
    OnGameMenu();
}

bool GameController::LoadData() {
    ConfigData data;
    // A missing or broken language table is a broken install, like broken packed configuration.
    if (!ConfigAssets::ReadAll(configAssets) || !ConfigData::Load(configAssets, data) ||
        !Localization::LoadTables())
        return false;
    // Every kind the data names should have a template. Kinds not built yet are reported (one line each)
    // and remembered in missingTemplates; they do not stop the start-up.
    missingTemplates.clear();
    data.CheckTemplates([this](std::string_view name) {
        if (Templates::Exists(name)) return true;
        missingTemplates.insert(std::string(name));
        return false;
    });
    // The result is kept instead of returned at once, so that LevelTemplateCheck::Prepare can
    // still report which missions lack templates before the start-up is given up.
    bool enemyTemplates = data.CheckEnemyTemplates(Templates::Exists);
    levelsJson = data.levelsJson.levels;
    enemyJson = data.enemyJson;
    survivalJson = data.survivalJson;
    bossesJson = data.bossesJson;
    // Names the missing templates of each mission with its file; a missing enemy kind stops the game.
    LevelTemplateCheck::Prepare(*this);
    if (!enemyTemplates) return false;
    GameStatsController* stats = GameStatsController::Instance();
    if (stats) {
        stats->playerStatsData = data.playerStatsData;
        stats->campaignLevelCount = int(levelsJson.size());
        stats->LoadGameProgress();
        stats->LoadGameConfig();
    }
    // Every wave of every level, for the level designers; nothing reads them back.
    LevelJson all = data.levelsJson.AllWaves();
    JsonStore::SaveJson("temp.json", all);
    JsonStore::SaveJson("tempwaves.json", all.waves);
    // Last, because it needs both the language tables loaded at the top and the stored setting
    // read by LoadGameConfig.
    if (stats) stats->SetLanguage(stats->config.language);
    return true;
}

void GameController::Update() {
    // A hidden window (a browser tab put away, the game sent to the background) pauses play.
    if (Input::applicationHidden() && (state == State::INGAME || state == State::TUTORIAL)) OnGamePause();
    // Only while debug lines show: the line's names are strings, which a frame should not build for nothing.
    if (!showDebugText) return;
    // Posted every frame, so an unchanged state shows as a cycling run of dashes, and a change
    // resets the run.
    DebugText("GameState", StateName(state), Color::black(), DebugPositionId::Right);
    if (PlayerController* p = PlayerController::instance)
        DebugText("PlayerState", EnumName::Get(p->playerState), Color::black(), DebugPositionId::Right);
}

// The reduced setting limits both strength and frequency. With a last flash at 10.0, a request at
// 10.2 is dropped and one at 10.4 is shown at 0.45 / 3 = 0.15 opacity. Full strength has no such
// gap.
void GameController::Flash(float time) {
    HudView* screen = HudView::current;
    if (!screen || !screen->WhiteFlash()) return;
    using Config = BaseGameStatsController::Config;
    GameStatsController* stats = GameStatsController::Instance();
    const int level = stats ? stats->config.flashLevel : Config::kEffectFull;
    if (level == Config::kEffectOff) return;
    float peak = kFlashPeak;
    if (level == Config::kEffectReduced) {
        const float now = Time::time();
        if (now - lastReducedFlashAt < kReducedFlashGap) return;
        // Stored only for a flash that is shown. If dropped requests counted too, a steady stream
        // of them would hold back every later flash.
        lastReducedFlashAt = now;
        peak = kFlashPeak / 3;
    }
    screen->WhiteFlash()->color = Color{1, 1, 1, peak};
    // The peak colour is set just before, so that the fade to 0 has an opacity to come down from.
    // A request for 1 second is cut to 0.25.
    Countdowns::Fade(screen->WhiteFlash(), 0, std::min(time, kFlashLongest))
        ->SetEasing(Easing::EasingType::_2_Quadratic)
        ->SetInOut(Easing::InOutType::Out);
}

// Shows nothing if the pool gives no object or the object has no floating text component; the
// score itself is not touched here.
void GameController::FloatingScore(Vector3 position, int score) {
    GameObject* g = PoolManager::PoolInstantiate(floatingScorePrefab, position, 0.f, fxParent);
    if (auto* text = g ? g->GetComponent<TextMeshFloatingController>() : nullptr) text->SetText(score);
}

void GameController::FloatingPlayerText(const std::string& text) {
    if (!PlayerController::instance) return;
    GameObject* g = PoolManager::PoolInstantiate(
        playerFloatingTextPrefab, PlayerController::instance->transform->position(), 0.f, fxParent);
    if (auto* floating = g ? g->GetComponent<TextMeshFloatingController>() : nullptr)
        floating->SetText(text)->SetColorFlashing(true);
}

void GameController::CameraShake(float radius, float seconds) {
    using Config = BaseGameStatsController::Config;
    GameStatsController* stats = GameStatsController::Instance();
    const int level = stats ? stats->config.shakeLevel : Config::kEffectFull;
    if (!cameraWiggler || level == Config::kEffectOff) return;
    // Reduced shortens the distance but not the duration: the default radius of 0.35 becomes about
    // 0.117 for the same number of seconds.
    cameraWiggler->Activate(level == Config::kEffectReduced ? radius / 3 : radius, seconds);
}

// The setting is stored in percent, so 80 gives a time scale of 0.8.
float GameController::PlaySpeed() const {
    GameStatsController* stats = GameStatsController::Instance();
    return stats ? float(stats->config.gameSpeed) / 100.f : 1.f;
}

void GameController::ApplyPlaySpeed() {
    Time::SetTimeScale(PlaySpeed());
    GameStatsController* stats = GameStatsController::Instance();
    Progress* progress = GameStatsController::TempProgress();
    // The minimum keeps the mark when the player speeds up again: going from 100 to 60 and back to
    // 100 leaves 60. As OnGameResume comes through here, a speed changed during a pause is counted
    // too.
    if (stats && progress) progress->slowestSpeed = std::min(progress->slowestSpeed, stats->config.gameSpeed);
}

// Without a camera the zone is centred on the origin. A camera at x = 2 with a visible width of 10
// gives a left edge of -3 and a right edge of 7.
void GameController::MeasurePlayZone() {
    Camera* cam = CameraInstance::camera();
    Vector3 c = cam ? cam->transform->position() : Vector3{};
    float halfW = CameraInstance::cameraWidth() / 2, halfH = CameraInstance::cameraHeight() / 2;
    playZone.right = c.x + halfW;
    playZone.left = c.x - halfW;
    playZone.top = c.y + halfH;
    playZone.bottom = c.y - halfH;
}

void GameController::PlaceBorders() {
    const PlayZone& z = playZone;
    if (borderLeft) borderLeft->transform->SetPosition({-(z.right + 5), 0, 0});
    if (borderRight) borderRight->transform->SetPosition({z.right + 5, 0, 0});
    if (borderTop) borderTop->transform->SetPosition({0, z.top + 5, 0});
    if (borderBottom) borderBottom->transform->SetPosition({0, -0.5f - z.top, 0});
    if (borderLeftNear) {
        // The world width is the collider's size times its scale, made positive in case the object
        // is mirrored. Moving the centre out by half of it puts the inner side on the screen edge:
        // with z.right = 5 and w = 2, the right border is centred at 6 and begins at 5.
        float w = borderLeftNear->size.x * std::fabs(borderLeftNear->transform->lossyScale().x);
        borderLeftNear->transform->SetPosition({-z.right - w / 2, 0, 0});
    }
    if (borderRightNear) {
        float w = borderRightNear->size.x * std::fabs(borderRightNear->transform->lossyScale().x);
        borderRightNear->transform->SetPosition({z.right + w / 2, 0, 0});
    }
}

// Changes neither the time scale nor the tank. Leaving a paused game goes through OnGameQuit,
// which resets both.
void GameController::OnGameMenu() {
    replayingMission_ = false;
    SetState(State::MENU);
    if (ScreenFlow::current) ScreenFlow::current->OnUIMenu();
}

void GameController::OnGameContinuePopUp() {
    SetState(State::CONTINUEPOPUP);
    if (ScreenFlow::current) ScreenFlow::current->OnUIContinuePopUp();
}

void GameController::OnGameTutorial() {
    // Set first, so that IsTutorial and InPlay already answer true while the tutorial object is
    // created and the tank enters.
    SetState(State::TUTORIAL);
    ApplyPlaySpeed();
    if (ScreenFlow::current) ScreenFlow::current->OnUITutorial();
    if (backgroundController) {
        backgroundController->SetSpriteId(1);
        backgroundController->SetSpeed(0.2f);
    }
    // The tutorial teaches the scheme in use (the player's, or the device's): nothing is forced.
    if (tutorialControllerPrefab) {
        GameObject* t = Instantiate(tutorialControllerPrefab, cloneObjectsParent);
        tutorialController = t ? t->GetComponent<TutorialController>() : nullptr;
    }
    // The tank enters last, when the tutorial controller, if its template is set, already exists.
    if (PlayerController::instance) PlayerController::instance->OnPlayerInGame();
}

void GameController::OnGameShop() {
    SetState(State::SHOP);
    if (ScreenFlow::current) ScreenFlow::current->OnUIShop();
}

void GameController::OnGameShopWarning() {
    SetState(State::SHOP_WARNING);
    if (ScreenFlow::current) ScreenFlow::current->OnUIShopWarning();
}

void GameController::OnGamePause() {
    // Back from the options the game is still paused from the same play (tutorial or mission).
    if (state != State::OPTION && state != State::PAUSE) pausedState_ = state;
    // Stops everything that runs on scaled time; the frame counter goes on because it reads
    // unscaled time. OnGameResume and OnGameQuit start time again.
    Time::SetTimeScale(0);
    SetState(State::PAUSE);
    if (ScreenFlow::current) ScreenFlow::current->OnUIPause();
}

void GameController::OnGameOption() {
    // The old state decides which options state follows, so it is read before it is replaced.
    // OPTION still counts as paused in IsPaused, while OPTION_IN_MENU does not. The time scale is
    // left alone, so a paused game stays stopped behind the options.
    SetState(state == State::MENU ? State::OPTION_IN_MENU : State::OPTION);
    if (ScreenFlow::current) ScreenFlow::current->OnUIOption();
}

void GameController::OnGameResume() {
    // Reads the setting afresh instead of restoring the scale from before the pause, so a new
    // speed chosen in the options takes effect here.
    ApplyPlaySpeed();
    // A paused tutorial resumes as the tutorial: as normal play, upgrades would apply and skills switch on.
    SetState(pausedState_);
    if (ScreenFlow::current) ScreenFlow::current->OnUIInGame();
}

void GameController::OnGameQuit() {
    replayingMission_ = false;
    // The game may be quit from a pause with the scale at 0, which would leave the menu's scaled
    // timers standing still.
    Time::SetTimeScale(1);
    SetState(State::MENU);
    if (PlayerController::instance) PlayerController::instance->OnPlayerOutGame();
    if (ScreenFlow::current) ScreenFlow::current->OnUIMenu();
}

void GameController::OnGameEnd() {
    SetState(State::END);
    if (ScreenFlow::current) ScreenFlow::current->OnUIEnd();
}

// Does nothing without the service or a score in play. Both boards receive the slowest speed used,
// so a score made at reduced speed is marked as such.
void GameController::ReportHighScore() {
    if (!OrvoSDK::instance || !GameStatsController::TempProgress()) return;
    // Tests the mode and not IsSurvival(), which answers false as soon as the state has left
    // INGAME.
    if (mode != Mode::SURVIVAL) {
        OrvoSDK::instance->ReportScore("HighScore", GameStatsController::TempProgress()->score, 0,
                                       GameStatsController::TempProgress()->slowestSpeed);
        return;
    }
    // In survival the last level's mapReached holds the seconds survived.
    GameStatsController* stats = GameStatsController::Instance();
    OrvoSDK::instance->ReportScore("SurvivalHighScore", GameStatsController::TempProgress()->score,
                                   stats ? stats->lastLevelData.mapReached : 0,
                                   GameStatsController::TempProgress()->slowestSpeed);
}
