/*
 * Plays whole journeys through the game by calling the handlers behind its buttons, then checks
 * the controller's state, the pop-up on show, the time scale and the JSON files in the data
 * folder. The fixture empties that folder around each test; Store plants files in it, Start builds
 * the scene and fetches the controllers, and Read looks at what was written. Files must be stored
 * before Start for the start-up to see them, or be loaded explicitly afterwards. Two copies of the
 * progress matter throughout: tempProgress, which the running game works on, and progress, which
 * goes with the stored file.
 */
#include <filesystem>

#include "../platform/SceneFixture.h"
#include "TestFolder.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "level/StandIns.h"
#include "platform/Storage.h"
#include "platform/input/Input.h"

#include <SDL.h>
#include "audio/AudioManager.h"
#include "audio/MyAudio.h"
#include "backgrounds/BackgroundsController.h"
#include "backgrounds/ScrollingBackgroundController.h"
#include "core/CameraInstance.h"
#include "fx/TextMeshFloatingController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/render/RenderContext.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"
#include "services/ServiceSettings.h"
#include "ui/InGameScreenController.h"
#include "ui/ResultScreenControllers.h"
#include "ui/ShopScreenController.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

namespace {
using State = GameController::State;

class GameFlow : public SceneTest {
protected:
    // The folder is cleared here as well as in TearDown, so files left by a run that broke off
    // can't pass for this test's own. Storage is pointed at it before a scene exists, because the
    // start-up reads from it. The error code overload keeps a failed removal from throwing.
    void SetUp() override {
        SceneTest::SetUp();
        dir = TestFolder("flow");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        Storage::SetDataFolder(dir.string());
    }
    void TearDown() override {
        SceneTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Builds the game scene over whatever the data folder holds and runs its start-up.
    void Start() {
        BuildGameScene(*scene);
        // After the scene, so that the stand-ins replace the game's own enemy and boss templates.
        standin::RegisterAll();
        Frames(2);
        gc = scene->FindObjectOfType<GameController>();
        stats = scene->FindObjectOfType<GameStatsController>();
        ui = scene->FindObjectOfType<UIController>();
        ASSERT_TRUE(gc && stats && ui);
    }
    // Start asserts nothing about these files, so a failed write is caught here instead of showing
    // up later as an odd state.
    void Store(const char* name, const std::string& json) {
        ASSERT_TRUE(Storage::WriteFile((dir / name).string(), json));
    }
    // Reads from disk on each call, so a test compares what was really written, not what the
    // controllers hold in memory.
    std::string Read(const char* name) {
        std::string text;
        Storage::ReadFile((dir / name).string(), text);
        return text;
    }
    std::filesystem::path dir;
    GameController* gc = nullptr;
    GameStatsController* stats = nullptr;
    UIController* ui = nullptr;
};
}  // namespace

TEST_F(GameFlow, FirstRunGoesThroughTheTutorialToMissionOne) {
    Start();
    EXPECT_EQ(gc->state, State::MENU);
    EXPECT_FALSE(std::filesystem::exists(dir / "config.json"));  // nothing written at start-up
    gc->OnClickMission_MenuScreen();
    EXPECT_EQ(gc->state, State::TUTORIAL);
    // Ends the tutorial directly instead of playing it. This one call leads to the briefing and
    // writes the config and both temp files checked below.
    gc->TutorialEnded();
    EXPECT_EQ(gc->state, State::BRIEFING);
    EXPECT_EQ(stats->tempProgress.unlockedLevelId, 0);
    // The same flag that other tests store by hand to get past the tutorial.
    EXPECT_NE(Read("config.json").find("\"hideTutorial\": true"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "temp.json"));
    EXPECT_TRUE(std::filesystem::exists(dir / "tempwaves.json"));
}

TEST_F(GameFlow, MissionAtLevelZeroSkipsTheContinuePopUp) {
    Store("config.json", R"({"hideTutorial": true})");
    Store("progress.json", R"({"unlockedLevelId": 0})");
    Start();
    // Level ids count from 0, so a stored 0 means the first mission is still to be played and
    // there is nothing to continue.
    gc->OnClickMission_MenuScreen();
    EXPECT_EQ(gc->state, State::BRIEFING);
}

TEST_F(GameFlow, StoredProgressOffersToContinue) {
    Store("config.json", R"({"hideTutorial": true})");
    Store("progress.json", R"({"unlockedLevelId": 3, "skills": [1, 1, 1, 0, 0, 0]})");
    Start();
    gc->OnClickMission_MenuScreen();
    EXPECT_EQ(gc->state, State::CONTINUEPOPUP);
    gc->OnClickContinue_ContinuePopUpScreen();
    EXPECT_EQ(gc->state, State::SHOP);
    // The running copy now holds the stored 3.
    EXPECT_EQ(stats->tempProgress.unlockedLevelId, 3);
}

TEST_F(GameFlow, OptionsReturnWhereTheyWereOpened) {
    Start();
    gc->OnClickOption_MenuScreen();
    EXPECT_EQ(gc->state, State::OPTION_IN_MENU);
    gc->OnClickOk_OptionScreen();
    EXPECT_EQ(gc->state, State::MENU);

    // Set in memory after the start-up, so that survival opens play at once instead of the
    // tutorial.
    stats->config.hideTutorial = true;
    gc->OnClickSurvival_MenuScreen();
    EXPECT_EQ(gc->state, State::INGAME);
    gc->OnClickMenu_InGameScreen();
    EXPECT_EQ(gc->state, State::PAUSE);
    EXPECT_EQ(Time::timeScale(), 0);
    gc->OnClickOption_PauseScreen();
    EXPECT_EQ(gc->state, State::OPTION);
    // One handler closes the options for both entries; the state, OPTION or OPTION_IN_MENU,
    // decides whether it returns to the pause or to the menu.
    gc->OnClickOk_OptionScreen();
    EXPECT_EQ(gc->state, State::PAUSE);
    EXPECT_EQ(Time::timeScale(), 0);  // still stopped
    gc->OnClickResume_PauseScreen();
    EXPECT_EQ(gc->state, State::INGAME);
    EXPECT_EQ(Time::timeScale(), 1);
    gc->OnClickOk_OptionScreen();  // outside the option states: nothing
    EXPECT_EQ(gc->state, State::INGAME);
}

// The last mission stays the one to play next, and the campaign is stored as finished.
TEST_F(GameFlow, FinishingTheLastLevelShowsTheEndAndStoresTheCampaignAsFinished) {
    Start();
    // The last id depends on the packed levels, so the scene is started first and the files are
    // stored and loaded by hand afterwards.
    int last = int(gc->levelsJson.size()) - 1;
    ASSERT_GT(last, 1);
    Store("progress.json",
          "{\"unlockedLevelId\": " + std::to_string(last) + ", \"skills\": [3, 3, 3, 3, 3, 3]}");
    Store("config.json", R"({"hideTutorial": true})");
    stats->LoadGameProgress();
    stats->LoadGameConfig();
    gc->OnClickMission_MenuScreen();
    gc->OnClickContinue_ContinuePopUpScreen();
    gc->OnClickGo_ShopScreen();
    gc->OnClickGo_BriefingScreen();
    gc->CurrentLevelFinished();
    gc->OnClickContinue_FinishLevelScreen();
    EXPECT_EQ(gc->state, State::END);
    // Ids run from 0 to size - 1; advancing to last + 1 would point past the end of levelsJson.
    EXPECT_EQ(stats->tempProgress.unlockedLevelId, last);
    std::string stored = Read("progress.json");
    EXPECT_NE(stored.find("\"unlockedLevelId\": " + std::to_string(last)), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"campaignFinished\": true"), std::string::npos) << stored;
}

TEST_F(GameFlow, ContinueTwiceAdvancesOneMission) {
    Store("config.json", R"({"hideTutorial": true})");
    Start();
    gc->OnClickMission_MenuScreen();
    gc->OnClickGo_BriefingScreen();
    gc->CurrentLevelFinished();
    gc->OnClickContinue_FinishLevelScreen();
    // The second click arrives when the shop is already open and has to do nothing: the id goes
    // from 0 to 1, not on to 2, in both copies of the progress.
    gc->OnClickContinue_FinishLevelScreen();
    EXPECT_EQ(gc->state, State::SHOP);
    EXPECT_EQ(stats->tempProgress.unlockedLevelId, 1);
    EXPECT_EQ(stats->progress.unlockedLevelId, 1);
}

// The rating is asked once, over the shop after the second mission's results, and only when there is a
// store page to open.
class RatingFlow : public GameFlow {
protected:
    void TearDown() override {
        // The settings are shared by the whole process, so the changed store address has to be put
        // back before the next test runs.
        ServiceSettings::Set(saved_);
        GameFlow::TearDown();
    }
    // Wins the second mission with `store` as the store address and goes on from its results.
    void WinTheSecondMissionAndContinue(const char* store) {
        // Starts from the saved settings so that only the store address differs, and is set before
        // Start so the whole scene runs with it.
        ServiceSettings settings = saved_;
        settings.storeUrl = store;
        ServiceSettings::Set(settings);
        Store("config.json", R"({"hideTutorial": true})");
        // Id 1 is the second mission, the one whose results lead to the rating.
        Store("progress.json", R"({"unlockedLevelId": 1, "skills": [1, 0, 0, 0, 0, 0]})");
        Start();
        gc->OnClickMission_MenuScreen();
        gc->OnClickContinue_ContinuePopUpScreen();
        gc->OnClickGo_ShopScreen();
        gc->OnClickGo_BriefingScreen();
        gc->CurrentLevelFinished();
        // Watches every frame, not just the last, so a rating that covered the results even
        // briefly would fail here.
        for (int i = 0; i < 120; ++i) {  // the results stay up, uninterrupted
            Frames(1);
            ASSERT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->finishLevelScreen))
                << "frame " << i;
        }
        gc->OnClickContinue_FinishLevelScreen();
        // Leaves time for the shop to open and for a rating to appear over it. The same wait runs
        // without a store page, which gives the missing pop-up there its meaning.
        Frames(120);
        EXPECT_EQ(gc->state, State::SHOP);
    }
    // Initialised when the fixture object is constructed, which is before SetUp and before the
    // test body can change the settings.
    ServiceSettings saved_ = ServiceSettings::Get();
};

TEST_F(RatingFlow, AskedOverTheShopAfterTheResultsWhenThereIsAStorePage) {
    WinTheSecondMissionAndContinue("https://example.org/store");
    EXPECT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->ratingScreen));
    EXPECT_TRUE(stats->config.ratingShown);
    // The rating is a pop-up over the shop, not a state of its own: the state stays SHOP, and
    // closing it has to leave the shop's buttons working, or the player could not go on.
    gc->OnClickLater_RatingScreen();
    Frames(90);
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    EXPECT_EQ(gc->state, State::SHOP);
    EXPECT_TRUE(ui->shopScreen->isButtonsEnabled);
}

TEST_F(RatingFlow, NeverAskedWithoutAStorePage) {
    WinTheSecondMissionAndContinue("");
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    // The flag records that the question was put; setting it without asking would use up the
    // single occasion.
    EXPECT_FALSE(stats->config.ratingShown);
    EXPECT_TRUE(ui->shopScreen->isButtonsEnabled);
}

TEST_F(GameFlow, RetryKeepsTheShopsSkills) {
    Store("config.json", R"({"hideTutorial": true})");
    Store("progress.json", R"({"unlockedLevelId": 2, "skills": [0, 0, 0, 0, 0, 0]})");
    Start();
    gc->OnClickMission_MenuScreen();
    gc->OnClickContinue_ContinuePopUpScreen();
    // Asserted because an increase can be refused; the expected result below relies on both having
    // been accepted.
    ASSERT_TRUE(stats->OnClickIncrease(1));
    ASSERT_TRUE(stats->OnClickIncrease(2));
    gc->OnClickGo_ShopScreen();
    gc->OnClickGo_BriefingScreen();
    // Different from the stored zeros and from the shop's 1, so the final comparison shows which
    // set the retry restores: {0, 1, 1, 0, 0, 0} is the choice made in the shop, without the
    // pick-up and without falling back to the file.
    stats->tempProgress.skills[1] = 3;  // a pick-up during play
    gc->OnGameOver();
    gc->OnClickRetry_GameOverScreen();
    EXPECT_EQ(gc->state, State::BRIEFING);
    EXPECT_EQ(stats->tempProgress.skills, (std::vector<int>{0, 1, 1, 0, 0, 0}));
}

// The tutorial teaches the scheme in use: the player's choice stays, and nothing is stored for them.
TEST_F(GameFlow, TheTutorialKeepsTheSchemeTheGameUses) {
    Store("config.json", R"({"touchId": 3, "touchChosen": true})");
    Start();
    // Confirms that the start-up applied the stored 3; without that, the check after entering the
    // tutorial would not show that the tutorial left it alone.
    ASSERT_EQ(PlayerController::instance->currentControlId, 3);
    gc->OnClickMission_MenuScreen();
    ASSERT_EQ(gc->state, State::TUTORIAL);
    EXPECT_EQ(PlayerController::instance->currentControlId, 3);
    EXPECT_EQ(stats->config.touchId, 3);
    // The file is checked apart from the config in memory, as either could change without the
    // other.
    EXPECT_NE(Read("config.json").find("\"touchId\": 3"), std::string::npos);
}

// A paused tutorial resumes as the tutorial (through the options too), not as normal play.
TEST_F(GameFlow, APausedTutorialResumesAsTheTutorial) {
    Start();
    gc->OnClickMission_MenuScreen();
    ASSERT_EQ(gc->state, State::TUTORIAL);
    gc->OnClickMenu_InGameScreen();
    EXPECT_EQ(gc->state, State::PAUSE);
    // The options overwrite the state a second time, so what was interrupted has to be remembered
    // across both PAUSE and OPTION.
    gc->OnClickOption_PauseScreen();
    gc->OnClickOk_OptionScreen();
    EXPECT_EQ(gc->state, State::PAUSE);
    gc->OnClickResume_PauseScreen();
    EXPECT_EQ(gc->state, State::TUTORIAL);
    // The two queries exclude each other here: a resume into INGAME would carry on as a normal
    // level.
    EXPECT_TRUE(gc->IsTutorial());
    EXPECT_FALSE(gc->IsInGame());
    EXPECT_EQ(Time::timeScale(), 1);
}

// A hidden window (a browser tab put away, a minimised window, an app sent to the background) pauses
// play, and the pause stays when it shows again; on the menu nothing changes.
TEST_F(GameFlow, HidingTheWindowPausesPlay) {
    Start();
    struct Case {
        const char* what;
        Uint32 type;
        Uint8 windowEvent;
    } cases[] = {{"hidden", SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN},
                 {"minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED},
                 {"to the background", SDL_APP_WILLENTERBACKGROUND, 0}};
    // SDL_Event is a union whose members all begin with the type, so writing window.event leaves
    // the type intact. For the background event, which is not a window event, the 0 is a filler.
    auto send = [](Uint32 type, Uint8 windowEvent) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        Input::HandleEvent(e);
    };
    // Sent on the menu first, where there is no play to pause.
    send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN);
    Frames(2);
    EXPECT_EQ(gc->state, State::MENU);
    gc->OnClickMission_MenuScreen();
    ASSERT_EQ(gc->state, State::TUTORIAL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        send(c.type, c.windowEvent);
        // The events are handed to Input, and the frames give the game the chance to react to
        // them.
        Frames(2);
        EXPECT_EQ(gc->state, State::PAUSE);
        EXPECT_EQ(Time::timeScale(), 0);
        send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN);
        Frames(2);
        EXPECT_EQ(gc->state, State::PAUSE);  // the player resumes when ready
        // Brings the tutorial back into play, so each case starts from a running game and can't
        // pass on the pause left by the one before.
        gc->OnClickResume_PauseScreen();
        ASSERT_EQ(gc->state, State::TUTORIAL);
    }
}

TEST_F(GameFlow, MenuFromPauseDuringTheTutorialReturnsToTheMenu) {
    Start();
    // The test needs a tutorial object to close, so a bare one is registered if the scene came
    // without a template.
    if (!gc->tutorialControllerPrefab)
        gc->tutorialControllerPrefab = Templates::Register(
            "FlowTestTutorial", [](GameObject& root) { root.AddComponent<TutorialController>(); });
    gc->OnClickMission_MenuScreen();
    ASSERT_EQ(gc->state, State::TUTORIAL);
    ASSERT_TRUE(gc->tutorialController);
    // Held separately because the controller drops its own reference; this one tests false once
    // the object itself is gone.
    Ref<GameObject> tutorial = gc->tutorialController->gameObject;
    gc->OnClickMenu_InGameScreen();
    gc->OnClickMenu_PauseScreen();
    EXPECT_EQ(gc->state, State::MENU);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(gc->tutorialController);
    // The controller's reference is cleared at once, but the object is looked at only after
    // another frame, when its destruction has been carried out.
    Frames(1);
    EXPECT_FALSE(tutorial);  // the tutorial is closed, not left running under the menu
}

TEST_F(GameFlow, MenuMusicAtStartInGameMusicInPlay) {
    Start();
    AudioManager* audio = AudioManager::instance;
    MyAudio* tracks = MyAudio::instance;
    // The tracks must exist before they are compared, as two null pointers would count as the same
    // music.
    ASSERT_TRUE(audio && tracks && tracks->menu && tracks->inGame);
    EXPECT_EQ(audio->currentMusic.get(), tracks->menu.get());
    stats->config.hideTutorial = true;
    gc->OnClickSurvival_MenuScreen();
    EXPECT_EQ(audio->currentMusic.get(), tracks->inGame.get());
}

TEST_F(GameFlow, SharedEffectsFlashShakeAndFloatingTexts) {
    Start();
    Frames(10);  // the pool makes its clones in advance

    gc->FloatingScore({1, 2, 0}, 150);
    ASSERT_GT(gc->fxParent->childCount(), 0);
    TextMeshFloatingController* score = nullptr;
    // The parent also holds pooled clones that are waiting unused, so a text counts only if it is
    // active as well as named right.
    for (Transform* c : gc->fxParent->children())
        if (c->gameObject->activeSelf() && c->gameObject->name == "FloatingScore(Clone)")
            score = c->gameObject->GetComponent<TextMeshFloatingController>();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->textMeshText->text, "150");
    EXPECT_NEAR(score->transform->position().x, 1, 1e-4);

    gc->FloatingPlayerText("SHIELD +1");
    bool flashing = false;
    for (Transform* c : gc->fxParent->children())
        if (c->gameObject->activeSelf() && c->gameObject->name == "PlayerFloatingText(Clone)")
            flashing = c->gameObject->GetComponent<TextMeshFloatingController>()->colorFlashing;
    EXPECT_TRUE(flashing);

    Image* white = ui->inGameScreen->whiteBG;
    // The flash jumps to its peak within the call and then fades; 45 frames later the half second
    // is over and the alpha is back to 0.
    gc->Flash(0.5f);
    EXPECT_FLOAT_EQ(white->color.a, GameController::kFlashPeak);
    Frames(45);
    EXPECT_FLOAT_EQ(white->color.a, 0);

    Transform* cam = CameraInstance::camera()->transform;
    // A copy of the position, taken before the shake, to measure both the movement and the return
    // against.
    Vector3 rest = cam->position();
    gc->CameraShake(0.5f);
    // Checked in the middle of the shake, then well after it: the camera has to end where it
    // began, as any remaining offset would add up over repeated shakes.
    Frames(5);
    EXPECT_GT(Vector3::Distance(cam->position(), rest), 1e-3f);
    Frames(60);
    EXPECT_LT(Vector3::Distance(cam->position(), rest), 1e-4f);
}

TEST_F(GameFlow, TheMenuBackdropSwitchesTheBackgroundsOffUntilPlayUncoversThem) {
    Start();
    Frames(60);  // the backdrop has faded in
    BackgroundsController* bg = gc->backgroundController;
    ASSERT_TRUE(bg);
    ASSERT_FALSE(bg->backgrounds.empty());
    // One layer stands for all of them. Its active flag is checked beside hidden() to show that
    // the switch reaches the scene objects.
    GameObject* layer = bg->backgrounds.back()->gameObject;
    EXPECT_TRUE(Graphics::ViewCovered());
    EXPECT_TRUE(bg->hidden());
    EXPECT_FALSE(layer->activeSelf());
    gc->OnClickMission_MenuScreen();
    ASSERT_EQ(gc->state, State::TUTORIAL);
    Frames(60);  // the backdrop has faded out over the play
    EXPECT_FALSE(Graphics::ViewCovered());
    EXPECT_FALSE(bg->hidden());
    EXPECT_TRUE(layer->activeSelf());
    // Scrolling again.
    float x = layer->transform->children().front()->position().x;
    // A layer that was active again but standing still would keep the same x over these frames.
    Frames(10);
    EXPECT_NE(layer->transform->children().front()->position().x, x);
}

// The last mission won: the campaign is stored as finished with its totals; Continue then opens its end
// screen, and a mission played again from there changes nothing stored, won or lost.
TEST_F(GameFlow, AFinishedCampaignKeepsItsTotalsAndPlaysMissionsAgainWithoutChangingThem) {
    Store("config.json", R"({"hideTutorial": true})");
    Store("progress.json", R"({"unlockedLevelId": 19, "score": 5000, "totalKills": 100, "totalLivesLost": 2,
                               "totalSeconds": 600, "skills": [3, 3, 3, 3, 3, 3]})");
    Start();
    const int last = int(gc->levelsJson.size()) - 1;
    // The stored 19 is the last mission only while there are 20 levels; with another number the
    // rest of the test would lose its meaning, so it stops here.
    ASSERT_EQ(last, 19);
    gc->OnClickMission_MenuScreen();
    gc->OnClickContinue_ContinuePopUpScreen();
    ASSERT_EQ(gc->state, State::SHOP);
    gc->OnClickGo_ShopScreen();
    gc->OnClickGo_BriefingScreen();
    // Lets play time pass: two seconds or so of frames lift the stored 600 to at least 601.
    Frames(120);
    // Stands for the kills of this mission, which are added to the stored ones on winning: 100 +
    // 40 = 140.
    stats->lastLevelData.enemiesDestroyed = 40;
    gc->CurrentLevelFinished();
    gc->OnClickContinue_FinishLevelScreen();
    ASSERT_EQ(gc->state, State::END);
    EXPECT_TRUE(stats->progress.campaignFinished);
    EXPECT_EQ(stats->progress.totalKills, 140);
    EXPECT_GE(stats->progress.totalSeconds, 601);
    EXPECT_EQ(stats->progress.unlockedLevelId, last);
    std::string stored = Read("progress.json");
    EXPECT_NE(stored.find("\"campaignFinished\": true"), std::string::npos) << stored;
    Frames(90);
    auto* end = ui->endScreen;
    EXPECT_EQ(end->killsValueText->text, "140");

    // From the menu a finished campaign goes on at its end screen, not in a shop.
    gc->OnClickMain_EndScreen();
    gc->OnClickMission_MenuScreen();
    gc->OnClickContinue_ContinuePopUpScreen();
    ASSERT_EQ(gc->state, State::END);
    Frames(90);

    // Mission 5 again: lost, retried (still mission 5), won: back at the end, nothing stored changed.
    const std::string before = Read("progress.json");
    // The buttons count from 0 like the level ids, so button 4 is mission 5 and sets id 4 in the
    // running copy only.
    ASSERT_TRUE(end->missionButtons[4]->Press());
    ASSERT_EQ(gc->state, State::BRIEFING);
    EXPECT_EQ(stats->tempProgress.unlockedLevelId, 4);
    gc->OnClickGo_BriefingScreen();
    Frames(60);
    gc->OnGameOver();
    gc->OnClickRetry_GameOverScreen();
    // The retry has to keep the replayed mission; going back to the stored progress would give 19.
    EXPECT_EQ(stats->tempProgress.unlockedLevelId, 4);
    gc->OnClickGo_BriefingScreen();
    Frames(60);
    gc->CurrentLevelFinished();
    gc->OnClickContinue_FinishLevelScreen();
    EXPECT_EQ(gc->state, State::END);
    EXPECT_FALSE(gc->IsReplayingMission());
    // Compares the whole text of the file, so a change to any total, skill or flag would be
    // noticed.
    EXPECT_EQ(Read("progress.json"), before);
    EXPECT_EQ(stats->progress.unlockedLevelId, last);
}
