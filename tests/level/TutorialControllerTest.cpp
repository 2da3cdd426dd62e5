// The tutorial played in the whole game scene: each step waits for what it asks, a skip or a quit
// from the pause screen at any step leaves nothing behind.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../platform/SceneFixture.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "enemies/EnemyController.h"
#include "level/TutorialController.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "toolkit/Countdown.h"
#include "toolkit/FlashCountdown.h"
#include "ui/InGameScreenController.h"
#include "ui/OptionScreenControllers.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

namespace {
using State = GameController::State;

class Tutorial : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        BuildGameScene(*scene);
        Frames(2);
        gc = scene->FindObjectOfType<GameController>();
        stats = scene->FindObjectOfType<GameStatsController>();
        hud = scene->FindObjectOfType<UIController>()->inGameScreen;
        ASSERT_TRUE(gc && stats && hud);
    }
    void TearDown() override {
        Input::Reset();
        SceneTest::TearDown();
    }
    TutorialController* tutorial() { return gc->tutorialController.get(); }
    int Step() { return tutorial() ? tutorial()->step : -99; }
    // Frames until `done` holds, at most `limit`; answers whether it did.
    bool FramesUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Starts the tutorial from the menu and waits until the tank has rolled in (step 0).
    void StartTutorial(bool survival = false) {
        if (survival)
            gc->OnClickSurvival_MenuScreen();
        else
            gc->OnClickMission_MenuScreen();
        ASSERT_EQ(gc->state, State::TUTORIAL);
        ASSERT_TRUE(tutorial());
        ASSERT_TRUE(FramesUntil([&] { return Step() == 0; }));
    }
    void Drive(KeyCode key, int next) {
        Input::InjectKey(key, true);
        bool reached = FramesUntil([&] { return Step() == next; }, 600);
        Input::InjectKey(key, false);
        Frames(2);
        ASSERT_TRUE(reached) << "step " << Step();
    }
    // Shoots down one practice enemy as the tank's bullets do.
    void ShootOne() {
        ASSERT_TRUE(FramesUntil([&] { return !tutorial()->normalEnemyControllers.empty(); }, 120));
        NormalEnemyController* enemy = tutorial()->normalEnemyControllers.front().get();
        ASSERT_TRUE(enemy);
        enemy->PlayerBulletHit_FromPlayerBullet(1000);
        Frames(1);
    }
    // Plays steps 0 to 2 and shoots until the bomb step; answers the practice enemies then alive.
    void PlayToBombStep() {
        StartTutorial();
        Drive(KeyCode::RightArrow, 1);
        Drive(KeyCode::LeftArrow, 2);
        while (Step() == 2) ShootOne();
        ASSERT_TRUE(FramesUntil([&] { return Step() == 6; }, 120));
    }
    std::vector<Ref<GameObject>> PracticeEnemies() {
        std::vector<Ref<GameObject>> all;
        for (auto& e : tutorial()->normalEnemyControllers)
            if (e) all.push_back(e->gameObject);
        return all;
    }
    static int Live(const std::vector<Ref<GameObject>>& objects) {
        int n = 0;
        for (auto& o : objects) n += o ? 1 : 0;
        return n;
    }
    // Timers the tutorial may have left on the HUD's hint pictures and the bomb button.
    int HintTimers() {
        int n = 0;
        for (GameObject* g :
             {hud->handTutorial->gameObject, hud->arrowImage->gameObject, hud->bombs.bombButton->gameObject})
            for (Countdown* c : g->GetComponents<Countdown>())
                // The arrow's endless bob is the HUD's own.
                if (!c->isRemoved() && !dynamic_cast<FlashCountdown*>(c)) ++n;
        return n;
    }
    // Checks that nothing of the tutorial is left once it has gone, however it went.
    void ExpectNothingLeft(const std::vector<Ref<GameObject>>& enemies,
                           const Ref<GameObject>& tutorialObject) {
        Frames(2);
        EXPECT_FALSE(tutorialObject);
        EXPECT_EQ(Live(enemies), 0);
        EXPECT_EQ(HintTimers(), 0);
        EXPECT_EQ(hud->handTutorial->color.a, 0);
        EXPECT_FALSE(hud->tutorialText->gameObject->activeSelf());
        // The aiming stick is given back where its scheme is in use.
        EXPECT_EQ(hud->gunJoystick->gameObject->activeSelf(),
                  PlayerController::instance->currentControlId == 1);
        EXPECT_FALSE(PlayerController::instance->gunActive);
    }
    // Skip, and yes on the question that follows.
    void SkipAndConfirm() {
        ASSERT_TRUE(hud->skipButton->Press());
        ASSERT_EQ(gc->state, State::TUTORIAL) << "a skip asks first";
        ConfirmScreenController* confirm = ui()->confirmScreen;
        Frames(60);
        ASSERT_EQ(ui()->currentPopUpScreen, static_cast<BaseScreenController*>(confirm));
        ASSERT_TRUE(confirm->defaultButtons.front()->Press());
    }
    UIController* ui() { return scene->FindObjectOfType<UIController>(); }
    GameController* gc = nullptr;
    GameStatsController* stats = nullptr;
    InGameScreenController* hud = nullptr;
};
}  // namespace

TEST_F(Tutorial, EveryStepWaitsForWhatItAsksAndTheEndStartsMissionOne) {
    PlayerActivator::OnClickChangeTouch(1);  // the two-stick scheme, chosen; played with the keys
    StartTutorial();
    tutorial()->enemyKillNum = 2;
    EXPECT_FALSE(hud->gunJoystick->gameObject->activeSelf());  // aiming comes later
    EXPECT_EQ(hud->tutorialText->text, "Drive to the arrow: hold the Right arrow key (or D).");
    // Nothing happens while the player does nothing.
    Frames(300);
    EXPECT_EQ(Step(), 0);

    Drive(KeyCode::RightArrow, 1);
    EXPECT_GT(PlayerController::instance->transform->position().x, 4);
    Frames(300);
    EXPECT_EQ(Step(), 1);
    Drive(KeyCode::LeftArrow, 2);
    EXPECT_LT(PlayerController::instance->transform->position().x, -4);

    // Shooting: the aiming stick is back, the gun may fire, planes come; the third kill ends the step.
    EXPECT_TRUE(hud->gunJoystick->gameObject->activeSelf());
    EXPECT_TRUE(PlayerController::instance->gunActive);
    EXPECT_FALSE(tutorial()->normalEnemyControllers.empty());
    ShootOne();
    ShootOne();
    EXPECT_EQ(Step(), 2);
    Frames(60);
    EXPECT_EQ(Step(), 2);
    ShootOne();
    // Step 3 leads straight into step 5: shooting off, the bomb button fading in, new planes at once.
    EXPECT_EQ(Step(), 5);
    EXPECT_FALSE(PlayerController::instance->gunActive);
    EXPECT_FALSE(hud->gunJoystick->gameObject->activeSelf());
    EXPECT_FALSE(tutorial()->normalEnemyControllers.empty());
    EXPECT_FALSE(hud->bombs.bombButton->IsPressable());

    ASSERT_TRUE(FramesUntil([&] { return Step() == 6; }, 60));
    EXPECT_TRUE(hud->bombs.bombButton->IsPressable());
    // Planes keep coming until the bomb.
    Frames(120);
    EXPECT_EQ(Step(), 6);
    std::vector<Ref<GameObject>> planes = PracticeEnemies();
    ASSERT_GE(planes.size(), 3u);
    int killedBefore = tutorial()->enemyKilled;

    // The bomb kills every plane, each leaving the list being walked.
    ASSERT_TRUE(hud->bombs.bombButton->Press());
    EXPECT_EQ(Step(), 7);
    EXPECT_TRUE(tutorial()->normalEnemyControllers.empty());
    EXPECT_EQ(tutorial()->enemyKilled, killedBefore + int(planes.size()));
    // "TUTORIAL COMPLETE" is wider than the screen at the announcements' size: it is set to fit.
    ASSERT_FALSE(hud->characters.empty());
    for (const Ref<GameObject>& letter : hud->characters)
        EXPECT_LT(std::fabs(letter->transform->position().x), gc->playZone.right - 0.5f);
    Frames(2);
    EXPECT_EQ(Live(planes), 0);
    Frames(120);
    EXPECT_TRUE(tutorial()->normalEnemyControllers.empty());  // nothing spawns after the bomb

    Ref<GameObject> object = tutorial()->gameObject;
    ASSERT_TRUE(FramesUntil([&] { return gc->state != State::TUTORIAL; }, 6 * 60));
    EXPECT_EQ(gc->state, State::BRIEFING);
    EXPECT_TRUE(stats->config.hideTutorial);
    ExpectNothingLeft(planes, object);
}

TEST_F(Tutorial, KeyboardSpaceFiresTheBombOnlyInTheBombStep) {
    StartTutorial();
    // Space before the bomb step neither fires nor skips.
    Input::InjectKey(KeyCode::Space, true);
    Frames(2);
    Input::InjectKey(KeyCode::Space, false);
    Frames(2);
    EXPECT_EQ(gc->state, State::TUTORIAL);
    EXPECT_EQ(stats->tempProgress.bomb, 1);
}

TEST_F(Tutorial, RealBulletsShootDownPracticePlanes) {
    StartTutorial();
    Drive(KeyCode::RightArrow, 1);
    Drive(KeyCode::LeftArrow, 2);
    // A gamepad's right stick aims up, as a held aiming stick would, with the tank's own gun.
    Input::InjectRightStick({0.15f, 1});
    ASSERT_TRUE(FramesUntil([&] { return tutorial()->enemyKilled > 0; }, 20 * 60));
    Input::InjectRightStick({0, 0});
}

TEST_F(Tutorial, SkipAtAnyStepEndsItAtOnceAndStartsTheChosenGame) {
    struct Case {
        int step;
        bool survival;
        State next;
    };
    for (Case c :
         {Case{0, false, State::BRIEFING}, Case{2, false, State::BRIEFING}, Case{6, true, State::INGAME}}) {
        SCOPED_TRACE(c.step);
        TearDown();
        SetUp();
        if (c.step == 6) {
            PlayToBombStep();
        } else {
            StartTutorial(c.survival);
            if (c.step == 2) {
                Drive(KeyCode::RightArrow, 1);
                Drive(KeyCode::LeftArrow, 2);
                Frames(90);
            }
        }
        if (c.survival) gc->mode = GameController::Mode::SURVIVAL;
        std::vector<Ref<GameObject>> planes = PracticeEnemies();
        if (c.step > 0) {
            EXPECT_FALSE(planes.empty());
        }
        Ref<GameObject> object = tutorial()->gameObject;
        SkipAndConfirm();
        Frames(1);
        EXPECT_EQ(gc->state, c.next);
        EXPECT_TRUE(stats->config.hideTutorial);
        ExpectNothingLeft(planes, object);
    }
}

TEST_F(Tutorial, QuitFromPauseLeavesNothingBehindAndTheNextTutorialStartsClean) {
    for (int atStep : {2, 6}) {
        SCOPED_TRACE(atStep);
        TearDown();
        SetUp();
        if (atStep == 6) {
            PlayToBombStep();
        } else {
            StartTutorial();
            Drive(KeyCode::RightArrow, 1);
            Drive(KeyCode::LeftArrow, 2);
            Frames(90);
        }
        std::vector<Ref<GameObject>> planes = PracticeEnemies();
        ASSERT_FALSE(planes.empty());
        Ref<GameObject> object = tutorial()->gameObject;
        gc->OnClickMenu_InGameScreen();
        ASSERT_EQ(gc->state, State::PAUSE);
        gc->OnClickMenu_PauseScreen();
        EXPECT_EQ(gc->state, State::MENU);
        EXPECT_FALSE(gc->tutorialController);
        EXPECT_FALSE(stats->config.hideTutorial);  // quitting is not finishing
        ExpectNothingLeft(planes, object);
        // Time runs again and nothing the old tutorial scheduled comes back.
        Frames(8 * 60);
        EXPECT_EQ(gc->state, State::MENU);

        // The tutorial offered again starts from its first step.
        StartTutorial();
        EXPECT_TRUE(tutorial()->normalEnemyControllers.empty());
        EXPECT_EQ(tutorial()->enemyKilled, 0);
    }
}

TEST_F(Tutorial, PauseAndResumeInTheBombStepKeepTheBombButton) {
    PlayToBombStep();
    gc->OnClickMenu_InGameScreen();
    Frames(30);
    EXPECT_FALSE(hud->bombs.bombButton->IsPressable());
    gc->OnClickResume_PauseScreen();
    Frames(60);
    EXPECT_EQ(gc->state, State::TUTORIAL);
    EXPECT_EQ(Step(), 6);
    EXPECT_TRUE(hud->bombs.bombButton->Press());
    EXPECT_EQ(Step(), 7);
}
