#include "GameScreensKit.h"

#include <algorithm>
#include <functional>

#include "bosses/UpdateBossHealthUISystem.h"
#include "components/TransformController.h"
#include "core/BaseGameController.h"
#include "core/ScreenFlow.h"
#include "level/HudView.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "player/MegaLaserManagerController.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "ui/InGameScreenController.h"
#include "ui/OptionScreenControllers.h"
#include "ui/UIButtonController.h"

namespace {
using State = GameController::State;
class Hud : public GameScreens {
protected:
    void SetUp() override {
        GameScreens::SetUp();
        Start();
        hud = ui->inGameScreen;
        ASSERT_NE(hud, nullptr);
    }
    // Reads the number on screen by dropping whatever is not a digit, so "1,234" gives 1234. A
    // text without digits gives -1, which no real score can be mistaken for.
    int Shown() const {
        std::string digits;
        for (char c : hud->scoreText->text)
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? -1 : std::stoi(digits);
    }
    InGameScreenController* hud = nullptr;
};
}  // namespace

// Gameplay reaches the HUD, the screens and the tank through slots that their owners fill when created:
// they name this scene's objects while it lives and none once it is gone (never a destroyed object).
TEST_F(Hud, GameplayReachesTheSceneHudScreensAndTankUntilTheSceneIsGone) {
    ASSERT_NE(PlayerController::instance, nullptr);
    EXPECT_EQ(HudView::current, static_cast<HudView*>(hud));
    EXPECT_EQ(ScreenFlow::current, static_cast<ScreenFlow*>(ui));
    EXPECT_EQ(BaseGameController::tankTransform, PlayerController::instance->transform);
    scene.reset();
    EXPECT_EQ(HudView::current, nullptr);
    EXPECT_EQ(ScreenFlow::current, nullptr);
    EXPECT_EQ(BaseGameController::tankTransform, nullptr);
}

TEST_F(Hud, ScoreCountsUpOverOneSecondRoundingUpWithGrouping) {
    // The second argument picks the way of changing: true sets the number at once, false starts a
    // count from the number on screen.
    hud->UpdateScore(1000, true);
    EXPECT_EQ(hud->scoreText->text, "1,000");
    hud->UpdateScore(1200, false);
    Frames(1);
    // However small the first frame's share of the 200 points is, rounding up must already show at
    // least 1001. Rounding down could leave 1,000 standing for a while.
    EXPECT_GE(Shown(), 1001);
    Seconds(1.05f);
    EXPECT_EQ(hud->scoreText->text, "1,200");
    EXPECT_EQ(hud->scoreAttributes.score, 1200);
}

TEST_F(Hud, AKillDuringTheCountContinuesFromTheNumberOnScreen) {
    hud->UpdateScore(0, true);
    hud->UpdateScore(1000, false);
    Seconds(0.3f);
    int mid = Shown();
    // The count must really be under way here, or the second update would not interrupt anything
    // and the test would prove nothing.
    ASSERT_GT(mid, 0);
    ASSERT_LT(mid, 1000);
    hud->UpdateScore(1500, false);
    int last = mid;
    // 70 frames are a little more than the one second of the new count. Checking each frame
    // catches a number that drops back even briefly, for instance by restarting from the old
    // score.
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        ASSERT_GE(Shown(), last) << "frame " << i;
        last = Shown();
    }
    EXPECT_EQ(hud->scoreText->text, "1,500");
    // An instant update during a count is not overwritten by it.
    hud->UpdateScore(2000, false);
    Frames(5);
    hud->UpdateScore(42, true);
    // Waits longer than the interrupted count to 2000 would have needed. If it were still running,
    // it would have replaced the 42 by now.
    Seconds(1.1f);
    EXPECT_EQ(hud->scoreText->text, "42");
}

TEST_F(Hud, LivesAndBombsShowAtMostThree) {
    const struct {
        int count;
        float alphas[3];
    } cases[] = {{0, {0, 0, 0}}, {2, {1, 1, 0}}, {3, {1, 1, 1}}, {5, {1, 1, 1}}};
    // The alphas are listed left to right. A count of 2 lights the first two icons, and 5 lights
    // the same three as 3 does, so more than three is neither an error nor visible.
    for (const auto& c : cases) {
        hud->UpdateTankUI(c.count);
        hud->UpdateBombUI(c.count);
        Image* lives[] = {hud->tanks.live1.get(), hud->tanks.live2.get(), hud->tanks.live3.get()};
        Image* bombs[] = {hud->bombs.bomb1.get(), hud->bombs.bomb2.get(), hud->bombs.bomb3.get()};
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(lives[i]->color.a, c.alphas[i]) << c.count << " lives, icon " << i;
            EXPECT_FLOAT_EQ(bombs[i]->color.a, c.alphas[i]) << c.count << " bombs, icon " << i;
        }
    }
}

TEST_F(Hud, BossHealthIsClampedWithALogLineAndAZeroMaxHealthShowsNothing) {
    hud->ShowBossHealthBar();
    EXPECT_TRUE(hud->healthBarGroup->activeSelf());
    EXPECT_FLOAT_EQ(hud->healthBarValue->fillAmount, 1);
    hud->UpdateHealthBoss(0.4f);
    EXPECT_FLOAT_EQ(hud->healthBarValue->fillAmount, 0.4f);
    hud->UpdateHealthBoss(1.5f);
    EXPECT_FLOAT_EQ(hud->healthBarValue->fillAmount, 1);
    EXPECT_TRUE(Logged("Percent > 1"));
    hud->UpdateHealthBoss(-2);
    EXPECT_FLOAT_EQ(hud->healthBarValue->fillAmount, 0);
    EXPECT_TRUE(Logged("Percent < 0"));

    // A bare object with the two components is enough: the system divides the health by the
    // maximum and passes the fraction to the same bar on the display. 50 of 200 gives 0.25.
    GameObject* boss = scene->CreateGameObject("Boss");
    auto* max = boss->AddComponent<MaxHealth>();
    auto* system = boss->AddComponent<UpdateBossHealthUISystem>();
    system->maxHealth = max;
    max->maxHealth = 200;
    system->UpdateHealth(50);
    EXPECT_FLOAT_EQ(hud->healthBarValue->fillAmount, 0.25f);
    // No fraction can be formed with a maximum of 0. The bar keeps its last value of 0.25 and a
    // log line is written.
    max->maxHealth = 0;
    system->UpdateHealth(50);
    EXPECT_FLOAT_EQ(hud->healthBarValue->fillAmount, 0.25f);
    EXPECT_TRUE(Logged("Boss health bar: no max health"));
    hud->HideBossHealthBar();
    EXPECT_FALSE(hud->healthBarGroup->activeSelf());
}

TEST_F(Hud, MapMarkerAndMegaLaserGauge) {
    float l = hud->mapElements.mapLeftPos->position().x, r = hud->mapElements.mapRightPos->position().x;
    float y = hud->mapElements.mapArrow->position().y;
    hud->UpdateMapPercent(0.25f);
    EXPECT_NEAR(hud->mapElements.mapArrow->position().x, l + (r - l) * 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(hud->mapElements.mapArrow->position().y, y);

    // True sets the gauge at once, false lets it glide from where it stands.
    hud->UpdateMegaLaser(0.5f, true);
    EXPECT_FLOAT_EQ(hud->megaLaser.valueImage->fillAmount, 0.5f);
    hud->UpdateMegaLaser(1, false);
    Seconds(0.95f);
    // Halfway through the glide from 0.5 to 1 the gauge stands at 0.5 + 0.25 = 0.75. One more
    // second makes 1.95 s, just past the end.
    EXPECT_NEAR(hud->megaLaser.valueImage->fillAmount, 0.75f, 0.02f);  // linear over 1.9 s
    Seconds(1);
    EXPECT_FLOAT_EQ(hud->megaLaser.valueImage->fillAmount, 1);
}

TEST_F(Hud, AnAnnouncementsLettersGoWhenTheNextOneStarts) {
    hud->ShowAnnounce("MISSION 1");
    // The space has an entry too: seven letters, the space and the digit make nine.
    EXPECT_EQ(hud->characters.size(), 9u);
    // The references are copied because the screen replaces its own list at the next announcement.
    // Each one turns false when its object is destroyed, so the test can ask about letters that no
    // longer exist.
    std::vector<Ref<GameObject>> first = hud->characters;
    // Letters sit left to right, centred on the announcement point.
    float cx = hud->parentFloatCharacter->position().x;
    EXPECT_LT(first.front()->transform->position().x, cx);
    EXPECT_GT(first.back()->transform->position().x, cx);
    for (size_t i = 1; i < first.size(); ++i)
        EXPECT_GT(first[i]->transform->position().x, first[i - 1]->transform->position().x);
    Seconds(0.5f);
    hud->ShowAnnounce("READY");
    Frames(1);
    for (auto& letter : first) EXPECT_FALSE(letter) << "a letter of the first announcement is left";
    EXPECT_EQ(hud->characters.size(), 5u);
    // The letters settle at full size and are all gone 0.07 n + 3.2 s later.
    Seconds(1.5f);
    EXPECT_NEAR(hud->characters[0]->transform->localScale.x, 1, 1e-3);
    // For five letters the time is 0.07 x 5 + 3.2 = 3.55 s. With the 1.5 s above, 3.7 s have
    // passed.
    Seconds(2.2f);
    EXPECT_TRUE(hud->characters.empty());
}

TEST_F(Hud, TheGameOverAnnouncementUsesItsOwnFontAndStopsTheButtons) {
    stats->config.hideTutorial = true;
    gc->OnClickSurvival_MenuScreen();
    Seconds(2);
    // The buttons must be on beforehand, otherwise finding them off after the announcement would
    // say nothing.
    ASSERT_TRUE(hud->isButtonsEnabled);
    hud->ShowGameOverTextAndDisableButtons();
    EXPECT_EQ(hud->idFont, 1);
    EXPECT_FALSE(hud->isButtonsEnabled);
    EXPECT_FALSE(hud->bombs.bombButton->isEnabled);
    // The next ordinary announcement must switch the font back, or it would appear in the
    // game-over one.
    hud->ShowReady();
    EXPECT_EQ(hud->idFont, 0);
}

TEST_F(Hud, TheBombButtonLivesOnlyInPlay) {
    gc->OnClickMission_MenuScreen();  // first run: the tutorial
    ASSERT_EQ(gc->state, GameController::State::TUTORIAL);
    Seconds(2);
    EXPECT_TRUE(hud->isTutorial);
    EXPECT_TRUE(hud->isButtonsEnabled);
    EXPECT_FALSE(hud->bombs.bombButton->isEnabled);
    EXPECT_TRUE(hud->skipButton->isEnabled);
    EXPECT_FALSE(hud->bar->activeSelf());
    // The tutorial ends straight into survival: the same screen switches to the play layout.
    gc->mode = GameController::Mode::SURVIVAL;
    gc->TutorialEnded();
    Seconds(0.1f);
    EXPECT_FALSE(hud->isTutorial);
    EXPECT_TRUE(hud->bar->activeSelf());
    EXPECT_FALSE(hud->skipButton->isEnabled);
    EXPECT_FLOAT_EQ(hud->skipButton->alpha, 0);
    EXPECT_TRUE(hud->bombs.bombButton->isEnabled);
    // Paused, the bomb button is off under the pop-up's state.
    gc->state = GameController::State::PAUSE;
    hud->DisableButtons();
    hud->EnableButtons();
    EXPECT_FALSE(hud->bombs.bombButton->isEnabled);
}

TEST_F(Hud, TheBackKeyPausesAndEnterFiresTheBomb) {
    stats->config.hideTutorial = true;
    gc->OnClickSurvival_MenuScreen();
    Seconds(8);  // the tank may bomb once it has driven in and acts
    int bombs = PlayerController::instance->bombsUsed;
    Key(KeyCode::Return);
    EXPECT_EQ(PlayerController::instance->bombsUsed, bombs + 1);
    Key(KeyCode::Escape);
    EXPECT_EQ(gc->state, GameController::State::PAUSE);
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(Hud, PausingAgainWhileThePausePopUpFadesKeepsTheHudOff) {
    stats->config.hideTutorial = true;
    gc->OnClickSurvival_MenuScreen();
    Seconds(8);
    Key(KeyCode::Escape);
    Seconds(0.5f);
    Key(KeyCode::Escape);  // resume; the pause pop-up fades out
    ASSERT_EQ(gc->state, GameController::State::INGAME);
    ASSERT_TRUE(hud->pauseButton->Press());  // the HUD's pause, within the fade
    int bombs = PlayerController::instance->bombsUsed;
    for (int i = 0; i < 60; ++i) {
        ASSERT_FALSE(hud->isButtonsEnabled) << "frame " << i;
        ASSERT_FALSE(hud->bombs.bombButton->isEnabled) << "frame " << i;
        ASSERT_FALSE(hud->pauseButton->isEnabled) << "frame " << i;
        Input::InjectKey(KeyCode::Space, i == 5);  // a bomb asked for while the pause is on its way
        Frames(1);
    }
    EXPECT_EQ(PlayerController::instance->bombsUsed, bombs);
    EXPECT_EQ(gc->state, GameController::State::PAUSE);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->pauseScreen));
    EXPECT_TRUE(ui->pauseScreen->isButtonsEnabled);
}

TEST_F(Hud, GroundWarningsFlashForThreeSecondsAndTheBossWarningEnds) {
    Image* left = hud->groundWarningLeft.get();
    EXPECT_FLOAT_EQ(left->color.a, 0);
    // True picks the left side, and the right warning must stay dark. Alpha is sampled at 1 s,
    // while it flashes, and at 3.1 s, just after the three seconds.
    hud->WarningGroundUnit(true);
    Seconds(1);
    EXPECT_FLOAT_EQ(left->color.a, 1);
    EXPECT_FLOAT_EQ(hud->groundWarningRight->color.a, 0);
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(left->color.a, 0);

    hud->ShowBossWarning();
    GameObject* warning = hud->warningAnimator->gameObject;
    EXPECT_TRUE(warning->activeSelf());
    Seconds(3.2f);
    EXPECT_FALSE(warning->activeSelf());
}

// The white layer over play: at most kPeak opaque, so the field always shows through, and gone within
// kLongest seconds. Measured frame by frame for the bomb's real effect and for every other caller's time.
TEST_F(Hud, FlashesAreShortAndNeverBlankTheField) {
    constexpr float kPeak = 0.45f;    // highest alpha of the white layer
    constexpr float kLongest = 0.3f;  // seconds until it is below kGone
    constexpr float kGone = 0.02f;
    PlayerController* tank = PlayerController::instance;
    ASSERT_TRUE(tank && tank->bombFXExecutor);
    struct Case {
        const char* what;
        std::function<void()> fire;
    };
    const Case cases[] = {
        {"bomb", [&] { tank->bombFXExecutor->Execute(); }},
        {"flash of 0.2 s", [&] { gc->Flash(0.2f); }},
        {"flash of 0.6 s", [&] { gc->Flash(0.6f); }},
    };
    for (const Case& c : cases) {
        c.fire();
        float peak = hud->whiteBG->color.a, lastSeen = 0;
        for (int frame = 1; frame <= 120; ++frame) {
            Frames(1);
            float a = hud->whiteBG->color.a;
            peak = std::max(peak, a);
            if (a >= kGone) lastSeen = float(frame) / 60.f;
        }
        EXPECT_GT(peak, 0.2f) << c.what << ": the flash still shows";
        EXPECT_LE(peak, kPeak) << c.what;
        EXPECT_LE(lastSeen, kLongest) << c.what;
        EXPECT_FLOAT_EQ(hud->whiteBG->color.a, 0) << c.what;
    }
}

// A pop-up over play lets go of a held stick: it is not drawn over the pop-up and steers nothing after.
TEST_F(Hud, APopUpOverPlayLetsGoOfTheSticks) {
    stats->config.hideTutorial = true;
    stats->config.touchId = 1;
    gc->OnClickMission_MenuScreen();
    gc->OnClickGo_BriefingScreen();
    Seconds(4);
    ASSERT_EQ(gc->state, State::INGAME);
    Joystick* aim =
        PlayerActivator::JoystickOf(PlayerController::instance->gunJoystickRotationController.get());
    ASSERT_NE(aim, nullptr);
    Vector2 at = aim->screenCenter();
    Input::InjectTouch(1, TouchPhase::Began, at);
    Frames(1);
    Input::InjectTouch(1, TouchPhase::Moved, at + Vector2{40, 40});
    Frames(1);
    ASSERT_TRUE(aim->isHeld());
    gc->OnGameOver();
    Frames(2);
    EXPECT_FALSE(aim->isHeld());
    EXPECT_EQ(aim->rawInput().x, 0);
}

// The flash setting, for the bomb and the mega laser's start (the two flashes the player sets off most).
// The white layer's alpha bounds how much the frame's mean brightness changes: off leaves it at 0
// (under 0.01), reduced at a third of the full peak, and reduced shows at most three flashes a second
// however fast they are asked for.
TEST_F(Hud, TheFlashSettingDimsOrRemovesTheWhiteScreen) {
    using Config = BaseGameStatsController::Config;
    PlayerController* tank = PlayerController::instance;
    ASSERT_TRUE(tank && tank->bombFXExecutor && tank->megaLaserManager &&
                tank->megaLaserManager->fireExecutor);
    struct Fire {
        const char* what;
        std::function<void()> fire;
    };
    const Fire fires[] = {
        {"bomb", [&] { tank->bombFXExecutor->Execute(); }},
        {"mega laser", [&] { tank->megaLaserManager->fireExecutor->Execute(); }},
    };
    struct Level {
        int level;
        float atLeast, atMost;  // the white layer's peak alpha
    };
    const Level levels[] = {
        {Config::kEffectOff, 0, 0.01f},
        {Config::kEffectReduced, 0.1f, 0.16f},
        {Config::kEffectFull, 0.4f, 0.45f},
    };
    for (const Level& l : levels)
        for (const Fire& f : fires) {
            SCOPED_TRACE(std::string(f.what) + " at level " + std::to_string(l.level));
            stats->config.flashLevel = l.level;
            Seconds(0.5f);  // past any earlier flash and the reduced setting's gap
            f.fire();
            float peak = hud->whiteBG->color.a;
            for (int frame = 0; frame < 60; ++frame) {
                Frames(1);
                peak = std::max(peak, hud->whiteBG->color.a);
            }
            EXPECT_GE(peak, l.atLeast);
            EXPECT_LE(peak, l.atMost);
        }

    // A bomb every 0.1 s for two seconds: reduced shows no more than three flashes in any second.
    stats->config.flashLevel = Config::kEffectReduced;
    Seconds(0.5f);
    std::vector<int> shownAt;  // frames where the layer brightened
    float last = hud->whiteBG->color.a;
    for (int frame = 0; frame < 120; ++frame) {
        if (frame % 6 == 0) tank->bombFXExecutor->Execute();
        float a = hud->whiteBG->color.a;
        if (a > last + 1e-3f) shownAt.push_back(frame);
        Frames(1);
        last = hud->whiteBG->color.a;
    }
    ASSERT_GE(shownAt.size(), 4u);  // the flashes still show, spaced out
    for (size_t i = 3; i < shownAt.size(); ++i)
        EXPECT_GE(shownAt[i] - shownAt[i - 3], 60) << "four flashes in one second";
}
