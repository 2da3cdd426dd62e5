#include <gtest/gtest.h>

#include <cmath>

#include "backgrounds/BackgroundsController.h"
#include "backgrounds/ScrollerController.h"
#include "content/SceneBuilder.h"
#include "core/CameraInstance.h"
#include "core/GameController.h"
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
}  // namespace
