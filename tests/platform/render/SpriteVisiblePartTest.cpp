#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

// A blended sprite is drawn over the part of its picture that holds visible pixels only: the same
// picture on screen, fewer pixels filled.
namespace {
class SpriteVisiblePart : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        MakeCamera({0.2f, 0.3f, 0.4f, 1});
        // A background layer: clear sky above its hills.
        sprite = SpriteLibrary::Get("backgrounds/desert/far");
        ASSERT_FALSE(sprite->placeholder);
        SpriteLibrary::Realise(*sprite);  // a background set is drawn when first shown
        ASSERT_NE(sprite->texture, nullptr);
        GameObject* g = scene->CreateGameObject("Layer");
        // Turned, so that the part's corners turn with it, and small enough to be seen whole.
        g->transform->localEulerAngles = {0, 0, 20};
        const float scale = 8 / sprite->sizeUnits.x;
        g->transform->localScale = {scale, scale, 1};
        renderer_ = g->AddComponent<SpriteRenderer>();
        renderer_->sprite = sprite;
        Frames(1);
    }
    // The frame's pixels and the views' worth of pixels it filled.
    std::vector<Rgb> Frame(double& filled) {
        Draw();
        filled = RenderPass::lastFilledScreens(ctx);
        std::vector<Rgb> pixels;
        pixels.reserve(size_t(kW * kH));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) pixels.push_back(PixelAt(x, y));
        return pixels;
    }
    // Pixels whose colour differs by more than a level between two frames. The software renderer
    // samples the nearest texel, so where a picture's edges cross texels a rounding of the texture
    // coordinates may pick the neighbour: a handful along the outlines, never the picture at large.
    static int Differing(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)}) >
                 1;
        return n;
    }
    Sprite* sprite = nullptr;
    SpriteRenderer* renderer_ = nullptr;
};

TEST_F(SpriteVisiblePart, TheLibraryMeasuresThePartWithVisiblePixels) {
    // The hills reach the picture's bottom and sides; the sky above them is clear.
    EXPECT_EQ(sprite->visibleY0, 0.f);
    EXPECT_LT(sprite->visibleY1, 0.9f);
    EXPECT_GT(sprite->visibleY1, 0.1f);
    EXPECT_EQ(sprite->visibleX0, 0.f);
    EXPECT_EQ(sprite->visibleX1, 1.f);
    // The flat white picture is visible all over.
    const Sprite* white = SpriteLibrary::white();
    EXPECT_EQ(white->visibleX0 + white->visibleY0, 0.f);
    EXPECT_EQ(white->visibleX1 * white->visibleY1, 1.f);
}

TEST_F(SpriteVisiblePart, BlendedSpritesFillOnlyTheirVisiblePartAndLookTheSame) {
    const Sprite measured = *sprite;
    struct Case {
        const char* what;
        BlendMode blend;
        bool flipX, flipY;
    };
    const Case cases[] = {
        {"alpha", BlendMode::Alpha, false, false},
        {"additive", BlendMode::Additive, false, false},
        {"alpha, flipped both ways", BlendMode::Alpha, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer_->material.blend = c.blend;
        renderer_->flipX = c.flipX;
        renderer_->flipY = c.flipY;
        double partFill = 0, wholeFill = 0;
        *sprite = measured;
        std::vector<Rgb> part = Frame(partFill);
        // The same picture drawn whole, as it was before its part was measured.
        sprite->visibleX0 = sprite->visibleY0 = 0;
        sprite->visibleX1 = sprite->visibleY1 = 1;
        std::vector<Rgb> whole = Frame(wholeFill);
        *sprite = measured;
        const double picturePixels = wholeFill * kW * kH;
        EXPECT_LT(Differing(part, whole), 0.05 * picturePixels);
        EXPECT_LT(partFill, wholeFill * (measured.visibleY1 + 0.02));
        EXPECT_GT(partFill, wholeFill * (measured.visibleY1 - 0.02));
    }
}

TEST_F(SpriteVisiblePart, OpaqueSpritesFillTheWholePicture) {
    double partFill = 0, wholeFill = 0;
    const Sprite measured = *sprite;
    sprite->visibleX0 = sprite->visibleY0 = 0;
    sprite->visibleX1 = sprite->visibleY1 = 1;
    renderer_->material.blend = BlendMode::Opaque;
    Frame(wholeFill);
    *sprite = measured;
    Frame(partFill);
    EXPECT_DOUBLE_EQ(partFill, wholeFill);
}
}  // namespace
