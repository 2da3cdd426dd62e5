/*
 * Checks the scrolling backgrounds as the game's own builder makes them: where the layers start,
 * how one speed drives them, and which pictures they show. The controller passes its calls on to
 * the layers, each of which owns a scroller with a row of tiles, so the tests act on the
 * controller and read the results from the scrollers. The second test takes its picture sets from
 * the real config data, so a level that asks for a set without pictures fails here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "backgrounds/BackgroundsController.h"
#include "backgrounds/ScrollerController.h"
#include "backgrounds/ScrollingBackgroundController.h"
#include "content/BackgroundsBuilder.h"
#include "core/CameraInstance.h"
#include "data/ConfigData.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// The game's backgrounds, as the scene builder makes them, under a camera at the origin.
class BackgroundsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene->BeginBuild();
        GameObject* cam = scene->CreateGameObject("Main Camera");
        cam->transform->localPosition = {0, 0, -10};
        auto* camera = cam->AddComponent<Camera>();
        cam->AddComponent<CameraInstance>()->mainCamera = camera;
        // Build returns the controller and hands back the ground's scroller through the second
        // argument.
        backgrounds = BackgroundsBuilder::Build(*scene, &ground);
        scene->EndBuild();
    }
    static ScrollerController* ScrollerOf(const Ref<ScrollingBackgroundController>& layer) {
        return layer.get()->scrollerController.get();
    }
    BackgroundsController* backgrounds = nullptr;
    ScrollerController* ground = nullptr;
};

TEST_F(BackgroundsTest, StartPlacesEveryLayerAtTheScreenCornerAndSpeedScalesEachLayer) {
    ASSERT_EQ(backgrounds->backgrounds.size(), 5u);
    backgrounds->ManualStart(true);
    for (const auto& layer : backgrounds->backgrounds) {
        // The view is 11.25 by 20 units around the origin, so its bottom-left corner is at
        // (-5.625, -10).
        Vector3 p = layer.get()->transform->position();
        EXPECT_NEAR(p.x, -5.625f, 1e-4);
        EXPECT_NEAR(p.y, -10, 1e-4);
        EXPECT_TRUE(ScrollerOf(layer)->isActivating);
        EXPECT_FLOAT_EQ(ScrollerOf(layer)->scrollSpeed, layer.get()->baseSpeed);
    }
    // Nearer layers move faster; the ground is the scroller riders use.
    float previous = -1;
    // The list runs from back to front. Starting from -1 lets the first layer pass even with a
    // speed of 0, and equal neighbours are allowed.
    for (const auto& layer : backgrounds->backgrounds) {
        EXPECT_GE(layer.get()->baseSpeed, previous);
        previous = layer.get()->baseSpeed;
    }
    EXPECT_EQ(ground, ScrollerOf(backgrounds->backgrounds.back()));

    // The speed is a factor on each layer's base speed, so the layers keep their ratios.
    backgrounds->SetSpeed(0.2f);  // the tutorial's speed
    EXPECT_FLOAT_EQ(backgrounds->speed, 0.2f);
    for (const auto& layer : backgrounds->backgrounds)
        EXPECT_FLOAT_EQ(ScrollerOf(layer)->scrollSpeed, layer.get()->baseSpeed * 0.2f);
    EXPECT_FLOAT_EQ(ground->scrollSpeed, BackgroundsBuilder::kGroundSpeed * 0.2f);

    backgrounds->Deactivate();
    for (const auto& layer : backgrounds->backgrounds) EXPECT_FALSE(ScrollerOf(layer)->isActivating);
    // Passing true also sets the scrollers going again after Deactivate.
    backgrounds->SetSpriteId(2, true);
    for (const auto& layer : backgrounds->backgrounds) EXPECT_TRUE(ScrollerOf(layer)->isActivating);
}

// Every set the packed data can ask for (the levels' maps, 0 for survival, 1 for the tutorial) has a
// real picture for every layer, different from every other set's; switching shows it on every tile.
TEST_F(BackgroundsTest, EveryPictureSetTheDataUsesShowsItsOwnPicturesOnEveryTile) {
    ConfigAssets assets;
    ConfigData data;
    // Both steps must succeed, or the loop below would check only sets 0 and 1.
    ASSERT_TRUE(ConfigAssets::ReadAll(assets) && ConfigData::Load(assets, data));
    std::set<int> used{0, 1};
    for (const LevelJson& level : data.levelsJson.levels) used.insert(level.map);
    // Shared by all sets and layers, so a picture that turns up a second time anywhere fails the
    // insert below.
    std::set<Sprite*> seen;
    for (int id : used) {
        SCOPED_TRACE(id);
        // Stops the test before the id is used as an index into kSetNames.
        ASSERT_LT(id, BackgroundsBuilder::kSetCount);
        backgrounds->SetSpriteId(id);
        EXPECT_EQ(backgrounds->spriteId, id);
        for (const auto& layer : backgrounds->backgrounds) {
            // The first tile gives the layer's picture, and the loop below holds the whole row to
            // it.
            Sprite* picture = ScrollerOf(layer)->spriteRenderers[0].get()->sprite;
            ASSERT_NE(picture, nullptr);
            EXPECT_FALSE(picture->placeholder) << picture->name;
            EXPECT_NE(picture->name.find(BackgroundsBuilder::kSetNames[id]), std::string::npos);
            EXPECT_TRUE(seen.insert(picture).second) << picture->name;
            for (const auto& tile : ScrollerOf(layer)->spriteRenderers)
                EXPECT_EQ(tile.get()->sprite, picture);
        }
    }
    // No switch so far may have reported missing pictures; the bad id comes only after this check.
    EXPECT_TRUE(logs.empty());

    // An id without pictures is logged and leaves the current set on screen.
    backgrounds->SetSpriteId(1);
    Sprite* before = ground->spriteRenderers[0].get()->sprite;
    // Ids run from 0 to kSetCount - 1, so this is the first one past the end: 4, as the logged
    // line shows.
    backgrounds->SetSpriteId(BackgroundsBuilder::kSetCount);
    EXPECT_TRUE(Logged("Can't find picture set 4"));
    EXPECT_EQ(ground->spriteRenderers[0].get()->sprite, before);
}
}  // namespace
