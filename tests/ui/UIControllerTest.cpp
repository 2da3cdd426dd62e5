#include "../platform/SceneFixture.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIView.h"
#include "ui/BaseScreenController.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

namespace {
using Phase = BaseScreenController::Phase;

// A screen that counts its back-key presses and how often it started showing.
class TestScreen : public BaseScreenController {
public:
    int backPresses = 0;
    int shows = 0;
    // Only counts and never navigates, so a back key in these tests cannot start a screen change
    // of its own.
    void UI_BackButton() override { ++backPresses; }

protected:
    // Tells a screen that was really shown again from one that merely got its buttons back, which
    // leaves the count as it was.
    void ShowUI_Start_Extra() override { ++shows; }
};

// A canvas, a UI controller and four screens (two full screens, two pop-ups) with one button each.
class Choreography : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Input::Install(*scene);
        scene->BeginBuild();
        Canvas* canvas = UIFactory::CreateCanvas(*scene, "Canvas");
        ui = scene->CreateGameObject("UIController")->AddComponent<UIController>();
        a = Screen(canvas, "A");
        b = Screen(canvas, "B");
        p = Screen(canvas, "Pause");
        q = Screen(canvas, "Other");
        scene->EndBuild();
        Frames(1);
    }
    TestScreen* Screen(Canvas* canvas, const std::string& element) {
        RectTransform* root =
            UIFactory::CreateRect(*scene, "UIE - " + element, canvas->transform, UILayout::Fill());
        root->gameObject->AddComponent<UIView>()->viewName = element;
        auto* s = root->gameObject->AddComponent<TestScreen>();
        s->uIEConfig.fadeOutDelay = 0.2f;
        s->uIEConfig.fadeOutDuration = 0.3f;
        Button* button = UIFactory::CreateButton(*scene, element + "Button", root->transform,
                                                 UILayout::At({0.5f, 0.5f}, {0, 0}, {200, 100}), nullptr,
                                                 Color::white(), "");
        auto* c = button->gameObject->AddComponent<UIButtonController>();
        c->uiButton = button;
        s->defaultButtons.push_back(c);
        return s;
    }
    static bool Live(TestScreen* s) { return s->isButtonsEnabled && s->defaultButtons[0]->isEnabled; }
    // Shows A as the current screen, fully.
    void ShowA() {
        ui->ChangeScreen(a);
        Frames(20);
        ASSERT_EQ(a->phase(), Phase::Shown);
    }
    void Back() {
        Input::InjectKey(KeyCode::Escape, true);
        Frames(1);
        Input::InjectKey(KeyCode::Escape, false);
        Frames(1);
    }
    UIController* ui = nullptr;
    TestScreen *a = nullptr, *b = nullptr, *p = nullptr, *q = nullptr;
};
}  // namespace

TEST_F(Choreography, ResumingFromPauseKeepsTheScreenAndGivesItsButtonsBack) {
    ShowA();
    ui->PopUpScreen(p);
    Frames(20);
    EXPECT_FALSE(Live(a));
    EXPECT_TRUE(Live(p));
    // A is still the current screen under the pop-up, so asking for it only hides the pop-up and
    // hands the buttons back.
    ui->ChangeScreen(a);
    EXPECT_TRUE(Live(a));  // at once, while the pop-up hides
    EXPECT_FALSE(Live(p));
    Frames(40);
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    EXPECT_EQ(ui->currentScreen, a);
    EXPECT_EQ(a->phase(), Phase::Shown);
    EXPECT_EQ(a->shows, 1);  // never hidden or shown again
    EXPECT_TRUE(Live(a));
}

TEST_F(Choreography, QuittingFromPauseHidesThePopUpThenTheScreenThenShowsTheNext) {
    ShowA();
    ui->PopUpScreen(p);
    Frames(20);
    ui->ChangeScreen(b);
    // The screen about to be replaced keeps its buttons off (its pause button must not pause again).
    EXPECT_FALSE(Live(a));
    EXPECT_EQ(p->phase(), Phase::Hiding);
    EXPECT_EQ(a->phase(), Phase::Shown);
    Frames(28);  // 0.45 s: the pop-up is gone, the screen starts hiding
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    EXPECT_EQ(a->phase(), Phase::Hiding);
    EXPECT_EQ(b->phase(), Phase::Hidden);
    EXPECT_FALSE(Live(a));
    // Two hides run one after the other, 27 + 27 = 54 frames. With 56 passed, B has only just
    // begun to show.
    Frames(28);
    EXPECT_EQ(ui->currentScreen, b);
    EXPECT_EQ(b->phase(), Phase::Showing);
    Frames(20);
    EXPECT_TRUE(Live(b));
}

TEST_F(Choreography, APopUpOverAPopUpWaitsAndTheScreenBelowStaysOff) {
    ShowA();
    ui->PopUpScreen(p);
    Frames(20);
    ui->PopUpScreen(q);
    EXPECT_EQ(ui->currentPopUpScreen, p);
    EXPECT_EQ(ui->nextPopupScreen, q);
    EXPECT_EQ(q->phase(), Phase::Hidden);
    // 60 frames cover the hide of the first pop-up, 27, and the show of the second, about 15. Each
    // is checked, since the screen below could come alive in the gap between the two.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        ASSERT_FALSE(Live(a)) << "frame " << i;
    }
    EXPECT_EQ(ui->currentPopUpScreen, q);
    EXPECT_TRUE(Live(q));
    EXPECT_FALSE(Live(p));
}

TEST_F(Choreography, APopUpReplacingAHidingOneTurnsTheScreenBelowOffAgain) {
    ShowA();
    ui->PopUpScreen(p);
    Frames(20);
    ui->ChangeScreen(a);  // resume: the screen is live while the pop-up fades
    ASSERT_TRUE(Live(a));
    ui->PopUpScreen(p);  // paused again before the fade has ended
    for (int i = 0; i < 60; ++i) {
        ASSERT_FALSE(Live(a)) << "frame " << i;
        Frames(1);
    }
    EXPECT_EQ(ui->currentPopUpScreen, p);
    EXPECT_TRUE(Live(p));
    EXPECT_FALSE(Live(a));
}

TEST_F(Choreography, APopUpHiddenWithinItsShowTimeNeverGetsItsButtonsBack) {
    ShowA();
    ui->PopUpScreen(p);
    // Only 2 of the roughly 15 frames of the show have passed. Its buttons would come on about 13
    // frames into the loop if the hide did not cancel that.
    Frames(2);
    ui->PopUpScreen(q);  // the level-finished pop-up followed at once by the rating pop-up
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        ASSERT_FALSE(Live(p)) << "frame " << i;
    }
    EXPECT_EQ(p->phase(), Phase::Hidden);
}

TEST_F(Choreography, TheBackKeyIsDeadWhileAScreenShowsAndFromTheMomentItHides) {
    ui->ChangeScreen(a);
    Back();  // within the first 0.25 s
    // The two key presses and these 5 frames make 9 frames, or 0.15 s, so both presses are
    // ignored. Ten more give 19 frames, about 0.32 s, and the third press counts.
    Frames(5);
    Back();
    EXPECT_EQ(a->backPresses, 0);
    Frames(10);  // 0.25 s have passed
    Back();
    EXPECT_EQ(a->backPresses, 1);
    ui->ChangeScreen(b);
    Back();
    EXPECT_EQ(a->backPresses, 1);
    EXPECT_EQ(b->backPresses, 0);
}

TEST_F(Choreography, TheBackKeyGoesToThePopUpOnTop) {
    ShowA();
    ui->PopUpScreen(p);
    Frames(20);
    Back();
    EXPECT_EQ(p->backPresses, 1);
    EXPECT_EQ(a->backPresses, 0);
}

TEST_F(Choreography, TheNextScreenShows045SecondsAfterTheHideWasAsked) {
    ShowA();
    ui->ChangeScreen(b);
    // 0.2 + 0.3 - 0.05 s = 27 frames of 1/60 s.
    Frames(26);
    EXPECT_EQ(b->phase(), Phase::Hidden);
    Frames(2);
    EXPECT_EQ(b->phase(), Phase::Showing);
    EXPECT_EQ(ui->currentScreen, b);
}

TEST_F(Choreography, TheLastRequestWinsAndAskingForTheCurrentScreenOnlyEnablesIt) {
    ShowA();
    a->DisableButtons();
    ui->ChangeScreen(a);
    EXPECT_TRUE(Live(a));
    EXPECT_EQ(a->shows, 1);
    ui->ChangeScreen(b);
    // The waiting target is replaced, not queued: B never starts to show, and P follows as soon as
    // A has hidden.
    ui->ChangeScreen(p);  // replaces b while a hides
    Frames(60);
    EXPECT_EQ(ui->currentScreen, p);
    EXPECT_EQ(b->shows, 0);
    // Asking for a screen that is hiding brings it back after the hide, never with live buttons meanwhile.
    ui->ChangeScreen(a);
    ui->ChangeScreen(p);
    // P is both the screen that is hiding and the one asked for. The rule that the current screen
    // gets its buttons back at once must not apply while it hides.
    EXPECT_FALSE(Live(p));
    Frames(60);
    EXPECT_EQ(ui->currentScreen, p);
    EXPECT_TRUE(Live(p));
}

TEST_F(Choreography, ScreenChangesRunWhilePlayIsPaused) {
    // Screen changes have to run on time that ignores the scale, or they would stand still here
    // and a pause menu could never close.
    Time::SetTimeScale(0);
    ShowA();
    ui->ChangeScreen(b);
    Frames(60);
    EXPECT_EQ(ui->currentScreen, b);
    EXPECT_TRUE(Live(b));
    // The time scale is static and outlives the test's scene, so it is set back.
    Time::SetTimeScale(1);
}

TEST_F(Choreography, AMissingDefaultButtonIsSkippedWithALogLine) {
    // The empty entry comes after the real button, so Live still reads a valid one. Enabling has
    // to step over the gap, log it and carry on.
    a->defaultButtons.push_back(nullptr);
    ShowA();
    EXPECT_TRUE(Live(a));
    EXPECT_TRUE(Logged("missing element: "));
}
