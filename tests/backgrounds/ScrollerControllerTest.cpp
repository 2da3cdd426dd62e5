#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "backgrounds/ScrollerController.h"
#include "core/CameraInstance.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {
using Dir = ScrollerController::Direction;

// A camera with its instance (11.25 x 20 units visible) and one scroller with `count` tiles laid edge to
// edge from the bottom-left corner of the view, back to front along the scroll direction.
class ScrollerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Random::InitState(3);
        GameObject* cam = scene->CreateGameObject("Main Camera");
        cam->transform->localPosition = {0, 0, -10};
        camera = cam->AddComponent<Camera>();
        cam->AddComponent<CameraInstance>()->mainCamera = camera;
    }

    ScrollerController* Make(Dir dir, Vector2 tileSize, int count, float margin) {
        picture.sizeUnits = tileSize;
        GameObject* layer = scene->CreateGameObject("Layer");
        auto* s = layer->AddComponent<ScrollerController>();
        s->scrollDirection = dir;
        s->wrapMargin = margin;
        bool horizontal = dir == Dir::Left || dir == Dir::Right;
        float sign = dir == Dir::Left || dir == Dir::Down ? 1.f : -1.f;  // where the row grows
        float overlap = dir == Dir::Left ? ScrollerController::kLeftOverlap : 0;
        for (int i = 0; i < count; ++i) {
            GameObject* t = scene->CreateGameObject("Tile", layer->transform);
            float along = float(i) * ((horizontal ? tileSize.x : tileSize.y) - overlap) * sign;
            Vector2 start = horizontal ? Vector2{-5.625f - margin + tileSize.x / 2, 0}
                                       : Vector2{0, -10 - margin + tileSize.y / 2};
            if (sign < 0)
                start = horizontal ? Vector2{5.625f + margin - tileSize.x / 2, 0}
                                   : Vector2{0, 10 + margin - tileSize.y / 2};
            t->transform->localPosition =
                horizontal ? Vector3{start.x + along, start.y, 0} : Vector3{start.x, start.y + along, 0};
            auto* sr = t->AddComponent<SpriteRenderer>();
            sr->sprite = &picture;
            s->spriteRenderers.emplace_back(sr);
        }
        s->ManualStart();
        s->Activate();
        return s;
    }

    // Tile centres along the scroll axis, sorted.
    static std::vector<float> Centres(const ScrollerController& s) {
        std::vector<float> out;
        bool horizontal = s.scrollDirection == Dir::Left || s.scrollDirection == Dir::Right;
        for (const Ref<SpriteRenderer>& r : s.spriteRenderers) {
            Vector3 p = r.get()->transform->position();
            out.push_back(horizontal ? p.x : p.y);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    Camera* camera = nullptr;
    Sprite picture;
};

struct SeamCase {
    Dir dir;
    float speed;
    int tiles;
    float tile;            // tile length along the scroll axis
    bool slowing = false;  // the speed falls linearly to 0 over the run, as before a boss
};

// At any speed, whole or fractional, the tiles stay a fixed pitch apart (no gap and no jump at a seam),
// the row always covers the shaking view, and the pattern advances by exactly the distance scrolled.
TEST_F(ScrollerTest, RowStaysSeamlessAndCoversTheShakingViewAtEverySpeed) {
    const SeamCase cases[] = {
        {Dir::Left, 1.452f, 2, 12.8f}, {Dir::Left, 0.37f, 2, 12.8f},
        {Dir::Left, 7.77f, 2, 12.8f},  {Dir::Left, 0.2f * 1.452f, 3, 6.4f},
        {Dir::Right, 2.5f, 3, 6.4f},   {Dir::Up, 3.3f, 2, 21.f},
        {Dir::Down, 0.9f, 4, 7.5f},    {Dir::Left, 1.452f, 2, 12.8f, true},
    };
    for (const SeamCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "direction " << int(c.dir) << " speed " << c.speed << (c.slowing ? " slowing" : ""));
        bool horizontal = c.dir == Dir::Left || c.dir == Dir::Right;
        Vector2 size = horizontal ? Vector2{c.tile, 2} : Vector2{2, c.tile};
        ScrollerController* s = Make(c.dir, size, c.tiles, 0.75f);
        s->scrollSpeed = c.speed;
        const float pitch = c.tile - (c.dir == Dir::Left ? ScrollerController::kLeftOverlap : 0);
        const float half = (horizontal ? 11.25f : 20.f) / 2;
        const float start = Centres(*s).front();
        const float sign = c.dir == Dir::Left || c.dir == Dir::Down ? -1.f : 1.f;
        const int frames = 1500;
        double travelled = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            if (c.slowing) s->scrollSpeed = c.speed * float(frames - frame) / float(frames);
            travelled += sign * double(s->scrollSpeed) / 60;
            // The camera shakes by up to 0.35 units, as the game's camera shake does.
            Vector3 shake{Random::Range(-0.35f, 0.35f), Random::Range(-0.35f, 0.35f), -10};
            camera->transform->localPosition = shake;
            Frames(1);
            std::vector<float> at = Centres(*s);
            for (size_t i = 1; i < at.size(); ++i)
                ASSERT_NEAR(at[i] - at[i - 1], pitch, 2e-3) << "frame " << frame;
            float view = horizontal ? shake.x : shake.y;
            ASSERT_LE(at.front() - c.tile / 2, view - half) << "frame " << frame;
            ASSERT_GE(at.back() + c.tile / 2, view + half) << "frame " << frame;
            // The pattern's phase: where the first tile would be had nothing wrapped.
            float phase = std::remainder(at.front() - start - float(travelled), pitch);
            ASSERT_NEAR(phase, 0, 2e-3) << "frame " << frame;
        }
        scene->Destroy(s->gameObject);
        Frames(1);
    }
}

TEST_F(ScrollerTest, WithoutMarginALeftTileWrapsOnceItsRightEdgeIsPastTheScreenWithTheOverlap) {
    ScrollerController* s = Make(Dir::Left, {6, 2}, 3, 0);
    Transform* first = s->spriteRenderers[0].get()->transform;
    Transform* last = s->spriteRenderers[2].get()->transform;
    // The first tile spans -5.625..0.375: bring its right edge just inside the screen's left edge.
    s->scrollSpeed = (6 - 0.005f) * 60;
    s->Scroll(1.f / 60);
    EXPECT_NEAR(first->position().x + 3, -5.62f, 1e-4);
    s->scrollSpeed = 0.6f;
    s->Scroll(1.f / 60);  // still inside when checked: not wrapped, then moved past the edge
    EXPECT_LT(first->position().x, last->position().x);
    s->Scroll(1.f / 60);  // now wholly past: wrapped behind the last tile, overlapping it
    EXPECT_NEAR(first->position().x - last->position().x, 6 - ScrollerController::kLeftOverlap, 1e-4);
    EXPECT_EQ(first->position().z, 0);
}

TEST_F(ScrollerTest, SpeedZeroHoldsTilesAndRidersAndSpeedChangesApplyAtOnce) {
    ScrollerController* s = Make(Dir::Left, {12.8f, 2}, 2, 0.5f);
    GameObject* rider = scene->CreateGameObject("Track");
    rider->transform->localPosition = {1, -9, 0};
    s->AddTransform(rider->transform);
    s->AddTransform(rider->transform);  // listed once
    ASSERT_EQ(s->transformsList.size(), 1u);
    Transform* tile = s->spriteRenderers[0].get()->transform;

    s->scrollSpeed = 2;
    Frames(30);
    EXPECT_NEAR(tile->position().x, -5.625f - 0.5f + 6.4f - 1.f, 1e-4);
    EXPECT_NEAR(rider->transform->position().x, 0, 1e-4);
    s->scrollSpeed = 0;
    Frames(30);
    EXPECT_NEAR(rider->transform->position().x, 0, 1e-4);
    EXPECT_NEAR(tile->position().x, -5.625f - 0.5f + 6.4f - 1.f, 1e-4);
    s->scrollSpeed = 0.5f;
    Frames(6);
    EXPECT_NEAR(rider->transform->position().x, -0.05f, 1e-4);

    // Off: nothing moves whatever the speed.
    s->Deactivate();
    s->scrollSpeed = 3;
    Frames(10);
    EXPECT_NEAR(rider->transform->position().x, -0.05f, 1e-4);
}

TEST_F(ScrollerTest, SwitchedOffOrDestroyedRidersLeaveTheListOnTheNextFrameEvenWhenStopped) {
    ScrollerController* s = Make(Dir::Left, {12.8f, 2}, 2, 0.5f);
    GameObject* pooled = scene->CreateGameObject("Dust");
    GameObject* gone = scene->CreateGameObject("Smoke");
    GameObject* kept = scene->CreateGameObject("Track");
    for (GameObject* g : {pooled, gone, kept}) s->AddTransform(g->transform);
    pooled->SetActive(false);
    scene->Destroy(gone);
    Frames(2);
    ASSERT_EQ(s->transformsList.size(), 1u);
    EXPECT_TRUE(s->transformsList[0] == kept->transform);
    // Back from the pool: it rides again once re-registered.
    pooled->SetActive(true);
    s->AddTransform(pooled->transform);
    s->scrollSpeed = 6;
    Frames(10);
    EXPECT_NEAR(pooled->transform->position().x, -1, 1e-4);
}

TEST_F(ScrollerTest, APictureOfAnotherSizeIsLaidEdgeToEdgeAgain) {
    ScrollerController* s = Make(Dir::Left, {12.8f, 2}, 2, 0.5f);
    Sprite wider;
    wider.sizeUnits = {14, 2};
    s->SetSprite(&wider);
    std::vector<float> at = Centres(*s);
    EXPECT_NEAR(at[0], -5.625f - 0.5f + 6.4f, 1e-4);  // the rear tile keeps its place
    EXPECT_NEAR(at[1] - at[0], 14 - ScrollerController::kLeftOverlap, 1e-4);
    s->SetSprite(nullptr);
    EXPECT_TRUE(Logged("Can't find sprite for "));
    EXPECT_EQ(s->spriteRenderers[0].get()->sprite, &wider);
}
}  // namespace
