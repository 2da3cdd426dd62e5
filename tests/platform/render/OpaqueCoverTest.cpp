#include <gtest/gtest.h>

#include "platform/render/RenderBatch.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"

// An opaque picture over the whole view hides the world: the world is not drawn at all, and the pixels
// filled per frame are counted so that hidden drawing shows up in the figures.
namespace {
class OpaqueCover : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        MakeCamera({0, 0, 1, 1});
        // A red world picture covering the whole view.
        GameObject* g = scene->CreateGameObject("World");
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->sprite = SpriteLibrary::white();
        sr->color = {1, 0, 0, 1};
        g->transform->localScale = {20 / sr->sprite->sizeUnits.x, 30 / sr->sprite->sizeUnits.y, 1};
        canvas = UIFactory::CreateCanvas(*scene, "Canvas");
        group = canvas->gameObject->AddComponent<CanvasGroup>();
        cover = UIFactory::CreateImage(*scene, "Cover", canvas->transform, UILayout::Fill(), nullptr,
                                       {0, 1, 0, 1});
        cover->SetOpaque(true);
        Frames(1);
    }
    void Place(const UILayout& l) {
        RectTransform* rt = cover->rectTransform();
        rt->SetAnchors(l.anchorMin, l.anchorMax);
        rt->SetPivot(l.pivot);
        rt->SetSizeDelta(l.sizeDelta);
        rt->SetAnchoredPosition(l.anchoredPosition);
    }
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Image* cover = nullptr;
};

TEST_F(OpaqueCover, AFullViewOpaqueImageAtFullAlphaHidesTheWorldAndOnlyThen) {
    struct Case {
        const char* what;
        float groupAlpha;
        bool opaque;
        UILayout layout;
        bool worldDrawn;
    };
    const Case cases[] = {
        {"opaque over the whole view", 1, true, UILayout::Fill(), false},
        {"fading (group alpha 0.9)", 0.9f, true, UILayout::Fill(), true},
        {"not marked opaque", 1, false, UILayout::Fill(), true},
        {"an inset leaves a border open", 1, true, UILayout::Fill(10), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        group->alpha = c.groupAlpha;
        cover->SetOpaque(c.opaque);
        Place(c.layout);
        Frames(1);
        Draw();
        EXPECT_EQ(RenderPass::lastWorldDrawn(), c.worldDrawn);
        EXPECT_EQ(Graphics::ViewCovered(), !c.worldDrawn);
        // The middle shows the cover (green) whenever it is drawn opaque; the corner shows the world
        // (red) where the inset leaves it open.
        if (c.groupAlpha == 1) {
            EXPECT_TRUE(Near(PixelAt(kW / 2, kH / 2), {0, 255, 0}, 2)) << PixelAt(kW / 2, kH / 2);
        }
        if (c.layout.sizeDelta.x < 0) {
            EXPECT_TRUE(Near(PixelAt(2, 2), {255, 0, 0}, 2)) << PixelAt(2, 2);
        }
    }
}

TEST_F(OpaqueCover, AHiddenCoverOrCanvasUncoversTheView) {
    Draw();
    ASSERT_FALSE(RenderPass::lastWorldDrawn());
    cover->gameObject->SetActive(false);
    Draw();
    EXPECT_TRUE(RenderPass::lastWorldDrawn());
    cover->gameObject->SetActive(true);
    canvas->SetEnabled(false);
    Draw();
    EXPECT_TRUE(RenderPass::lastWorldDrawn());
}

TEST_F(OpaqueCover, FilledPixelsCountWhatTheTrianglesCoverInsideTheView) {
    // Covered: the cover alone, once over the view.
    Draw();
    EXPECT_NEAR(RenderPass::lastFilledScreens(ctx), 1.0, 0.01);
    // Uncovered: the world picture is clipped to the view (it reaches past it), then the cover on top.
    cover->SetOpaque(false);
    Draw();
    EXPECT_NEAR(RenderPass::lastFilledScreens(ctx), 2.0, 0.01);
    // Half the view's height.
    Place({{0, 0}, {1, 0.5f}, {0, 0}, {0, 0}, {0.5f, 0.5f}});
    Frames(1);
    Draw();
    EXPECT_NEAR(RenderPass::lastFilledScreens(ctx), 1.5, 0.01);
}
}  // namespace
