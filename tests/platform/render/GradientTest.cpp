#include "platform/render/Gradient.h"

#include <gtest/gtest.h>

#include "platform/render/AnimationCurve.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderFixture.h"

namespace {
void ExpectColor(Color c, Color want, const char* what) {
    EXPECT_NEAR(c.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(c.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(c.b, want.b, 1e-4f) << what;
    EXPECT_NEAR(c.a, want.a, 1e-4f) << what;
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    Gradient g;
    g.SetKeys({{Color::red(), 0}, {Color::green(), 0.5f}, {Color::blue(), 1}}, {{1, 0}, {0, 0.25f}, {1, 1}});
    struct Case {
        float t;
        Color want;
    } cases[] = {
        {-1, {1, 0, 0, 1}},  // before the first key: the first key
        {0, {1, 0, 0, 1}},          {0.125f, {0.75f, 0.25f, 0, 0.5f}}, {0.25f, {0.5f, 0.5f, 0, 0}},
        {0.5f, {0, 1, 0, 1.f / 3}}, {0.75f, {0, 0.5f, 0.5f, 2.f / 3}}, {1, {0, 0, 1, 1}},
        {2, {0, 0, 1, 1}},  // after the last key: the last key
    };
    for (auto& c : cases) ExpectColor(g.Evaluate(c.t), c.want, std::to_string(c.t).c_str());
}

TEST(Gradient, KeysAreSortedAndCappedAndNeverEmpty) {
    Gradient g;
    g.SetKeys({{Color::blue(), 1}, {Color::red(), 0}}, {});
    ExpectColor(g.Evaluate(0), {1, 0, 0, 1}, "sorted");
    EXPECT_EQ(g.alphaKeyCount(), 1);
    std::vector<GradientColorKey> many(12, GradientColorKey{Color::white(), 0.5f});
    std::vector<GradientAlphaKey> alphas{{1, 0}};
    g.SetKeys(many, alphas);
    EXPECT_EQ(g.colorKeyCount(), Gradient::kMaxKeys);
}

TEST(Gradient, FixedModeStepsToTheNextKey) {
    Gradient g;
    g.SetKeys({{Color::red(), 0.3f}, {Color::blue(), 0.6f}}, {{1, 0}});
    g.mode = Gradient::Mode::Fixed;
    ExpectColor(g.Evaluate(0.1f), {1, 0, 0, 1}, "before");
    ExpectColor(g.Evaluate(0.31f), {0, 0, 1, 1}, "between");
    ExpectColor(g.Evaluate(0.9f), {0, 0, 1, 1}, "after");
}

TEST(Gradient, LineAlphaLivesInTheFirstAlphaKeys) {
    // How the game fades a line: read the first alpha key, write the first two.
    Gradient g = Gradient::TwoColors({1, 1, 1, 0.8f}, {1, 1, 1, 0.8f});
    EXPECT_FLOAT_EQ(g.alphaKey(0).alpha, 0.8f);
    g.SetAlphaKeyValue(0, 0.25f);
    g.SetAlphaKeyValue(1, 0.25f);
    g.SetAlphaKeyValue(5, 0.9f);  // out of range: ignored
    EXPECT_FLOAT_EQ(g.Evaluate(0.5f).a, 0.25f);
}

TEST(AnimationCurve, LinearEaseAndConstantCurves) {
    AnimationCurve lin = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(lin.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(lin.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(lin.Evaluate(3), 10);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // slow start
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(3).Evaluate(9), 3);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
    AnimationCurve steps{{0, 0}, {1, 4}, {2, 2}};
    steps.SetLinear();
    EXPECT_FLOAT_EQ(steps.Evaluate(1.5f), 3);
}

// Drawn lines: a horizontal line from red to blue, checked at both ends and in the middle.
class LineDrawTest : public RenderTest {};

TEST_F(LineDrawTest, GradientRunsAlongTheDrawnLine) {
    MakeCamera();
    GameObject* g = scene->CreateGameObject("Line");
    auto* line = g->AddComponent<LineRenderer>();
    Vector3 pts[] = {{-4, 0, 0}, {0, 0, 0}, {4, 0, 0}};
    line->SetPositions(pts);
    line->SetWidth(1, 1);
    line->SetColors(Color::red(), Color::blue());
    for (bool software : {false, true}) {
        ctx.software = software;
        Draw();
        EXPECT_TRUE(Near(PixelAtWorld(-3.9f, 0), {250, 0, 5}, 8)) << PixelAtWorld(-3.9f, 0);
        EXPECT_TRUE(Near(PixelAtWorld(0, 0), {128, 0, 128}, 8)) << PixelAtWorld(0, 0);
        EXPECT_TRUE(Near(PixelAtWorld(3.9f, 0), {5, 0, 250}, 8)) << PixelAtWorld(3.9f, 0);
        // Width: one unit, so 0.4 above the line is covered and 0.6 is not.
        EXPECT_TRUE(Near(PixelAtWorld(0, 0.4f), {128, 0, 128}, 8));
        EXPECT_TRUE(Near(PixelAtWorld(0, 0.6f), {0, 0, 0}, 2));
        EXPECT_TRUE(Near(PixelAtWorld(4.3f, 0), {0, 0, 0}, 2));
    }
}

TEST_F(LineDrawTest, LocalSpacePointsFollowTheObject) {
    MakeCamera();
    GameObject* g = scene->CreateGameObject("Line");
    g->transform->localPosition = {0, 5, 0};
    auto* line = g->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    Vector3 pts[] = {{-2, 0, 0}, {2, 0, 0}};
    line->SetPositions(pts);
    line->SetWidth(0.5f, 0.5f);
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0, 5), {255, 255, 255}, 2));
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), {0, 0, 0}, 2));
}

TEST_F(LineDrawTest, TiledTextureRepeatsAlongTheLine) {
    MakeCamera();
    GameObject* g = scene->CreateGameObject("Beam");
    auto* line = g->AddComponent<LineRenderer>();
    Vector3 pts[] = {{-4, 0, 0}, {4, 0, 0}};
    line->SetPositions(pts);
    line->SetWidth(0.8f, 0.8f);
    line->material.mainTexture = SpriteLibrary::Get("fx/laser");
    // Four repeats over 8 units: the laser strip's bright pulses (at a quarter and three quarters of each
    // repeat) appear every unit; halfway between them the beam is plain cyan. Stretched once, they would
    // show at two places only.
    line->material.mainTextureScale = {4, 1};
    Draw();
    int pulses = 0;
    for (int i = 0; i < 8; ++i) {
        // Off the white core, where a pulse brightens the cyan rim.
        float x = -3.5f + float(i);
        Rgb atPulse = PixelAtWorld(x, 0.16f);
        Rgb between = PixelAtWorld(i < 7 ? x + 0.5f : x - 0.5f, 0.16f);
        if (atPulse.r > between.r + 40) ++pulses;
    }
    EXPECT_EQ(pulses, 8);
}
}  // namespace
