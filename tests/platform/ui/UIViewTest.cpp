/*
 * Checks a UIView's show and hide animations frame by frame while the game clock stands still.
 * SetUp builds a full-screen view with a delayed linear fade each way and a button inside, and the
 * tests start from its hidden state. They follow it through showing, visible, hiding and hidden,
 * reading the group's alpha and whether the button reacts. Linear easing makes the values at a
 * given frame easy to work out.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UiFixture.h"

// Headless frames are 1/60 s of unscaled time; the game is paused throughout (time scale 0).
class UIViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Time::SetTimeScale(0);
        screen = Rect("UIE - Pause", root, UILayout::Fill());
        view = screen->gameObject->AddComponent<UIView>();
        view->viewName = "Pause";
        // Starts after 0.1 s and runs for 0.3 s, so showing takes 0.4 s; the hide below takes 0.05
        // + 0.2 = 0.25 s.
        view->showAnimation.fade = {true, 0, 0.1f, 0.3f, Ease::Linear};
        view->hideAnimation.fade = {true, 0, 0.05f, 0.2f, Ease::Linear};
        button = UIFactory::CreateButton(*scene, "Resume", screen->transform,
                                         UILayout::At({0.5f, 0.5f}, {0, 0}, {300, 120}), nullptr,
                                         Color::white(), "");
        button->onClick.AddListener([this] { ++clicks; });
        // The fixture adds no CanvasGroup of its own; it picks up the one that is there once the
        // view has been added.
        group = screen->gameObject->GetComponent<CanvasGroup>();
    }
    void TearDown() override {
        // The time scale is global, so it is put back for the tests that follow.
        Time::SetTimeScale(1);
        UiTest::TearDown();
    }

    RectTransform* screen = nullptr;
    UIView* view = nullptr;
    Button* button = nullptr;
    CanvasGroup* group = nullptr;
    int clicks = 0;
};

TEST_F(UIViewTest, StartsHiddenAndUntouchable) {
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(view->isHidden());
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_EQ(EventSystem::SelectableAt(button->screenCenter()), nullptr);
}

TEST_F(UIViewTest, ShowTimingsHoldWhileTheTimeScaleIsZero) {
    // The return value counts the views that matched. SetUp sets only the view's name, so it is
    // found under its default category.
    EXPECT_EQ(UIView::Show("Uncategorized", "Pause"), 1);
    EXPECT_TRUE(view->isShowing());
    EXPECT_FALSE(button->IsInteractable()) << "buttons wait for the animation";
    Frames(6);  // 0.1 s: the fade's delay has just passed
    EXPECT_NEAR(group->alpha, 0.f, 1e-3f);
    Frames(9);  // 0.25 s: halfway through the 0.3 s fade
    // (0.25 - 0.1) / 0.3 = 0.5.
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
    EXPECT_TRUE(view->isShowing());
    // Aimed at the button's centre, where the same tap clicks once the view is fully in.
    Input::InjectTap(0, button->screenCenter());
    Frames(3);
    EXPECT_EQ(clicks, 0) << "no click while the view is still coming in";
    Frames(10);  // 0.48 s
    EXPECT_TRUE(view->isVisible());
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_TRUE(UIView::IsVisible("Uncategorized", "Pause"));
    EXPECT_EQ(Time::time(), 0.f) << "the game clock stood still";
    Input::InjectTap(0, button->screenCenter());
    Frames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIViewTest, HideTimingsAndCompletionWhilePaused) {
    // Passing true skips the animation: the view is visible at once, without a frame.
    view->Show(true);
    ASSERT_TRUE(view->isVisible());
    int hidden = 0;
    view->onHideComplete.AddListener([&] { ++hidden; });
    UIView::Hide("Uncategorized", "Pause");
    EXPECT_TRUE(view->isHiding());
    EXPECT_FALSE(button->IsInteractable());
    Frames(9);  // 0.15 s: halfway through the 0.2 s fade that started at 0.05 s
    // (0.15 - 0.05) / 0.2 = 0.5 of the way out.
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
    Frames(5);  // 0.233 s
    EXPECT_TRUE(view->isHiding());
    Frames(2);  // 0.267 s > 0.25 s
    EXPECT_TRUE(view->isHidden());
    EXPECT_EQ(hidden, 1);
    // Since the object stays active, this flag is what keeps a hidden view from catching touches.
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_TRUE(screen->gameObject->activeSelf()) << "the object stays active for its components";
}

TEST_F(UIViewTest, ScaleAndSlideReturnToTheRestingPose) {
    view->showAnimation.scale = {true, {0.5f, 0.5f}, 0, 0.2f, Ease::Linear};
    view->showAnimation.move = {true, UIViewAnimation::Direction::Left, 0, 0.2f, Ease::Linear};
    view->Show();
    Frames(6);  // 0.1 s of 0.2 s
    // Halfway from 0.5 to 1.
    EXPECT_NEAR(screen->transform->localScale.x, 0.75f, 1e-3f);
    // The view enters from one canvas width to the left, so halfway it is at -1080 / 2.
    EXPECT_NEAR(screen->anchoredPosition().x, -540.f, 1e-2f);
    // Long enough for the 0.4 s fade from SetUp as well, which outlasts the scale and the move.
    Frames(30);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FLOAT_EQ(screen->transform->localScale.x, 1.f);
    EXPECT_NEAR(screen->anchoredPosition().x, 0.f, 1e-3f);
}

TEST_F(UIViewTest, ShowingDuringAHideTurnsBackFromWhereItIs) {
    view->Show(true);
    view->Hide();
    Frames(9);  // alpha 0.5 on the way out
    view->Show();
    EXPECT_TRUE(view->isShowing());
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f) << "no jump back to transparent";
    // 40 frames are about 0.67 s, more than a whole show takes, so the turned-back fade must have
    // finished.
    Frames(40);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
}

TEST_F(UIViewTest, UnknownNameIsLoggedAndChangesNothing) {
    EXPECT_EQ(UIView::Show("Uncategorized", "NoSuchScreen"), 0);
    EXPECT_TRUE(Logged("UIView not found: Uncategorized/NoSuchScreen"));
    // Category and name must both match: a known name under another category finds nothing.
    EXPECT_EQ(UIView::Show("Other", "Pause"), 0);
    EXPECT_TRUE(view->isHidden());
}
