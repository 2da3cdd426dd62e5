#include <algorithm>
#include <string>
#include <vector>

#include "../platform/SceneFixture.h"
#include "bot/AutoPlayer.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "data/Progress.h"
#include "platform/Application.h"
#include "platform/JsonRecord.h"
#include "platform/input/Input.h"
#include "ui/ResultScreenControllers.h"
#include "ui/UIController.h"

namespace {
std::string Digits(const std::string& s) {
    std::string d;
    for (char c : s)
        if (c >= '0' && c <= '9') d += c;
    return d;
}
}  // namespace

// The bot starts the game as a new player would (the tutorial's skip, the briefing), plays mission 1 to
// the end of its boss, reads the level-finished pop-up and presses Continue, which saves and opens the
// shop. It acts only through taps and keys.
TEST_F(SceneTest, TheBotPlaysMissionOneFromAFreshStartToTheShop) {
    Input::Install(*scene);
    BuildGameScene(*scene);
    auto* bot = scene->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    bot->missionsToPlay = 1;
    Frames(2);
    auto* gc = scene->FindObjectOfType<GameController>();
    auto* stats = scene->FindObjectOfType<GameStatsController>();
    auto* ui = scene->FindObjectOfType<UIController>();
    ASSERT_TRUE(gc && stats && ui && ui->finishLevelScreen);

    std::vector<GameController::State> visited{gc->state};
    std::string shownScore, shownKills;
    for (int frame = 0; frame < 60 * 400 && !Application::quitRequested(); ++frame) {
        Frames(1);
        if (gc->state != visited.back()) visited.push_back(gc->state);
        if (gc->state == GameController::State::FINISHLEVEL) {
            shownScore = ui->finishLevelScreen->scoreValueText->text;
            shownKills = ui->finishLevelScreen->enemiesDestroyedValueText->text;
        }
    }
    ASSERT_TRUE(Application::quitRequested()) << "the bot did not finish mission 1 in 400 s";
    EXPECT_GT(Time::time(), 60.f);  // a mission is at least its length
    Application::TakeRestartRequest();

    using S = GameController::State;
    const std::vector<S> expected{S::MENU, S::TUTORIAL, S::BRIEFING, S::INGAME, S::FINISHLEVEL, S::SHOP};
    EXPECT_EQ(visited, expected);

    std::string text;
    ASSERT_TRUE(Storage::ReadFile(Storage::DataFolder() + "/progress.json", text));
    Progress saved;
    ASSERT_TRUE(JsonRecord::Read(text, saved));
    EXPECT_EQ(saved.unlockedLevelId, 1);
    EXPECT_GT(saved.score, 0);
    EXPECT_EQ(Digits(shownScore), std::to_string(saved.score));
    EXPECT_EQ(Digits(shownKills), std::to_string(stats->lastLevelData.enemiesDestroyed));
    EXPECT_GT(stats->lastLevelData.enemiesDestroyed, 0);
    EXPECT_TRUE(Logged("mission 1: won"));
}
