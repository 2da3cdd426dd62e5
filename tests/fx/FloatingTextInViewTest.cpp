#include "content/EffectTemplates.h"
#include "fx/TextMeshFloatingController.h"
#include "platform/Template.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/TextMesh.h"
#include "pool/PoolManager.h"

namespace {
class FloatingTextInView : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        scene->CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    }
};
}  // namespace

// The text over the tank (an item's name as it is picked up) comes where the tank is, and the tank
// drives to within a unit of either side: the whole text must still be on screen to be read.
TEST_F(FloatingTextInView, TheTextOverTheTankStaysWhollyOnScreenAtEitherSide) {
    MakeCamera();
    EffectTemplates::RegisterAll();
    Prefab p = Templates::Find(EffectTemplates::kPlayerFloatingText);
    const float half = float(kW) / ctx.pixelsPerUnit / 2;  // the view's half width, world units
    for (float side : {-1.f, 1.f}) {
        GameObject* g = PoolManager::PoolInstantiate(p, Vector3{side * 4.6f, -7, 0}, 0.f, nullptr);
        ASSERT_NE(g, nullptr);
        auto* c = g->GetComponent<TextMeshFloatingController>();
        c->SetText("TANK SPEED UP");
        TextMesh* t = c->textMeshText.get();
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            Draw();
            if (frame == 0) continue;  // its size is known from its first drawing on
            float x = g->transform->position().x, w = t->worldSize().x;
            ASSERT_GT(w, 3.f);
            EXPECT_GE(x - w / 2, -half) << "side " << side << ", frame " << frame;
            EXPECT_LE(x + w / 2, half) << "side " << side << ", frame " << frame;
        }
        EXPECT_LT(std::fabs(g->transform->position().x), 4.6f - 0.5f) << "moved in, no further than needed";
        EXPECT_GT(std::fabs(g->transform->position().x), 1.f);
    }
}
