/*
 * Checks the effects and helpers that work on canvas elements: typed text, fades, tints and
 * flashes, rectangle measures, text lengths and touch positions. The fixture builds a camera and a
 * canvas drawn through it, and the tests hang their elements under that canvas. Effects are either
 * executed directly at a chosen progress or run by frames of 1/8 s, while the measuring tests read
 * their results without running a frame. Expected sizes turn on one ratio, 1080 x 1920 canvas
 * units to 11.25 x 20 world units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "toolkit/CountdownKinds.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"
#include "toolkit/UISmooths.h"

class UISmoothTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // One simulation step per frame of 1/8 s keeps every sum of times exact in binary.
        Time::SetFixedDeltaTime(0.125f);
        GameObject* cam = scene->CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        canvas = UIFactory::CreateCanvas(*scene, "Canvas");
        canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
        // The root is brought up to date here because tests that run no frame, such as the
        // rectangle measures, read the canvas size straight away. It comes after the camera and
        // the render mode are in place.
        canvas->UpdateRoot();
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) scene->Frame(0.125f);
    }
    Canvas* canvas = nullptr;
};

TEST_F(UISmoothTest, TypingShowsACursorUntilTheEnd) {
    Text* label = UIFactory::CreateText(*scene, "label", canvas->transform, UILayout::Fill(), "",
                                        FontFace::Body, 40, TextAnchor::UpperLeft);
    TextSmooth s;
    s.SetAttributes(label, "HELLO");
    s.lastCharacter = "_";
    struct Case {
        float l;
        const char* shown;
    };
    // The number of letters shown is the progress times the length, rounded down: 0.99 x 5 = 4.95
    // still shows 4 letters and the cursor. Only at 1 does the cursor go, together with the last
    // letter appearing.
    for (Case c : std::vector<Case>{{0, "_"}, {0.5f, "HE_"}, {0.99f, "HELL_"}, {1, "HELLO"}}) {
        s.DOExecute(c.l);
        EXPECT_EQ(label->text, c.shown) << c.l;
    }
    s.SetAttributes(label, "Nhiệm");  // characters, not bytes
    // 0.8 x 5 characters gives 4. One of them takes several bytes in UTF-8, so cutting by bytes
    // would end the text in the wrong place. The cursor chosen for the earlier text does not show
    // after the new SetAttributes.
    s.DOExecute(0.8f);
    EXPECT_EQ(label->text, "Nhiệ");

    label->text = "MISSION";
    TextSmoothCountdown* typing = Countdowns::TypeText(label, 1);
    typing->SetLastCharacter("|")->SetDeltaTimeEachCharacter(0.125f, true);
    EXPECT_FLOAT_EQ(typing->initialCountdown, 0.75f);  // (7 - 1) characters x 1/8 s
    // Linear easing ties the letters to the time passed: one step is 0.125 / 0.75 = 1/6 of the
    // way, and 7 / 6 rounds down to one letter. Five more steps reach the end exactly.
    typing->SetEasing(Easing::_0_Linear);
    Step();
    EXPECT_EQ(label->text, "M|");
    Step(5);
    EXPECT_EQ(label->text, "MISSION");
}

TEST_F(UISmoothTest, ImageAndTextFadesAndColours) {
    Image* image = UIFactory::CreateImage(*scene, "img", canvas->transform, UILayout::Fill(), nullptr,
                                          Color{1, 1, 1, 1});
    Text* label = UIFactory::CreateText(*scene, "t", canvas->transform, UILayout::Fill(), "x", FontFace::Body,
                                        40, TextAnchor::UpperLeft, Color{1, 1, 1, 0.5f});
    // A fade changes only the alpha and a tint only the red, green and blue. The label therefore
    // keeps its alpha of 0.5 although the tint's target has 1. Below, the two kinds change places
    // to show the same on the other element.
    Countdowns::Fade(image, 0.f, 0.25f);
    Countdowns::Tint(label, Color{0, 0, 0, 1}, 0.25f);
    Step(2);
    EXPECT_EQ(image->color, (Color{1, 1, 1, 0}));
    EXPECT_EQ(label->color, (Color{0, 0, 0, 0.5f}));
    Countdowns::Tint(image, Color{0, 1, 0, 1}, 0.25f);
    Countdowns::Fade(label, 1.f, 0.25f);
    Step(2);
    EXPECT_EQ(image->color, (Color{0, 1, 0, 0}));
    EXPECT_EQ(label->color, (Color{0, 0, 0, 1}));
    // A flash applies its first value at once, before any frame, and moves to the next after each
    // interval.
    FlashCountdown* blink = Countdowns::FlashFade(image, {1, 0});
    EXPECT_EQ(image->color.a, 1);
    blink->SetDeltaTime(0.125f, true);
    Step();
    EXPECT_EQ(image->color.a, 0);
    Countdowns::FlashColor(label, {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}});
    EXPECT_EQ(label->color, (Color{1, 0, 0, 1}));

    // A null entry in the list is passed over, so the image beside it still gets its alpha.
    Helpers::ConditionAlpha(true, std::vector<Image*>{image, nullptr});
    EXPECT_EQ(image->color.a, 1);
    Helpers::alpha(label, 0.25f);
    EXPECT_EQ(label->color.a, 0.25f);
    Helpers::alpha_zero(label);
    EXPECT_EQ(label->color, (Color{1, 0, 0, 0}));
}

TEST_F(UISmoothTest, RectangleMeasuresFollowTheCanvas) {
    EXPECT_EQ(Helpers::MasterCanvasRect(), canvas->rectTransform());
    EXPECT_FLOAT_EQ(Helpers::MasterCanvasSizeWidth(), 1080);
    EXPECT_FLOAT_EQ(Helpers::MasterCanvasSizeHeight(), 1920);
    // Both factors come to the same number, about 0.0104 world units per canvas unit, so shapes
    // are not stretched.
    EXPECT_NEAR(Helpers::WidthSizeToUIFactor(), 11.25f / 1080, 1e-6);
    EXPECT_NEAR(Helpers::HeightSizeToUIFactor(), 20.f / 1920, 1e-6);

    // A panel over the right half of the screen, and a 100-unit box a quarter of the way across it.
    RectTransform* panel = UIFactory::CreateRect(*scene, "panel", canvas->transform,
                                                 {{0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}});
    RectTransform* box = UIFactory::CreateRect(*scene, "box", panel->transform,
                                               UILayout::At({0.25f, 0.5f}, {0, 0}, {108, 192}));
    EXPECT_FLOAT_EQ(Helpers::RectSizeWidth(panel), 540);
    EXPECT_FLOAT_EQ(Helpers::RectSizeHeight(panel), 1920);
    EXPECT_NEAR(Helpers::RectUIWidth(panel), 5.625f, 1e-4);
    EXPECT_NEAR(Helpers::RectLeftUIPosition(panel), 0, 1e-4);
    EXPECT_NEAR(Helpers::RectRightUIPosition(panel), 5.625f, 1e-4);
    EXPECT_NEAR(Helpers::RectUIWidth(box), 1.125f, 1e-4);
    EXPECT_NEAR(Helpers::RectUIHeight(box), 2.f, 1e-4);
    EXPECT_NEAR(Helpers::GetXPositionFollowingParentRect(box), 0.25f, 1e-4);
    EXPECT_NEAR(Helpers::GetYPositionFollowingParentRect(box), 0.5f, 1e-4);
    // The box's centre is 0.25 x 540 = 135 units from the panel's left edge and its half width is
    // 54, so its edges lie at 81 / 540 = 0.15 and 189 / 540 = 0.35 of the panel.
    EXPECT_NEAR(Helpers::GetAnchorLeftToCurrentRealSizePosition(box), 0.15f, 1e-4);
    EXPECT_NEAR(Helpers::GetAnchorRightToCurrentRealSizePosition(box), 0.35f, 1e-4);
    EXPECT_NEAR(Helpers::AnchorUIWidth(panel), 5.625f, 1e-4);

    // The panel's left edge is at world x = 0, so the fraction times the panel's world width is
    // the position itself.
    Helpers::SetXPositionFollowingParentRect(box, 0.75f);
    EXPECT_NEAR(box->transform->position().x, 0.75f * 5.625f, 1e-4);

    // Stretching by anchors keeps the place and the size.
    Vector3 before = box->transform->position();
    Helpers::SetAnchorToCurrentRealSize(box);
    EXPECT_NEAR(box->anchorMin().x, 0.65f, 1e-4);
    EXPECT_NEAR(box->anchorMax().x, 0.85f, 1e-4);
    EXPECT_NEAR(box->sizeDelta().x, 0, 1e-3);
    EXPECT_NEAR(box->transform->position().x, before.x, 1e-4);
    EXPECT_NEAR(Helpers::RectUIWidth(box), 1.125f, 1e-4);
    EXPECT_FALSE(Helpers::IsAnchorPoint(box));

    // With both anchors back at one point, sizeDelta holds the full size again: 108, where it was
    // 0 while the anchors spanned the box.
    Helpers::SetAnchorToCurrentRealSizeMiddle(box);
    EXPECT_TRUE(Helpers::IsAnchorPoint(box));
    EXPECT_TRUE(Helpers::IsCenterToAnchor(box));
    EXPECT_NEAR(box->sizeDelta().x, 108, 1e-2);
    EXPECT_NEAR(box->transform->position().x, before.x, 1e-4);

    Helpers::SetAnchorToFull(box);
    EXPECT_NEAR(Helpers::RectUIWidth(box), 5.625f, 1e-4);
    EXPECT_EQ(Helpers::Rect(panel->transform), panel);
    EXPECT_EQ(Helpers::Rect(nullptr), nullptr);
    GameObject* plain = scene->CreateGameObject("plain");
    EXPECT_EQ(Helpers::Rect(plain->transform), nullptr);
    EXPECT_TRUE(Logged("Rect: plain has no RectTransform"));
}

TEST_F(UISmoothTest, TextLengths) {
    Text* label = UIFactory::CreateText(*scene, "t", canvas->transform, UILayout::Fill(), "A", FontFace::Body,
                                        40, TextAnchor::UpperLeft);
    EXPECT_EQ(Helpers::TextLengthInSize(label), 0);  // one character
    label->text = "AB";
    float a = Helpers::CharacterWidth(label, 'A'), b = Helpers::CharacterWidth(label, 'B');
    // Widths of zero would let the sums below agree without proving anything.
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    // The length runs from the centre of the first character to the centre of the last, so each
    // end counts by half. For ABA that is a/2 + b + a/2 = a + b, and for a single character 0.
    EXPECT_FLOAT_EQ(Helpers::TextLengthInSize(label), a / 2 + b / 2);
    EXPECT_FLOAT_EQ(Helpers::DistanceBetweenCharacterInSize(label, 'A', 'B'), a / 2 + b / 2);
    label->text = "ABA";
    EXPECT_FLOAT_EQ(Helpers::TextLengthInSize(label), a + b);
    EXPECT_NEAR(Helpers::TextLengthInUI(label), (a + b) * Helpers::WidthSizeToUIFactor(), 1e-5);
}

TEST_F(UISmoothTest, TouchInWorldCoordinates) {
    // Touches are kept outside the scene, so one left by another test would spoil the check for no
    // touch. The reset at the end does the same for later tests.
    Input::Reset();
    EXPECT_EQ(Helpers::GetTouchWorldPosition(), (Vector2{}));
    EXPECT_TRUE(Logged("GetTouchWorldPosition: no touch"));
    // The view centre is the camera's position; a quarter of the view right of it is half the half-width.
    Input::InjectTouch(0, TouchPhase::Began, {1080 * 0.75f, 1920 * 0.5f});
    Input::Step();
    Vector2 p = Helpers::GetTouchWorldPosition();
    EXPECT_NEAR(p.x, 5.625f / 2, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
    Input::Reset();
}
