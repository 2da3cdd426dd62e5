#include <filesystem>

#include "../platform/SceneFixture.h"
#include "TestFolder.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "level/StandIns.h"
#include "data/GameStatsController.h"
#include "platform/Storage.h"
#include "platform/Template.h"
#include "services/ServiceSettings.h"
#include "ui/ShopScreenController.h"
#include "ui/UIController.h"
#include "ui/InGameScreenController.h"
#include "ui/ResultScreenControllers.h"
#include "core/CameraInstance.h"
#include "fx/TextMeshFloatingController.h"
#include "platform/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"
#include "audio/AudioManager.h"
#include "audio/MyAudio.h"

namespace {
using State = GameController::State;

class GameFlow : public SceneTest {
protected:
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
    void Store(const char* name, const std::string& json) {
        ASSERT_TRUE(Storage::WriteFile((dir / name).string(), json));
    }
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
    gc->TutorialEnded();
    EXPECT_EQ(gc->state, State::BRIEFING);
    EXPECT_EQ(stats->tempProgress.unlockedLevelId, 0);
    EXPECT_NE(Read("config.json").find("\"hideTutorial\": true"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "temp.json"));
    EXPECT_TRUE(std::filesystem::exists(dir / "tempwaves.json"));
}

TEST_F(GameFlow, MissionAtLevelZeroSkipsTheContinuePopUp) {
    Store("config.json", R"({"hideTutorial": true})");
    Store("progress.json", R"({"unlockedLevelId": 0})");
    Start();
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
    EXPECT_EQ(stats->tempProgress.unlockedLevelId, 3);
}

TEST_F(GameFlow, OptionsReturnWhereTheyWereOpened) {
    Start();
    gc->OnClickOption_MenuScreen();
    EXPECT_EQ(gc->state, State::OPTION_IN_MENU);
    gc->OnClickOk_OptionScreen();
    EXPECT_EQ(gc->state, State::MENU);

    stats->config.hideTutorial = true;
    gc->OnClickSurvival_MenuScreen();
    EXPECT_EQ(gc->state, State::INGAME);
    gc->OnClickMenu_InGameScreen();
    EXPECT_EQ(gc->state, State::PAUSE);
    EXPECT_EQ(Time::timeScale(), 0);
    gc->OnClickOption_PauseScreen();
    EXPECT_EQ(gc->state, State::OPTION);
    gc->OnClickOk_OptionScreen();
    EXPECT_EQ(gc->state, State::PAUSE);
    EXPECT_EQ(Time::timeScale(), 0);  // still stopped
    gc->OnClickResume_PauseScreen();
    EXPECT_EQ(gc->state, State::INGAME);
    EXPECT_EQ(Time::timeScale(), 1);
    gc->OnClickOk_OptionScreen();  // outside the option states: nothing
    EXPECT_EQ(gc->state, State::INGAME);
}

TEST_F(GameFlow, FinishingTheLastLevelShowsTheEndAndLeavesProgressAlone) {
    Start();
    int last = int(gc->levelsJson.size()) - 1;
    ASSERT_GT(last, 1);
    std::string stored = "{\"unlockedLevelId\": " + std::to_string(last) + "}";
    Store("progress.json", stored);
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
    EXPECT_EQ(stats->tempProgress.unlockedLevelId, last);
    EXPECT_EQ(Read("progress.json"), stored);
}

TEST_F(GameFlow, ContinueTwiceAdvancesOneMission) {
    Store("config.json", R"({"hideTutorial": true})");
    Start();
    gc->OnClickMission_MenuScreen();
    gc->OnClickGo_BriefingScreen();
    gc->CurrentLevelFinished();
    gc->OnClickContinue_FinishLevelScreen();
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
        ServiceSettings::Set(saved_);
        GameFlow::TearDown();
    }
    // Wins the second mission with `store` as the store address and goes on from its results.
    void WinTheSecondMissionAndContinue(const char* store) {
        ServiceSettings settings = saved_;
        settings.storeUrl = store;
        ServiceSettings::Set(settings);
        Store("config.json", R"({"hideTutorial": true})");
        Store("progress.json", R"({"unlockedLevelId": 1, "skills": [1, 0, 0, 0, 0, 0]})");
        Start();
        gc->OnClickMission_MenuScreen();
        gc->OnClickContinue_ContinuePopUpScreen();
        gc->OnClickGo_ShopScreen();
        gc->OnClickGo_BriefingScreen();
        gc->CurrentLevelFinished();
        for (int i = 0; i < 120; ++i) {  // the results stay up, uninterrupted
            Frames(1);
            ASSERT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->finishLevelScreen)) << "frame " << i;
        }
        gc->OnClickContinue_FinishLevelScreen();
        Frames(120);
        EXPECT_EQ(gc->state, State::SHOP);
    }
    ServiceSettings saved_ = ServiceSettings::Get();
};

TEST_F(RatingFlow, AskedOverTheShopAfterTheResultsWhenThereIsAStorePage) {
    WinTheSecondMissionAndContinue("https://example.org/store");
    EXPECT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->ratingScreen));
    EXPECT_TRUE(stats->config.ratingShown);
    gc->OnClickLater_RatingScreen();
    Frames(90);
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    EXPECT_EQ(gc->state, State::SHOP);
    EXPECT_TRUE(ui->shopScreen->isButtonsEnabled);
}

TEST_F(RatingFlow, NeverAskedWithoutAStorePage) {
    WinTheSecondMissionAndContinue("");
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    EXPECT_FALSE(stats->config.ratingShown);
    EXPECT_TRUE(ui->shopScreen->isButtonsEnabled);
}

TEST_F(GameFlow, RetryKeepsTheShopsSkills) {
    Store("config.json", R"({"hideTutorial": true})");
    Store("progress.json", R"({"unlockedLevelId": 2, "skills": [0, 0, 0, 0, 0, 0]})");
    Start();
    gc->OnClickMission_MenuScreen();
    gc->OnClickContinue_ContinuePopUpScreen();
    ASSERT_TRUE(stats->OnClickIncrease(1));
    ASSERT_TRUE(stats->OnClickIncrease(2));
    gc->OnClickGo_ShopScreen();
    gc->OnClickGo_BriefingScreen();
    stats->tempProgress.skills[1] = 3;  // a pick-up during play
    gc->OnGameOver();
    gc->OnClickRetry_GameOverScreen();
    EXPECT_EQ(gc->state, State::BRIEFING);
    EXPECT_EQ(stats->tempProgress.skills, (std::vector<int>{0, 1, 1, 0, 0, 0}));
}

TEST_F(GameFlow, TheTutorialSelectsAndStoresTheFirstControlScheme) {
    Store("config.json", R"({"touchId": 3})");
    Start();
    ASSERT_EQ(stats->config.touchId, 3);
    gc->OnClickMission_MenuScreen();
    ASSERT_EQ(gc->state, State::TUTORIAL);
    EXPECT_EQ(stats->config.touchId, 1);
    EXPECT_NE(Read("config.json").find("\"touchId\": 1"), std::string::npos);
}

// A paused tutorial resumes as the tutorial (through the options too), not as normal play.
TEST_F(GameFlow, APausedTutorialResumesAsTheTutorial) {
    Start();
    gc->OnClickMission_MenuScreen();
    ASSERT_EQ(gc->state, State::TUTORIAL);
    gc->OnClickMenu_InGameScreen();
    EXPECT_EQ(gc->state, State::PAUSE);
    gc->OnClickOption_PauseScreen();
    gc->OnClickOk_OptionScreen();
    EXPECT_EQ(gc->state, State::PAUSE);
    gc->OnClickResume_PauseScreen();
    EXPECT_EQ(gc->state, State::TUTORIAL);
    EXPECT_TRUE(gc->IsTutorial());
    EXPECT_FALSE(gc->IsInGame());
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(GameFlow, MenuFromPauseDuringTheTutorialReturnsToTheMenu) {
    Start();
    if (!gc->tutorialControllerPrefab)
        gc->tutorialControllerPrefab = Templates::Register("FlowTestTutorial", [](GameObject& root) {
            root.AddComponent<TutorialController>();
        });
    gc->OnClickMission_MenuScreen();
    ASSERT_EQ(gc->state, State::TUTORIAL);
    ASSERT_TRUE(gc->tutorialController);
    Ref<GameObject> tutorial = gc->tutorialController->gameObject;
    gc->OnClickMenu_InGameScreen();
    gc->OnClickMenu_PauseScreen();
    EXPECT_EQ(gc->state, State::MENU);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(gc->tutorialController);
    Frames(1);
    EXPECT_FALSE(tutorial);  // the tutorial is closed, not left running under the menu
}

TEST_F(GameFlow, MenuMusicAtStartInGameMusicInPlay) {
    Start();
    AudioManager* audio = MyBehaviour::audioManager();
    MyAudio* tracks = MyBehaviour::myAudio();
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
    gc->Flash(0.5f);
    EXPECT_FLOAT_EQ(white->color.a, 1);
    Frames(45);
    EXPECT_FLOAT_EQ(white->color.a, 0);

    Transform* cam = CameraInstance::camera()->transform;
    Vector3 rest = cam->position();
    gc->CameraShake(0.5f);
    Frames(5);
    EXPECT_GT(Vector3::Distance(cam->position(), rest), 1e-3f);
    Frames(60);
    EXPECT_LT(Vector3::Distance(cam->position(), rest), 1e-4f);
}
