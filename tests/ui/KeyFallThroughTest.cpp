// A key that closed or opened a screen, or that was being pressed for play as a screen came up, is not
// taken by the screen that follows.
#include <functional>

#include "GameScreensKit.h"
#include "platform/SystemBrowser.h"
#include "ui/BaseScreenController.h"
#include "ui/KeyboardFocus.h"
#include "ui/ResultScreenControllers.h"
#include "ui/UIButtonController.h"

namespace {
using State = GameController::State;

class FallThrough : public GameScreens {
protected:
    void SetUp() override {
        GameScreens::SetUp();
        Start();
    }
    void TearDown() override {
        SystemBrowser::SetOpener(nullptr);
        GameScreens::TearDown();
    }
    // Taps `key` every 6 frames until `ready` has held for `after` seconds.
    void Mash(KeyCode key, const std::function<bool()>& ready, float after, int limit = 20 * 60) {
        int sinceReady = -1;
        for (int frame = 0; frame < limit; ++frame) {
            if (sinceReady < 0 && ready()) sinceReady = 0;
            if (sinceReady >= 0 && sinceReady++ > int(after * 60)) return;
            if (frame % 6 == 0) Input::InjectKey(key, true);
            if (frame % 6 == 1) Input::InjectKey(key, false);
            Frames(1);
        }
        ADD_FAILURE() << "never ready";
    }
};
}  // namespace

// The last life goes while the player hammers Space for bombs: the game over comes up and its focused
// Retry stays unpressed; a deliberate press a moment later works.
TEST_F(FallThrough, SpaceForTheBombDoesNotPressRetryOnTheGameOver) {
    stats->config.hideTutorial = true;
    gc->OnClickSurvival_MenuScreen();
    Seconds(1.5f);
    ASSERT_EQ(gc->state, State::INGAME);
    gc->OnGameOver();
    Mash(
        KeyCode::Space, [&] { return ui->gameOverScreen->isButtonsEnabled; }, 0.2f);
    Frames(2);
    EXPECT_EQ(gc->state, State::GAMEOVER) << "Retry was pressed by a bomb key";
    Seconds(0.5f);
    Key(KeyCode::Return);
    EXPECT_NE(gc->state, State::GAMEOVER) << "a press once the pop-up is up works";
}

// Enter that leaves the results, pressed again as the rating pop-up comes up over the shop, does not
// answer the rating.
TEST_F(FallThrough, EnterThatLeavesOnePopUpDoesNotPressTheNext) {
    FinishSecondMission();
    Seconds(1.5f);
    Key(KeyCode::DownArrow);  // the focus ring up
    ASSERT_EQ(ui->GetComponent<KeyboardFocus>()->focused()->gameObject->name, "ContinueButton");
    Mash(
        KeyCode::Return, [&] { return ui->ratingScreen->isButtonsEnabled; }, 0.2f);
    Frames(2);
    EXPECT_EQ(gc->state, State::SHOP);
    ASSERT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->ratingScreen));
    EXPECT_FALSE(ui->ratingScreen->isHiding())
        << "the rating pop-up was answered by the key that left the results";
    EXPECT_FALSE(Logged("OrvoSDK: Rate"));
    Seconds(0.5f);
    Key(KeyCode::RightArrow);
    Key(KeyCode::RightArrow);  // to Later
    Key(KeyCode::Return);
    Seconds(1.2f);
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
}
