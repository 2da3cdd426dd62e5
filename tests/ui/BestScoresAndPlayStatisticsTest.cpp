// The best-scores pop-up over the menu and the options' choice of keeping analytics events in a file.
#include <filesystem>
#include <memory>

#include "GameScreensKit.h"
#include "data/JsonStore.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "platform/physics/Layers.h"
#include "platform/ui/Image.h"
#include "platform/ui/NumberFormat.h"
#include "services/AnalysticManager.h"
#include "ui/LeaderboardScreenController.h"
#include "ui/MenuScreenController.h"
#include "ui/OptionScreenControllers.h"
#include "ui/UIButtonController.h"

namespace {
using State = GameController::State;
using Board = LeaderboardScreenController::Board;

class BestScores : public GameScreens {
protected:
    void SetUp() override {
        GameScreens::SetUp();
        PlayerPrefs::Reload();
        Localization::SetLanguage("English");
    }
    void TearDown() override {
        Localization::SetLanguage("English");
        GameScreens::TearDown();
    }
    MenuScreenController* Menu() { return ui->menuScreen; }
    UIButtonController* TrophyButton() { return Menu()->menuButtons.back().get(); }
    bool MenuTakesInput() {
        for (auto& b : Menu()->menuButtons)
            if (!b->IsPressable()) return false;
        return true;
    }
    bool MenuButtonsOff() {
        for (auto& b : Menu()->menuButtons)
            if (b->IsPressable()) return false;
        return true;
    }
    LeaderboardScreenController* OpenBoards() {
        EXPECT_TRUE(TrophyButton()->Press());
        Seconds(0.5f);
        return ui->leaderboardScreen;
    }
    // The rank, score, time (where the board shows one) and date texts of the rows on show.
    std::vector<std::string> Shown(LeaderboardScreenController* s) {
        std::vector<std::string> out;
        for (auto& r : s->rows) {
            if (!r.band->gameObject->activeSelf()) continue;
            std::string time = r.time->gameObject->activeSelf() ? TextOf(r.time) + " " : "";
            out.push_back(TextOf(r.rank) + " " + TextOf(r.score) + " " + time + TextOf(r.date));
        }
        return out;
    }
    // The game closed and started again over the same data folder.
    void Restart() {
        scene.reset();
        Time::Reset();
        Time::SetHeadless(true);
        Layers::Reset();
        PlayerPrefs::Reload();
        scene = std::make_unique<Scene>();
        Start();
    }
    static bool Selected(const RadioButtonGroup& group, int id) {
        for (size_t i = 0; i < group.buttons.size(); ++i)
            if ((int(i) == id) != (group.buttons[i]->onState->color.a == 1)) return false;
        return true;
    }
};
}  // namespace

TEST_F(BestScores, OpenFromTheMenuAndCloseWithCloseOrTheBackKeyGivingTheMenuBack) {
    Start();
    stats->config.hideTutorial = true;
    stats->progress.unlockedLevelId = 2;  // a campaign to continue
    Seconds(1.2f);
    ASSERT_TRUE(MenuTakesInput());
    LeaderboardScreenController* boards = OpenBoards();
    EXPECT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(boards));
    EXPECT_EQ(gc->state, State::MENU);
    EXPECT_TRUE(MenuButtonsOff());
    UIButtonController* close = boards->defaultButtons.back().get();
    ASSERT_TRUE(close->IsPressable());
    // A second request while it is up changes nothing.
    ui->OnUILeaderboard();
    EXPECT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(boards));

    // The pop-up is checked in two steps: right after the press its own button is already dead, so
    // a second press cannot land, and half a second later the pop-up is gone.
    close->Press();
    EXPECT_FALSE(close->IsPressable());
    EXPECT_TRUE(MenuButtonsOff());  // back only once the pop-up has gone
    Seconds(0.5f);
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    EXPECT_TRUE(MenuTakesInput());

    // The back key closes it and does not reach the menu (which would quit).
    OpenBoards();
    Key(KeyCode::Escape);
    Seconds(0.5f);
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    EXPECT_TRUE(MenuTakesInput());
    EXPECT_FALSE(Application::quitRequested());

    // The continue choice still takes the main set's place, without the trophy, and refuses the boards.
    Menu()->menuButtons[0]->Press();
    Seconds(0.5f);
    ASSERT_EQ(gc->state, State::CONTINUEPOPUP);
    EXPECT_FALSE(TrophyButton()->gameObject->activeSelf());
    // The trophy is hidden in this state, so both ways of asking for the boards are called
    // directly: the game controller's click handler and the UI's own request.
    gc->OnClickLeaderboard_MenuScreen();
    ui->OnUILeaderboard();
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    for (auto& b : Menu()->continueButtons) EXPECT_TRUE(b->IsPressable());
    // In the continue state the back key only returns to the main set. The quit check below tells
    // this apart from the key also reaching the menu.
    Key(KeyCode::Escape);
    Seconds(0.5f);
    EXPECT_EQ(gc->state, State::MENU);
    EXPECT_TRUE(MenuTakesInput());
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(BestScores, TheBoardsListTheStoredScoresBestFirstInTheLanguagesFormat) {
    // A game that scored nothing is no best score: an entry of 0 left by an older version is not listed.
    ASSERT_TRUE(Storage::WriteFile(JsonStore::FilePathOf("leaderboard.json"),
                                   R"({"boards": [{"id": "HighScore", "entries": [
        {"score": 1500, "date": "2026-03-01"}, {"score": 1234567, "date": "2026-12-24"}, {"score": 90, "date": "soon"},
        {"score": 0, "date": "2026-03-02"}]}]})"));
    Start();
    Seconds(1.2f);
    LeaderboardScreenController* boards = OpenBoards();
    ASSERT_TRUE(Selected(boards->boardGroup, Board::Campaign));
    EXPECT_EQ(Shown(boards),
              (std::vector<std::string>{"1 1,234,567 24 Dec 2026", "2 1,500 1 Mar 2026", "3 90 "}));
    EXPECT_FALSE(boards->timeHeader->gameObject->activeSelf());  // a mission's time is not kept
    EXPECT_TRUE(Logged("Leaderboard entry 3 has no readable date: \"soon\""));
    EXPECT_FALSE(boards->emptyText->gameObject->activeSelf());

    // Survival has nothing yet: the board says so.
    ASSERT_TRUE(boards->boardGroup.buttons[Board::Survival]->Press());
    EXPECT_TRUE(Selected(boards->boardGroup, Board::Survival));
    EXPECT_TRUE(Shown(boards).empty());
    EXPECT_TRUE(boards->emptyText->gameObject->activeSelf());
    EXPECT_EQ(TextOf(boards->emptyText), "No scores yet");
    EXPECT_FALSE(boards->scoreHeader->gameObject->activeInHierarchy());  // no headings over no rows
    Key(KeyCode::Escape);
    Seconds(0.5f);

    // A survival score reported now shows at the next opening with the time survived, dated today; a
    // survival game that scored nothing is not listed. In Vietnamese the digits group with dots and dates
    // read day first.
    gc->mode = GameController::Mode::SURVIVAL;
    stats->tempProgress.score = 4200;
    stats->lastLevelData.mapReached = 75.4f;  // seconds survived
    gc->ReportHighScore();
    stats->tempProgress.score = 0;
    gc->ReportHighScore();
    gc->OnClickChangeLanguage_OptionScreen(1);
    OpenBoards();
    ASSERT_EQ(Shown(boards).size(), 1u);
    EXPECT_EQ(TextOf(boards->rows[0].score), "4.200");
    EXPECT_TRUE(boards->rows[0].time->gameObject->activeSelf());
    EXPECT_EQ(TextOf(boards->rows[0].time), "1:15");
    EXPECT_TRUE(boards->timeHeader->gameObject->activeSelf());
    EXPECT_EQ(TextOf(boards->timeHeader), "THỜI GIAN");
    EXPECT_EQ(TextOf(boards->rows[0].date).size(), 10u);  // "dd/mm/yyyy"
    EXPECT_EQ(TextOf(boards->defaultButtons.back()->text), "ĐÓNG");
    boards->boardGroup.buttons[Board::Campaign]->Press();
    EXPECT_EQ(Shown(boards)[0], "1 1.234.567 24/12/2026");
}

// Needs no scene, as FormatDate is static. The refused inputs each break one rule: month 13 has
// the right shape but is out of range, "2026-1-245" has the right ten characters with a dash out
// of place, and the trailing x makes the text too long.
TEST(BestScoresDates, ReadOnlyWellFormedDates) {
    struct Case {
        NumberFormat::Culture culture;
        const char* in;
        const char* out;
    } cases[] = {
        {NumberFormat::Culture::English, "2026-12-24", "24 Dec 2026"},
        {NumberFormat::Culture::English, "2027-01-05", "5 Jan 2027"},
        {NumberFormat::Culture::Vietnamese, "2027-01-05", "05/01/2027"},
        {NumberFormat::Culture::English, "2026-13-01", ""},
        {NumberFormat::Culture::English, "2026-1-245", ""},
        {NumberFormat::Culture::English, "2026-12-24x", ""},
        {NumberFormat::Culture::English, "", ""},
    };
    for (const Case& c : cases) {
        NumberFormat::SetCulture(c.culture);
        EXPECT_EQ(LeaderboardScreenController::FormatDate(c.in), c.out) << c.in;
    }
    // The culture is shared by the whole process. Left at the last case's value, it would override
    // the language in tests that run later.
    NumberFormat::SetCulture(NumberFormat::Culture::FollowLanguage);
}

TEST_F(BestScores, KeepingPlayStatisticsInAFileIsOffByDefaultAppliesAtOnceAndSurvivesARestart) {
    Start();
    const std::string logPath = JsonStore::FilePathOf(AnalysticManager::kFileName);
    auto openOptions = [&] {
        Seconds(1.2f);
        gc->OnClickOption_MenuScreen();
        Seconds(1);
        return ui->optionScreen;
    };
    OptionScreenController* options = openOptions();
    EXPECT_FALSE(AnalysticManager::FileAllowed());
    EXPECT_TRUE(Selected(options->analyticsFileGroup, 0));
    AnalysticManager::Track("BeforeAllowed");
    EXPECT_FALSE(std::filesystem::exists(logPath));

    ASSERT_TRUE(options->analyticsFileGroup.buttons[1]->Press());
    EXPECT_TRUE(AnalysticManager::FileAllowed());
    EXPECT_TRUE(Selected(options->analyticsFileGroup, 1));
    AnalysticManager::Track("AfterAllowed");
    std::string text;
    ASSERT_TRUE(Storage::ReadFile(logPath, text));
    EXPECT_NE(text.find("AfterAllowed"), std::string::npos);
    EXPECT_EQ(text.find("BeforeAllowed"), std::string::npos);

    Restart();
    EXPECT_TRUE(AnalysticManager::FileAllowed());
    options = openOptions();
    EXPECT_TRUE(Selected(options->analyticsFileGroup, 1));
    ASSERT_TRUE(options->analyticsFileGroup.buttons[0]->Press());
    EXPECT_FALSE(AnalysticManager::FileAllowed());
    AnalysticManager::Track("AfterRefused");
    ASSERT_TRUE(Storage::ReadFile(logPath, text));
    EXPECT_EQ(text.find("AfterRefused"), std::string::npos);

    Restart();
    EXPECT_FALSE(AnalysticManager::FileAllowed());
    EXPECT_TRUE(Selected(openOptions()->analyticsFileGroup, 0));
}
