/*
 * Exercises buttons, fades, a radio group and a slider on a small scene that starts with just a
 * canvas. The tests build their own controls, drive them through direct calls or injected touches,
 * run some frames and then read colours, flags and callback counts. Touches and fades need frames
 * to take effect, so the frame counts between steps matter as much as the calls. Timings assume 60
 * frames a second.
 */
#include "../platform/SceneFixture.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "toolkit/Countdown.h"
#include "ui/FadeButtonSmooth.h"
#include "ui/SliderController.h"
#include "ui/UIButtonController.h"

namespace {
// Holds the canvas that the controls hang from. MakeButton may be called several times in one
// test, and each call stacks another button at the same spot.
class Widgets : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Needs the scene that the base SetUp has just made, so it cannot move above that call.
        Input::Install(*scene);
        scene->BeginBuild();
        canvas = UIFactory::CreateCanvas(*scene, "Canvas");
        scene->EndBuild();
    }
    // A button with a background (authored alpha `alpha`), a second image and a label.
    UIButtonController* MakeButton(float alpha = 1) {
        Button* b = UIFactory::CreateButton(*scene, "Button", canvas->transform,
                                            UILayout::At({0.5f, 0.5f}, {0, 0}, {300, 120}), nullptr,
                                            Color{0.2f, 0.4f, 0.6f, alpha}, "Go");
        // The icon is opaque whatever `alpha` is, so a button can carry two images with different
        // authored alphas.
        UIFactory::CreateImage(*scene, "Icon", b->transform, UILayout::Fill(20), nullptr, Color{1, 0, 0, 1});
        auto* c = b->gameObject->AddComponent<UIButtonController>();
        // Runs one frame with the controller in place before a test gets to use it.
        Frames(1);
        return c;
    }
    Canvas* canvas = nullptr;
};
}  // namespace

TEST_F(Widgets, AButtonStartsDisabledAndEnablesWithItsHitTesting) {
    UIButtonController* b = MakeButton();
    EXPECT_FALSE(b->isEnabled);
    EXPECT_FALSE(b->uiButton->interactable);
    EXPECT_FALSE(b->GetComponent<Image>()->raycastTarget);
    // A press on a disabled button is refused, and the return value says so.
    EXPECT_FALSE(b->Press());
    int clicks = 0;
    b->uiButton->onClick.AddListener([&] { ++clicks; });
    b->Enable();
    EXPECT_TRUE(b->GetComponent<Image>()->raycastTarget);
    EXPECT_TRUE(b->Press());
    EXPECT_EQ(clicks, 1);
    // A real tap reaches it too.
    Input::InjectTap(0, b->uiButton->screenCenter());
    // A tap needs a few frames to go down and up again before the click is counted.
    Frames(3);
    EXPECT_EQ(clicks, 2);
    b->Disable();
    Input::InjectTap(0, b->uiButton->screenCenter());
    Frames(3);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, AlphaMultipliesTheAuthoredAlphaOfEveryImageAndTheLabel) {
    UIButtonController* b = MakeButton(0.6f);
    // The background and the icon; the label is reached separately through `text`.
    ASSERT_EQ(b->buttonImages.size(), 2u);
    Image* back = b->GetComponent<Image>();
    b->SetAlpha(0.5f);
    // The authored 0.6 times the factor 0.5 gives 0.3, while the label, authored at 1, goes to
    // 0.5.
    EXPECT_FLOAT_EQ(back->color.a, 0.3f);
    EXPECT_FLOAT_EQ(b->text->color.a, 0.5f);
    EXPECT_FLOAT_EQ(back->color.r, 0.2f);  // r, g, b untouched
    b->Enable();
    EXPECT_FLOAT_EQ(back->color.a, 0.3f);  // Enable alone keeps the fade
    b->EnableAndAlpha();
    EXPECT_FLOAT_EQ(back->color.a, 0.6f);
    EXPECT_FLOAT_EQ(b->text->color.a, 1);
    // Images and label can fade apart: 0.6 * 0.5 = 0.3 for the background, 1 * 0.25 for the label.
    b->SetButtonAlpha(0.5f);
    b->SetTextAlpha(0.25f);
    EXPECT_FLOAT_EQ(back->color.a, 0.3f);
    EXPECT_FLOAT_EQ(b->text->color.a, 0.25f);
    b->AlphaZeroAndDisable();
    EXPECT_FLOAT_EQ(back->color.a, 0);
    EXPECT_TRUE(b->isEnabled);  // hit-testing and the flag are left alone
    EXPECT_FALSE(b->uiButton->interactable);
    // Overwrites the colour from outside. ChechColor brings back the authored red of 0.2 but keeps
    // the alpha it finds, 0.7.
    back->color = {1, 1, 1, 0.7f};
    b->ChechColor();
    EXPECT_FLOAT_EQ(back->color.r, 0.2f);
    EXPECT_FLOAT_EQ(back->color.a, 0.7f);
}

TEST_F(Widgets, FadeButtonSmoothFadesTheWholeButton) {
    UIButtonController* b = MakeButton();
    b->SetAlpha(1);
    FadeButtonSmooth::Fade(b, 0, 0.5f)->SetEasing(Easing::_0_Linear);
    // 15 frames are 0.25 s, half of the 0.5 s fade, so a linear alpha is near 0.5. One frame
    // changes it by about 0.033, which the tolerance covers.
    Frames(15);
    EXPECT_NEAR(b->alpha, 0.5f, 0.04f);
    // 35 frames in all, past the 30 that the fade lasts.
    Frames(20);
    EXPECT_FLOAT_EQ(b->alpha, 0);
    EXPECT_FLOAT_EQ(b->text->color.a, 0);
}

TEST_F(Widgets, RadioGroupShowsExactlyOneChoice) {
    RadioButtonGroup group;
    for (int i = 0; i < 3; ++i) {
        UIButtonController* b = MakeButton();
        b->isSwitch = true;
        b->onState = UIFactory::CreateImage(*scene, "On", b->transform, UILayout::Fill(), nullptr);
        b->offState = UIFactory::CreateImage(*scene, "Off", b->transform, UILayout::Fill(), nullptr);
        group.buttons.push_back(b);
    }
    // Switching the buttons directly leaves two of them on at once, so the group has to turn both
    // off as well as turn the middle one on.
    group.buttons[0]->Switch(true);
    group.buttons[2]->Switch(true);
    group.Switch(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(group.buttons[size_t(i)]->onState->color.a, i == 1 ? 1.f : 0.f);
        EXPECT_FLOAT_EQ(group.buttons[size_t(i)]->offState->color.a, i == 1 ? 0.f : 1.f);
    }
    group.Enable();
    for (auto& b : group.buttons) EXPECT_TRUE(b->isEnabled);
    // An index past the three buttons is logged.
    group.Switch(7);
    EXPECT_TRUE(Logged("RadioButtonGroup: no button 7"));
}

TEST_F(Widgets, ASliderPinsAtItsEndsReportsEveryDragFrameAndStopsOncePerRelease) {
    RectTransform* area = UIFactory::CreateRect(*scene, "Slider", canvas->transform,
                                                UILayout::At({0.5f, 0.5f}, {0, 0}, {600, 80}));
    auto* s = area->gameObject->AddComponent<SliderController>();
    s->left = UIFactory::CreateRect(*scene, "Left", area->transform, UILayout::At({0, 0.5f}, {0, 0}, {2, 2}))
                  ->transform;
    s->right =
        UIFactory::CreateRect(*scene, "Right", area->transform, UILayout::At({1, 0.5f}, {0, 0}, {2, 2}))
            ->transform;
    s->button =
        UIFactory::CreateRect(*scene, "Knob", area->transform, UILayout::At({0, 0.5f}, {0, 0}, {60, 60}))
            ->transform;
    // The callbacks capture these locals by reference, so they must outlive every frame run below.
    std::vector<float> values;
    int stops = 0;
    s->SetAttributes(
        0.25f, [&](float v) { values.push_back(v); }, [&] { ++stops; });
    Frames(1);
    float l = s->left->position().x, r = s->right->position().x;
    EXPECT_NEAR(s->button->position().x, l + (r - l) * 0.25f, 1e-4);
    EXPECT_TRUE(values.empty());  // placing the knob reports nothing

    // Touches are given in screen coordinates, so the centre of the area is converted first.
    Vector2 centre = Canvas::LocalToScreen(area, area->rect().center());
    Input::InjectTouch(0, TouchPhase::Began, centre);
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        // Far past the right mark, so the value has to be clamped to 1 and the knob held at `r`.
        Input::InjectTouch(0, TouchPhase::Moved, centre + Vector2{5000, 0});
        Frames(1);
    }
    EXPECT_GE(values.size(), 3u);
    EXPECT_FLOAT_EQ(values.back(), 1);
    EXPECT_FLOAT_EQ(values[values.size() - 2], 1);  // reported again though unchanged
    EXPECT_FLOAT_EQ(s->button->position().x, r);
    Input::InjectTouch(0, TouchPhase::Moved, centre - Vector2{5000, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(values.back(), 0);
    EXPECT_FLOAT_EQ(s->button->position().x, l);
    // Reaching an end does not count as a stop while the finger is still down.
    EXPECT_EQ(stops, 0);
    Input::InjectTouch(0, TouchPhase::Ended, centre - Vector2{5000, 0});
    // The extra frames after the release would show a second stop call.
    Frames(3);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(s->draging);
    // A press outside the enlarged area is no drag.
    Input::InjectTouch(0, TouchPhase::Began, centre + Vector2{0, 400});
    Frames(2);
    EXPECT_FALSE(s->draging);
}
