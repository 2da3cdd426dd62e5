/*
 * Drives the game through its controller, its buttons and injected input, then checks what the
 * menu, briefing, results, rating and confirmation screens show and which state the controller is
 * in. Waits in seconds or frames separate the steps, since sweeps, counts and enemy cards change
 * over time and a different wait would read another moment of them. The tests choose the situation
 * by writing to the shared stats object before the step that reads it: progress is the saved
 * campaign, tempProgress the one being played, and lastLevelData feeds the results.
 */
#include "GameScreensKit.h"
#include "components/Group.h"
#include "data/JsonStore.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Storage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/PlayerController.h"
#include "ui/BriefingScreenController.h"
#include "ui/MenuScreenController.h"
#include "ui/OptionScreenControllers.h"
#include "ui/ResultScreenControllers.h"
#include "ui/ShopScreenController.h"
#include "ui/UIButtonController.h"

namespace {
using State = GameController::State;

// Starts the game before each test body, so a test begins while the menu is still opening. A test
// that needs the open menu has to wait for it first.
class Screens : public GameScreens {
protected:
    void SetUp() override {
        GameScreens::SetUp();
        Start();
    }
    // The name of the one active member of a picture group.
    static std::string Showing(Group* g) {
        // Joins the names of all active members instead of stopping at the first. Two pictures
        // shown together give a joined name that fails the comparison, and none shown gives an
        // empty string.
        std::string name;
        for (auto& o : g->gameObjects)
            if (o && o->activeSelf()) name += o->name;
        return name;
    }
};
}  // namespace

// Samples the opening at about 1 and 2.1 seconds. Input is on at the first sample although the
// sweep need not be finished, so the buttons do not wait for fadeSize to reach 0.
TEST_F(Screens, TheMenuOpensWithItsSweepAndTakesInputOnceOpen) {
    MenuScreenController* menu = ui->menuScreen;
    EXPECT_EQ(ui->currentScreen, static_cast<BaseScreenController*>(menu));
    EXPECT_FALSE(menu->isButtonsEnabled);
    Seconds(1);
    EXPECT_TRUE(menu->isButtonsEnabled);
    EXPECT_LT(menu->fadeSize(), 1);  // mostly open
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(menu->fadeSize(), 0);
}

// A tap on Mission while the menu is still opening: the continue set must take input once the menu is open.
TEST_F(Screens, TheContinueSetTakesInputWhenMissionIsTappedDuringTheOpening) {
    // Both values steer the Mission button: with the tutorial hidden and a saved level above 0 it
    // offers the continue set. With nothing saved it would go straight to the briefing.
    stats->config.hideTutorial = true;
    stats->progress.unlockedLevelId = 2;
    MenuScreenController* menu = ui->menuScreen;
    ASSERT_FALSE(menu->isButtonsEnabled);
    Seconds(0.6f);  // the sweep is still closing; the button already takes a tap
    ASSERT_FALSE(menu->isButtonsEnabled);
    Button* mission = menu->menuButtons[0]->gameObject->GetComponent<Button>();
    ASSERT_NE(mission, nullptr);
    // The tap goes in as input at the button's place on screen, not as a direct Press(), so the
    // route from touch to button is tested during the sweep as well.
    Input::InjectTap(0, mission->screenCenter());
    Frames(2);
    EXPECT_EQ(gc->state, State::CONTINUEPOPUP);
    // Outlasts the rest of the opening. By then the continue set has replaced the main one, and it
    // is this set that must have been switched on.
    Seconds(2);
    EXPECT_TRUE(menu->isButtonsEnabled);
    for (auto& b : menu->continueButtons) EXPECT_TRUE(b->IsPressable());
}

// Follows the two button sets both ways. The back key steps back one level at a time: from the
// continue set it returns to the main set without asking to quit, and only a second press, on the
// main set, requests it.
TEST_F(Screens, TheContinueSetReplacesTheMainSetAndTheBackKeyReturns) {
    stats->config.hideTutorial = true;
    stats->progress.unlockedLevelId = 2;
    Seconds(1.5f);
    MenuScreenController* menu = ui->menuScreen;
    menu->menuButtons[0]->Press();  // Mission
    EXPECT_EQ(gc->state, State::CONTINUEPOPUP);
    EXPECT_EQ(menu->currentMenu, MenuScreenController::Menu::Continue);
    // The state changes with the press itself, but the sets need time to swap, so the buttons are
    // checked half a second later.
    Seconds(0.5f);
    for (auto& b : menu->menuButtons) EXPECT_FALSE(b->gameObject->activeSelf());
    for (auto& b : menu->continueButtons) EXPECT_TRUE(b->isEnabled && b->gameObject->activeSelf());
    Key(KeyCode::Escape);
    EXPECT_EQ(gc->state, State::MENU);
    Seconds(0.5f);
    EXPECT_EQ(menu->currentMenu, MenuScreenController::Menu::Menu);
    for (auto& b : menu->menuButtons) EXPECT_TRUE(b->IsPressable());
    EXPECT_FALSE(Application::quitRequested());
    Key(KeyCode::Escape);
    EXPECT_TRUE(Application::quitRequested());
}

// Checks that a kind sent by several waves gets one card. The waves send Fighter, Tank, Fighter,
// Bomber, which leaves the cycle Fighter, Tank, Bomber.
TEST_F(Screens, TheBriefingCyclesTheMissionsEnemyKindsInOrderOfFirstAppearance) {
    // A mission whose waves send A, B, A, C.
    LevelJson level;
    level.boss = "Boss-Octopus";
    for (const char* id : {"Enemy-Fighter", "Enemy-Tank", "Enemy-Fighter", "Enemy-Bomber"}) {
        WaveJson w;
        w.aircrafts.push_back({id, 1});
        level.waves.push_back(w);
    }
    // The level has to be in place before the briefing opens, as the briefing takes its boss and
    // enemies from it. Index 3 is titled "MISSION 4" because titles count from 1.
    gc->levelsJson[3] = level;
    stats->tempProgress.unlockedLevelId = 3;
    gc->OnGameBriefing();
    BriefingScreenController* b = ui->briefingScreen;
    Seconds(1.2f);
    ASSERT_EQ(ui->currentScreen, static_cast<BaseScreenController*>(b));
    EXPECT_EQ(TextOf(b->missionTitleText), "MISSION 4");
    EXPECT_EQ(TextOf(b->bossNameText), "SKY OCTOPUS");
    EXPECT_EQ(Showing(b->bossImages.get()), "Boss-Octopus");
    std::vector<std::string> cards;
    // The first sample falls at about 1.2 seconds, when the cycle is already at its second card,
    // and each 2 second wait moves on by one. Four samples therefore read Tank, Bomber, Fighter,
    // Tank, which also proves the wrap from the last kind to the first.
    for (int i = 0; i < 4; ++i) {
        cards.push_back(Showing(b->enemyImages.get()));
        Seconds(2);
    }
    EXPECT_EQ(cards, (std::vector<std::string>{"Enemy-Tank", "Enemy-Bomber", "Enemy-Fighter", "Enemy-Tank"}));
    EXPECT_NE(TextOf(b->enemyDescriptionText).find("WEAPON: "), std::string::npos);
    // Once shown, the frame has grown out of the logo into place and the card has slid in.
    EXPECT_NEAR(b->frameTransform->localScale.x, 1, 1e-3);
    EXPECT_NEAR(b->enemyFrameTransform->position().x, b->enemyFramePosition.x, 1e-3);
    EXPECT_FLOAT_EQ(b->currentLogo->color.a, 1);
}

TEST_F(Screens, TheBriefingPicksTheLogoByMissionAndChecksTheLevelIndex) {
    // Level indexes start at 0, so 10 is mission 11 and 1 is mission 2. Going from map 2 to map 0
    // and back to mission 11 shows that the briefing is set anew on each visit.
    stats->tempProgress.unlockedLevelId = 10;
    gc->OnGameBriefing();
    Seconds(1);
    BriefingScreenController* b = ui->briefingScreen;
    EXPECT_EQ(b->currentMapId, 2);  // mission 11 is played on the snow map
    gc->OnGameMenu();
    Seconds(1.5f);
    stats->tempProgress.unlockedLevelId = 1;
    gc->OnGameBriefing();
    Seconds(1);
    EXPECT_EQ(b->currentMapId, 0);  // mission 2, still the green fields
    stats->tempProgress.unlockedLevelId = 10;
    gc->OnGameMenu();
    Seconds(1.5f);
    gc->OnGameBriefing();
    Seconds(1);
    EXPECT_EQ(TextOf(b->missionTitleText), "MISSION 11");
    // Calls the lookup directly, without opening a briefing: an index with no level gives null and
    // a log line.
    stats->tempProgress.unlockedLevelId = 99;
    EXPECT_EQ(b->MissionLevel(), nullptr);
    EXPECT_TRUE(Logged("Briefing: no level 99"));
    // A boss or enemy without a picture leaves its frame empty and says so.
    stats->tempProgress.unlockedLevelId = 0;
    gc->levelsJson[0].boss = "Boss-Unknown";
    gc->OnGameMenu();
    Seconds(1.5f);
    gc->OnGameBriefing();
    Seconds(1);
    EXPECT_TRUE(Logged("Briefing: no picture of \"Boss-Unknown\" in BossImages"));
    EXPECT_EQ(Showing(b->bossImages.get()), "");
}

TEST_F(Screens, TheBriefingSpeaksVietnamese) {
    // The language is changed before the briefing opens, so this covers texts built in Vietnamese,
    // not texts translated while on screen.
    gc->OnClickChangeLanguage_OptionScreen(1);
    gc->OnGameBriefing();
    Seconds(1);
    EXPECT_EQ(TextOf(ui->briefingScreen->missionTitleText), "NHIỆM VỤ 1");
    EXPECT_EQ(TextOf(ui->briefingScreen->bossNameText), "KHINH KHÍ CẦU BÃO TỐ");
    EXPECT_NE(TextOf(ui->briefingScreen->enemyDescriptionText).find("VŨ KHÍ: PHÁO ĐƠN"), std::string::npos);
    EXPECT_EQ(TextOf(ui->briefingScreen->enemyTitleText), "TIÊM KÍCH HORNET");
}

TEST_F(Screens, LevelFinishedCountsScoreKillsAndTheSurvivalBonus) {
    stats->config.hideTutorial = true;
    gc->OnClickMission_MenuScreen();
    gc->OnClickGo_BriefingScreen();
    Seconds(1);
    // The results are set by hand before the level is finished, since the pop-up takes its figures
    // from them. 37 of 40 is 92.5%, shown as 92% because the percentage is rounded down.
    stats->tempProgress.score = 123456;
    stats->lastLevelData.enemiesDestroyed = 37;
    stats->lastLevelData.enemiesSpawned = 40;
    PlayerController::instance->lives = 3;
    gc->CurrentLevelFinished();
    FinishLevelScreenController* s = ui->finishLevelScreen;
    Seconds(0.15f);
    EXPECT_EQ(TextOf(s->scoreValueText), "");  // the counts start once the pop-up has shown
    Seconds(3.3f);
    EXPECT_EQ(TextOf(s->scoreValueText), "123,456");
    EXPECT_EQ(TextOf(s->enemiesDestroyedValueText), "37");
    EXPECT_EQ(TextOf(s->killPercentageValueText), "92%");
    EXPECT_EQ(TextOf(s->survivalBonusValueText), "15,000");
}

TEST_F(Screens, GameOverShowsTheMapReachedOrTheTimeSurvived) {
    stats->config.hideTutorial = true;
    gc->OnClickMission_MenuScreen();
    gc->OnClickGo_BriefingScreen();
    Seconds(1);
    // The third value is read by mode. In a mission it is the part of the map covered, so 0.437
    // shows as 43%, cut and not rounded.
    stats->lastLevelData = {0, 0, 0.437f, 0};
    gc->OnGameOver();
    GameOverScreenController* s = ui->gameOverScreen;
    Seconds(3.5f);
    EXPECT_EQ(TextOf(s->mapReachedValueText), "43%");
    EXPECT_EQ(TextOf(s->killPercentageValueText), "0%");  // nothing spawned
    EXPECT_EQ(TextOf(s->mapReachedLabelText), "MAP REACHED");

    gc->OnClickQuit_GameOverScreen();
    Seconds(2);
    gc->OnClickSurvival_MenuScreen();
    Seconds(1);
    // In survival the same third value is a time in seconds: 75 shows as 1:15. The first two are
    // kills and spawns, 5 of 10, hence 50%.
    stats->lastLevelData = {5, 10, 75, 0};
    gc->OnGameOver();
    Seconds(3.5f);
    EXPECT_EQ(TextOf(s->mapReachedValueText), "1:15");
    EXPECT_EQ(TextOf(s->mapReachedLabelText), "TIME SURVIVED");
    EXPECT_EQ(TextOf(s->killPercentageValueText), "50%");
}

// With nothing spawned the result is 0, not a division by zero. 2 of 3 is 66.7%, cut to 66.
TEST_F(Screens, KillPercentageRoundsDownAndSurvivesNothingSpawned) {
    EXPECT_EQ(ResultScreenController::KillPercentage(0, 0), 0);
    EXPECT_EQ(ResultScreenController::KillPercentage(2, 3), 66);
    EXPECT_EQ(ResultScreenController::KillPercentage(5, 5), 100);
}

TEST_F(Screens, TheRatingIsAskedOnceOverTheShopAfterTheResults) {
    FinishSecondMission();
    UIButtonController* cont = ui->finishLevelScreen->defaultButtons[0].get();
    Seconds(1.5f);
    ASSERT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->finishLevelScreen));
    ASSERT_TRUE(cont->Press());
    EXPECT_FALSE(cont->Press());  // already off
    Seconds(1.5f);
    EXPECT_EQ(gc->state, State::SHOP);
    EXPECT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->ratingScreen));
    EXPECT_FALSE(ui->shopScreen->isButtonsEnabled);  // covered by the pop-up
    EXPECT_TRUE(stats->config.ratingShown);
    // The file is read while the question is still unanswered, so the flag must be stored when the
    // pop-up appears and not when a button is pressed.
    std::string config;
    ASSERT_TRUE(Storage::ReadFile(JsonStore::FilePathOf("config.json"), config));
    EXPECT_NE(config.find("\"ratingShown\": true"), std::string::npos);
    ui->ratingScreen->defaultButtons[1]->Press();  // Later
    Seconds(1);
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    EXPECT_TRUE(ui->shopScreen->isButtonsEnabled);
    // Neither the shop nor the rating pop-up may disturb the saved campaign, which stands at two
    // missions cleared.
    EXPECT_EQ(stats->progress.unlockedLevelId, 2);
}

// The briefing's Back and the back key return to where the briefing was opened from.
TEST_F(Screens, TheBriefingGoesBackToTheShopOrTheMenuItCameFrom) {
    stats->config.hideTutorial = true;
    Seconds(1.5f);
    gc->OnClickMission_MenuScreen();  // a first campaign: straight to the briefing
    ASSERT_EQ(gc->state, State::BRIEFING);
    Seconds(1.2f);
    Key(KeyCode::Escape);
    EXPECT_EQ(gc->state, State::MENU);

    stats->progress.unlockedLevelId = 2;
    // Two cleared missions give two skill points, and both are spent here. With a point left, Go
    // would ask for confirmation first and the state would not yet be BRIEFING.
    stats->progress.skills = {1, 1, 0, 0, 0, 0};
    Seconds(1.5f);
    gc->OnClickMission_MenuScreen();
    gc->OnClickContinue_ContinuePopUpScreen();
    ASSERT_EQ(gc->state, State::SHOP);
    Seconds(1.2f);
    gc->OnClickGo_ShopScreen();
    ASSERT_EQ(gc->state, State::BRIEFING);
    Seconds(1.2f);
    UIButtonController* back = nullptr;
    // The button is looked up by object name, so the test does not depend on its place in the
    // list. The null check below catches a renamed button.
    for (auto& b : ui->briefingScreen->defaultButtons)
        if (b && b->gameObject->name == "BackButton") back = b.get();
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->Press());
    EXPECT_EQ(gc->state, State::SHOP);
    EXPECT_EQ(stats->tempProgress.unlockedLevelId, 2);  // the same mission is still ahead
}

// New Game over a saved campaign asks first: Cancel (or the back key) keeps the campaign, the confirming
// answer starts over.
TEST_F(Screens, NewGameOverASavedCampaignAsksBeforeStartingOver) {
    stats->config.hideTutorial = true;
    // Any saved level above 0 brings up the continue set; 3 is also the value that must survive
    // both cancelled attempts.
    stats->progress.unlockedLevelId = 3;
    Seconds(1.5f);
    MenuScreenController* menu = ui->menuScreen;
    menu->menuButtons[0]->Press();  // Mission
    Seconds(0.5f);
    ASSERT_TRUE(menu->continueButtons[1]->Press());  // New Game
    Seconds(1);
    ASSERT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->confirmScreen));
    EXPECT_EQ(gc->state, State::CONTINUEPOPUP);
    for (auto& b : menu->continueButtons) EXPECT_FALSE(b->IsPressable());  // covered by the question
    Key(KeyCode::Escape);                                                  // the back key cancels
    Seconds(1);
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    // The back key closes only the question on top. The continue set below stays open, whereas the
    // same key without the question would lead to the main menu.
    EXPECT_EQ(gc->state, State::CONTINUEPOPUP);
    EXPECT_EQ(stats->progress.unlockedLevelId, 3);
    EXPECT_TRUE(menu->continueButtons[1]->IsPressable());

    // Asks again to cancel with the button this time, then a third time to confirm. Each round
    // needs the continue set to take input again after the question closes.
    ASSERT_TRUE(menu->continueButtons[1]->Press());
    Seconds(1);
    ui->confirmScreen->defaultButtons[1]->Press();  // Cancel
    Seconds(1);
    EXPECT_EQ(gc->state, State::CONTINUEPOPUP);

    ASSERT_TRUE(menu->continueButtons[1]->Press());
    Seconds(1);
    ASSERT_TRUE(ui->confirmScreen->defaultButtons[0]->Press());   // New Game
    EXPECT_FALSE(ui->confirmScreen->defaultButtons[0]->Press());  // answered once
    EXPECT_EQ(gc->state, State::BRIEFING);
    // The campaign being played is back at the first mission, index 0.
    EXPECT_EQ(stats->tempProgress.unlockedLevelId, 0);
}
