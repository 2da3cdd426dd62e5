/*
 * Draws small scenes through the full frame path and checks the result, mostly by reading single
 * pixels back. Each test sets up a camera and its objects, calls Draw, which also flushes the
 * renderer, and only then probes the surface. Scene and `ctx` come from the fixture; some tests
 * flip `ctx.software` between draws so that both batch paths must give the same picture. Probes
 * sit some pixels away from shape edges and allow a small tolerance, so rounding does not decide a
 * result.
 */
#include "platform/render/RenderPass.h"

#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace {
class RenderPassTest : public RenderTest {
protected:
    // A flat square of the given colour and size at a point.
    SpriteRenderer* Square(Vector3 at, float size, Color c, int order) {
        GameObject* g = scene->CreateGameObject("Square");
        g->transform->localPosition = at;
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->sprite = SpriteLibrary::white();
        sr->color = c;
        sr->sortingOrder = order;
        // Dividing by the sprite's own size makes `size` a length in world units, whatever size
        // the white picture has.
        g->transform->localScale = {size / sr->sprite->sizeUnits.x, size / sr->sprite->sizeUnits.y, 1};
        return sr;
    }
};

TEST_F(RenderPassTest, BackgroundFillsTheViewInTheCamerasColour) {
    MakeCamera({0.2f, 0.4f, 0.6f, 1});
    for (bool software : {false, true}) {
        ctx.software = software;
        Draw();
        // Colour channels scale to 0..255: 0.2, 0.4 and 0.6 become 51, 102 and 153.
        EXPECT_TRUE(Near(PixelAt(0, 0), {51, 102, 153}, 1));
        EXPECT_TRUE(Near(PixelAt(kW - 1, kH - 1), {51, 102, 153}, 1));
    }
}

TEST_F(RenderPassTest, SortingOrderThenCreationOrderDecideWhatIsOnTop) {
    MakeCamera();
    // Same place: red (order 2) over blue (order 1, created later); green and yellow share order 5, so
    // the later yellow wins.
    Square({-2, 0, 0}, 1, Color::red(), 2);
    Square({-2, 0, 0}, 1, Color::blue(), 1);
    Square({2, 0, 0}, 1, Color::green(), 5);
    Square({2, 0, 0}, 1, {1, 1, 0, 1}, 5);
    for (bool software : {false, true}) {
        ctx.software = software;
        Draw();
        EXPECT_TRUE(Near(PixelAtWorld(-2, 0), {255, 0, 0}, 2)) << PixelAtWorld(-2, 0);
        EXPECT_TRUE(Near(PixelAtWorld(2, 0), {255, 255, 0}, 2)) << PixelAtWorld(2, 0);
    }
}

TEST_F(RenderPassTest, DisabledAndInactiveRenderersAreNotDrawn) {
    MakeCamera();
    SpriteRenderer* a = Square({-2, 0, 0}, 1, Color::white(), 0);
    SpriteRenderer* b = Square({2, 0, 0}, 1, Color::white(), 0);
    a->SetEnabled(false);
    b->gameObject->SetActive(false);
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(-2, 0), {0, 0, 0}, 1));
    EXPECT_TRUE(Near(PixelAtWorld(2, 0), {0, 0, 0}, 1));
    // Switching both back on shows that the black pixels came from the switches, not from squares
    // placed elsewhere.
    a->SetEnabled(true);
    b->gameObject->SetActive(true);
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(-2, 0), {255, 255, 255}, 1));
    EXPECT_TRUE(Near(PixelAtWorld(2, 0), {255, 255, 255}, 1));
}

TEST_F(RenderPassTest, RotatedScaledAndFlippedSpritesLandWhereTheTransformSays) {
    MakeCamera();
    // A 2 x 0.5 bar rotated 90 degrees stands upright; the picture path and the geometry path agree.
    SpriteRenderer* bar = Square({1, 1, 0}, 1, Color::white(), 0);
    // Replaces the scale set by Square. Once turned, the bar spans x 0.75 to 1.25 and y 0 to 2, so
    // the probes at y 1.8 and 0.2 hit it, while x 1.6 would be covered only if it still lay flat.
    bar->transform->localScale = {2 / bar->sprite->sizeUnits.x, 0.5f / bar->sprite->sizeUnits.y, 1};
    bar->transform->localEulerAngles.z = 90;
    bar->flipX = true;
    for (bool software : {false, true}) {
        ctx.software = software;
        Draw();
        EXPECT_TRUE(Near(PixelAtWorld(1, 1.8f), {255, 255, 255}, 2)) << software;
        EXPECT_TRUE(Near(PixelAtWorld(1, 0.2f), {255, 255, 255}, 2)) << software;
        EXPECT_TRUE(Near(PixelAtWorld(1.6f, 1), {0, 0, 0}, 2)) << software;
    }
}

TEST_F(RenderPassTest, ColourAlphaAndMaterialTintMultiply) {
    MakeCamera();
    SpriteRenderer* s = Square({0, 0, 0}, 2, {1, 1, 1, 0.5f}, 0);
    s->material.color = {1, 0, 0, 1};
    Draw();
    // White times the red tint leaves red only, and half alpha over black gives 255 * 0.5, about
    // 128.
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), {128, 0, 0}, 3)) << PixelAtWorld(0, 0);
    s->color.a = 0;
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), {0, 0, 0}, 1));
}

TEST_F(RenderPassTest, CameraPositionAndSizeMoveTheWorld) {
    Camera* cam = MakeCamera();
    Square({3, 4, 0}, 1, Color::white(), 0);
    cam->transform->localPosition = {3, 4, -10};
    // The view is now 10 units high: 960 / 10 = 96 pixels per unit. The probes use PixelAt because
    // PixelAtWorld expects a camera at the origin with half-height 10.
    cam->orthographicSize = 5;  // twice the pixels per unit
    Draw();
    EXPECT_TRUE(Near(PixelAt(kW / 2, kH / 2), {255, 255, 255}, 1));
    // Half a unit is 48 pixels at this zoom: inside at 40, outside at 56.
    EXPECT_TRUE(Near(PixelAt(kW / 2 + 40, kH / 2), {255, 255, 255}, 1));
    EXPECT_TRUE(Near(PixelAt(kW / 2 + 56, kH / 2), {0, 0, 0}, 1));
}

TEST_F(RenderPassTest, OverlayPassesDrawAfterTheWorld) {
    MakeCamera();
    // The high sorting order shows that an overlay covers even late sprites.
    Square({0, 0, 0}, 4, Color::red(), 100);
    auto& passes = Graphics::overlayPasses();
    size_t before = passes.size();
    int calls = 0;
    // The list outlives this test and the lambda refers to the local `calls`, so the pass has to
    // be taken off again before the test returns.
    passes.push_back([&](RenderContext& c) {
        ++calls;
        SDL_Rect r{c.viewX + c.viewW / 2 - 5, c.viewY + c.viewH / 2 - 5, 10, 10};
        SDL_SetRenderDrawColor(c.sdl, 0, 255, 0, 255);
        SDL_RenderFillRect(c.sdl, &r);
    });
    Draw();
    passes.resize(before);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Near(PixelAt(kW / 2, kH / 2), {0, 255, 0}, 1));
    // 1.5 units is 72 pixels from the centre: outside the 10-pixel overlay, still inside the red
    // square, which reaches 2 units.
    EXPECT_TRUE(Near(PixelAtWorld(1.5f, 0), {255, 0, 0}, 1));
}

TEST_F(RenderPassTest, SpritesOfTheAtlasBatchIntoOneDrawCall) {
    MakeCamera();
    // Ten columns by five rows, with orders cycling through 0, 1 and 2: sorting reshuffles the
    // squares, but they share one picture, so nothing forces the batch to split.
    for (int i = 0; i < 50; ++i) Square({float(i % 10) - 5, float(i / 10), 0}, 0.5f, Color::white(), i % 3);
    // The count holds for the geometry path only, as the picture path makes one copy per picture.
    ctx.software = false;
    Draw();
    EXPECT_EQ(RenderPass::lastDrawCalls(), 1);
}

TEST_F(RenderPassTest, TextMeshDrawsItsTextAroundTheAnchor) {
    MakeCamera();
    GameObject* g = scene->CreateGameObject("Label");
    auto* t = g->AddComponent<TextMesh>();
    t->text = "HHHH";
    t->characterSize = 2;
    t->color = Color::yellow();
    Draw();
    Vector2 size = t->worldSize();
    EXPECT_GT(size.x, 3);
    EXPECT_GT(size.y, 1);
    // Some yellow inside the box around the centre, nothing outside it.
    int yellow = 0;
    // A step of 0.05 units is 2.4 pixels, so a text over 3 units wide gets at least 60 samples.
    for (float x = -size.x / 2; x < size.x / 2; x += 0.05f) {
        Rgb p = PixelAtWorld(x, 0);
        yellow += p.r > 200 && p.g > 200 && p.b < 60;
    }
    EXPECT_GT(yellow, 10);
    EXPECT_TRUE(Near(PixelAtWorld(size.x / 2 + 0.3f, 0), {0, 0, 0}, 1));
    // The text now starts at x = 0 and runs right, so -0.3, inside the centred box before, must be
    // background.
    t->anchor = TextAnchor::MiddleLeft;
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(-0.3f, 0), {0, 0, 0}, 1));
}
}  // namespace
