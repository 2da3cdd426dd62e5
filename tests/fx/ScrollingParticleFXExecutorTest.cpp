#include <gtest/gtest.h>

#include "backgrounds/ScrollerController.h"
#include "backgrounds/ScrollerControllerGetter.h"
#include "fx/FX_ManualPoolDestroy.h"
#include "fx/FxTestKit.h"
#include "fx/ScrollingParticleFXExecutor.h"

using namespace fxtest;

namespace {
// The effects scene with a ground scroller moving left at 3 units per second (no tiles: riders only).
class ScrollingFxTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        ground = scene->CreateGameObject("Ground")->AddComponent<ScrollerController>();
        ground->scrollSpeed = 3;
        ground->Activate();
        game->groundScrollerController = ground;
        getter = scene->CreateGameObject("Getter")->AddComponent<GroundScrollerGetter>();
        dust = Templates::Register(
            "TestDust", [](GameObject& root) { root.AddComponent<FX_ManualPoolDestroy>()->time = 0.5f; });
    }
    ScrollerController* ground = nullptr;
    GroundScrollerGetter* getter = nullptr;
    Prefab dust;
};

TEST_F(ScrollingFxTest, EffectsRideTheGroundUntilTheyGoBackToThePool) {
    GameObject* owner = scene->CreateGameObject("Bomb");
    owner->transform->localPosition = {2, -8, 0};
    auto* own = owner->AddComponent<ScrollingParticleFXExecutor>();
    own->fxPrefab = dust;
    own->scrollerGetter = getter;
    own->extraTranslate = {0, -0.5f, 0};
    auto* at = owner->AddComponent<ScrollingParticleFXPositionExecutor>();
    at->fxPrefab = dust;
    at->scrollerGetter = getter;

    own->Execute();
    at->Execute({-1, -9, 0});
    GameObject* a = own->lastPlaced();
    GameObject* b = at->lastPlaced();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->transform->parent(), game->fxParent);
    EXPECT_EQ(ground->transformsList.size(), 2u);
    Frames(10);  // 1/6 s at 3 units per second
    EXPECT_NEAR(a->transform->position().x, 1.5f, 1e-4);
    EXPECT_NEAR(a->transform->position().y, -8.5f, 1e-4);
    EXPECT_NEAR(b->transform->position().x, -1.5f, 1e-4);
    // Back in the pool after 0.5 s: no longer moved, and off the rider list.
    Frames(FramesIn(0.5f));
    EXPECT_TRUE(IsParked(a));
    EXPECT_TRUE(ground->transformsList.empty());
}

TEST_F(ScrollingFxTest, MissingTemplateOrScrollerIsLogged) {
    GameObject* owner = scene->CreateGameObject("Bomb");
    auto* own = owner->AddComponent<ScrollingParticleFXExecutor>();
    auto* at = owner->AddComponent<ScrollingParticleFXPositionExecutor>();
    own->Execute();
    at->Execute({});
    EXPECT_TRUE(Logged("Bomb no fxprefab (ParticleFXExecutor)"));
    EXPECT_TRUE(Logged("Bomb no fxprefab (ScrollingParticleFXPositionExecutor)"));
    EXPECT_EQ(own->lastPlaced(), nullptr);

    // Without a scroller the effect is still placed, where it was asked for, and stays there.
    at->fxPrefab = dust;
    at->Execute({1, 1, 0});
    ASSERT_NE(at->lastPlaced(), nullptr);
    EXPECT_TRUE(Logged("Can't find scroller"));
    Frames(5);
    EXPECT_NEAR(at->lastPlaced()->transform->position().x, 1, 1e-4);
}
}  // namespace
