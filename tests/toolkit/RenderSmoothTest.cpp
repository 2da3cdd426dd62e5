/*
 * Runs timed colour and alpha changes on sprites, text meshes and lines, and checks the values
 * they leave behind. Each timed test starts a countdown on a component, advances the scene by
 * whole frames and then reads the component's colour. Frames and durations are chosen so that a
 * change ends exactly on a frame, which allows most results to be compared without a tolerance.
 * The last test covers the immediate alpha switches, which need no frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "toolkit/CountdownKinds.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"
#include "toolkit/RenderSmooths.h"

class RenderSmoothTest : public SceneTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the step length chosen here is the one that stays in
        // force.
        SceneTest::SetUp();
        // One simulation step per frame of 1/8 s keeps every sum of times exact in binary.
        Time::SetFixedDeltaTime(0.125f);
    }
    // Advances the scene by n frames of 1/8 s; a change lasting 0.25 s is therefore complete after
    // Step(2).
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) scene->Frame(0.125f);
    }
};

TEST_F(RenderSmoothTest, ColourSmoothsLeaveAlphaAndFadesLeaveColour) {
    GameObject* g = scene->CreateGameObject("ship");
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->color = {1, 1, 1, 0.8f};
    Countdowns::Tint(sr, Color{1, 0, 0, 0}, 0.25f);  // towards a colour whose alpha is 0
    auto* mesh = g->AddComponent<TextMesh>();
    mesh->color = {0, 0, 1, 0.5f};
    Countdowns::Fade(mesh, 1.f, 0.25f);
    Step(2);
    EXPECT_EQ(sr->color, (Color{1, 0, 0, 0.8f}));
    EXPECT_EQ(mesh->color, (Color{0, 0, 1, 1}));
    // The target alpha is 0 again, but the mesh keeps the alpha of 1 that the finished fade left.
    Countdowns::Tint(mesh, Color{0, 1, 0, 0}, 0.25f);
    Step(2);
    EXPECT_EQ(mesh->color, (Color{0, 1, 0, 1}));
}

TEST_F(RenderSmoothTest, FadeCountdownCanBeReaimedAndRestarted) {
    GameObject* g = scene->CreateGameObject("ship");
    auto* sr = g->AddComponent<SpriteRenderer>();
    FadeSpriteRendererCountdown* fade = Countdowns::Fade(sr, 0.f, 0.25f);
    // Keeps the countdown alive after its first run, so the pointer can still be used for the
    // restart below.
    fade->SetDestroyOnComplete(false);
    Step(2);
    EXPECT_EQ(sr->color.a, 0);
    // Restarting gives new start and end values and keeps the duration of 0.25 s. With linear
    // easing, one frame is half the way: 0.2 + 0.5 * (0.6 - 0.2) = 0.4.
    fade->RestartCountdown(0.2f, 0.6f)->SetEasing(Easing::_0_Linear);
    Step();
    EXPECT_NEAR(sr->color.a, 0.4f, 1e-5);
    Step();
    EXPECT_NEAR(sr->color.a, 0.6f, 1e-5);
    // The conversion works as a checked cast: the right class returns the same pointer, while a
    // plain Countdown gives null and a log line.
    EXPECT_EQ(FadeSpriteRendererCountdowns::ToFadeSpriteRendererCountdown(fade), fade);
    EXPECT_EQ(FadeSpriteRendererCountdowns::ToFadeSpriteRendererCountdown(Countdown::New(g, 1)), nullptr);
    EXPECT_TRUE(Logged("ToFadeSpriteRendererCountdown: another class of countdown"));
}

TEST_F(RenderSmoothTest, LineFadeWorksThroughTheFirstTwoAlphaKeys) {
    GameObject* g = scene->CreateGameObject("laser");
    auto* line = g->AddComponent<LineRenderer>();
    // The third key has a different alpha from the first two, so a fade that touched every key
    // would show up.
    line->colorGradient.SetKeys({{Color{1, 0, 0, 1}, 0}, {Color{0, 0, 1, 1}, 1}},
                                {{0.9f, 0}, {0.9f, 0.5f}, {0.3f, 1}});
    EXPECT_FLOAT_EQ(Helpers::GetAlpha(line), 0.9f);
    Countdowns::Fade(line, 0.f, 0.25f);
    Step(2);
    EXPECT_EQ(line->colorGradient.alphaKey(0).alpha, 0);
    EXPECT_EQ(line->colorGradient.alphaKey(1).alpha, 0);
    EXPECT_FLOAT_EQ(line->colorGradient.alphaKey(2).alpha, 0.3f);  // untouched
    EXPECT_EQ(line->colorGradient.colorKey(0).color.r, 1);
}

TEST_F(RenderSmoothTest, FlashesCycleThroughTheirValues) {
    GameObject* g = scene->CreateGameObject("blink");
    auto* sr = g->AddComponent<SpriteRenderer>();
    FlashCountdown* f = Countdowns::FlashFade(sr, {1, 0.5f, 0});
    EXPECT_EQ(f->smooths.size(), 3u);
    EXPECT_EQ(sr->color.a, 1);  // phase 0 applied at once
    // Makes each phase last one frame, so every Step moves on to the next value.
    f->SetDeltaTime(0.125f, true);
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Step();
        seen.push_back(sr->color.a);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0, 1, 0.5f, 0, 1}));  // the last phase goes back to the first
    FlashCountdown* colours = Countdowns::FlashColor(sr, {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}});
    colours->SetDeltaTime(0.125f, true);
    Step();
    // Red has to be gone as well as green present, since a phase replaces the colour instead of
    // adding to it.
    EXPECT_EQ(sr->color.g, 1);
    EXPECT_EQ(sr->color.r, 0);
}

TEST_F(RenderSmoothTest, AlphaSwitchesKeepColour) {
    GameObject* g = scene->CreateGameObject("g");
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->color = {0.2f, 0.3f, 0.4f, 0.5f};
    // The switch returns the component it was given, so calls can be chained; a null one comes
    // back as null.
    EXPECT_EQ(Helpers::alpha_zero(sr), sr);
    EXPECT_EQ(sr->color, (Color{0.2f, 0.3f, 0.4f, 0}));
    Helpers::alpha_max(sr);
    EXPECT_EQ(sr->color.a, 1);
    auto* mesh = g->AddComponent<TextMesh>();
    Helpers::alpha_zero(mesh);
    // The mesh colour was not set here, so this also relies on a new TextMesh being white.
    EXPECT_EQ(mesh->color, (Color{1, 1, 1, 0}));
    EXPECT_EQ(Helpers::alpha_max(static_cast<TextMesh*>(nullptr)), nullptr);
}
