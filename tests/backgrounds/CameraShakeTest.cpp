#include <gtest/gtest.h>

#include <cmath>

#include "backgrounds/BackgroundsController.h"
#include "backgrounds/ScrollerController.h"
#include "content/SceneBuilder.h"
#include "core/CameraInstance.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/InGameScreenController.h"
#include "ui/UIController.h"

namespace {
// The whole game scene after its start-up, on the menu with the backgrounds scrolling.
class CameraShakeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        BuildGameScene(*scene);
        Frames(2);
        gc = scene->FindObjectOfType<GameController>();
        ASSERT_NE(gc, nullptr);
    }
    GameController* gc = nullptr;
};

// The shake moves the world on screen (backgrounds, play) and never the canvas: the HUD stays put.
TEST_F(CameraShakeTest, ShakeMovesTheWorldOnScreenButNotTheHud) {
    Camera* camera = CameraInstance::camera();
    ASSERT_NE(camera, nullptr);
    Canvas* canvas = scene->FindObjectOfType<Canvas>();
    Image* hud = scene->FindObjectOfType<UIController>()->inGameScreen->whiteBG;
    ASSERT_TRUE(canvas && hud);
    const Vector3 rest = camera->transform->position();
    const Vector2 hudOnScreen = canvas->WorldToScreen(Vector2(hud->transform->position()));

    // The ground keeps scrolling: compare a tile with where the scroll alone puts it.
    ScrollerController* ground = gc->groundScrollerController;
    ASSERT_NE(ground, nullptr);
    gc->backgroundController->SetSpeed(0);
    Transform* tile = ground->spriteRenderers[0].get()->transform;
    const Vector3 tileOnScreen = camera->WorldToScreenPoint(tile->position());

    gc->CameraShake(gc->shakeRadius);
    float worldMoved = 0, hudMoved = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        Vector2 h = canvas->WorldToScreen(Vector2(hud->transform->position()));
        hudMoved = std::max(hudMoved, std::hypot(h.x - hudOnScreen.x, h.y - hudOnScreen.y));
        Vector3 t = camera->WorldToScreenPoint(tile->position());
        worldMoved = std::max(worldMoved, std::hypot(t.x - tileOnScreen.x, t.y - tileOnScreen.y));
    }
    EXPECT_GT(worldMoved, 2.f);  // pixels: the shake shows
    EXPECT_LT(hudMoved, 1e-3f);
    Frames(30);
    EXPECT_LT(Vector3::Distance(camera->transform->position(), rest), 1e-4f);
}

// The shake setting: off keeps the camera still, reduced shakes about a third as far as full, for the
// game's own shake and for the mega laser's long one.
TEST_F(CameraShakeTest, TheShakeSettingScalesOrStopsTheShake) {
    using Config = BaseGameStatsController::Config;
    GameStatsController* stats = GameStatsController::Instance();
    Camera* camera = CameraInstance::camera();
    ASSERT_TRUE(stats && camera);
    const Vector3 rest = camera->transform->position();
    auto farthest = [&](int level, float seconds) {
        stats->config.shakeLevel = level;
        gc->CameraShake(gc->shakeRadius, seconds);
        float far = 0;
        for (int i = 0; i < 60 * seconds + 30; ++i) {
            Frames(1);
            far = std::max(far, Vector3::Distance(camera->transform->position(), rest));
        }
        EXPECT_LT(Vector3::Distance(camera->transform->position(), rest), 1e-4f) << "settles at rest";
        return far;
    };
    for (float seconds : {gc->shakeTime, 1.5f}) {
        SCOPED_TRACE(seconds);
        const float full = farthest(Config::kEffectFull, seconds);
        const float reduced = farthest(Config::kEffectReduced, seconds);
        const float off = farthest(Config::kEffectOff, seconds);
        // The wiggle's path is random, so each is held to its own radius rather than to the other; it
        // heads for points within the radius on each axis, so up to sqrt(2) radii away.
        EXPECT_GT(full, gc->shakeRadius * 0.5f);
        EXPECT_LE(full, gc->shakeRadius * 1.42f);
        EXPECT_GT(reduced, gc->shakeRadius / 3 * 0.5f);
        EXPECT_LE(reduced, gc->shakeRadius / 3 * 1.42f);
        EXPECT_LT(off, 1e-6f);
    }
}
}  // namespace
