/*
 * Checks how the active camera is chosen and measured, what the built game scene derives from it,
 * how an enemy controller is found from a collider, and how the screen grid is laid out and
 * centred. Each test builds its own objects in the fixture's scene; the play zone test builds the
 * whole game scene and runs frames before reading it. Expected widths assume a 9:16 view, so an
 * orthographic size of 10 means 20 high and 11.25 wide.
 */
#include "../platform/SceneFixture.h"
#include "content/SceneBuilder.h"
#include "core/BorderScreenColliderSet.h"
#include "core/CameraInstance.h"
#include "core/GameController.h"
#include "core/MasterCanvasInstance.h"
#include "enemies/EnemyController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/RectTransform.h"

class CameraAndBorders : public SceneTest {};

TEST_F(CameraAndBorders, SecondInstanceWarnsAndFirstStays) {
    GameObject* a = scene->CreateGameObject("camA");
    auto* camA = a->AddComponent<Camera>();
    camA->orthographicSize = 10;
    a->AddComponent<CameraInstance>()->mainCamera = camA;
    GameObject* b = scene->CreateGameObject("camB");
    auto* camB = b->AddComponent<Camera>();
    // The second camera's size 4 would give a height of 8, so the 20 expected below (2 * 10) can
    // only come from the first.
    camB->orthographicSize = 4;
    auto* second = b->AddComponent<CameraInstance>();
    second->mainCamera = camB;
    EXPECT_TRUE(Logged("Warning CameraInstance"));
    EXPECT_EQ(CameraInstance::camera(), camA);
    EXPECT_FLOAT_EQ(CameraInstance::cameraHeight(), 20);
    EXPECT_NEAR(CameraInstance::cameraWidth(), 20 * 9.f / 16.f, 1e-4);
}

TEST_F(CameraAndBorders, WithoutInstanceFallsBackToMainCameraEachCall) {
    GameObject* a = scene->CreateGameObject("cam");
    a->tag = "MainCamera";
    auto* cam = a->AddComponent<Camera>();
    cam->orthographicSize = 5;
    EXPECT_EQ(CameraInstance::camera(), cam);
    EXPECT_FLOAT_EQ(CameraInstance::cameraHeight(), 10);
    // The size changes between two reads: a height cached by the first call would still be 10, not
    // 2 * 6 = 12.
    cam->orthographicSize = 6;
    EXPECT_FLOAT_EQ(CameraInstance::cameraHeight(), 12);
}

TEST_F(CameraAndBorders, GameSceneMeasuresPlayZoneAndPlacesBorders) {
    BuildGameScene(*scene);
    Frames(2);
    auto* gc = scene->FindObjectOfType<GameController>();
    ASSERT_NE(gc, nullptr);
    const PlayZone& z = gc->playZone;
    EXPECT_FLOAT_EQ(z.top, 10);
    EXPECT_FLOAT_EQ(z.bottom, -10);
    // Half the view's width: 10 * 9 / 16 = 5.625.
    EXPECT_NEAR(z.right, 5.625f, 1e-4);
    EXPECT_NEAR(z.left, -5.625f, 1e-4);
    // Centres of the borders. The sides and the top lie 5 outside the zone (5.625 + 5 = 10.625, 10
    // + 5 = 15), the bottom and the near sides only 0.5 (-10 - 0.5, 5.625 + 0.5).
    struct Case {
        const char* name;
        float x, y;
    } cases[] = {{"BorderLeft", -10.625f, 0}, {"BorderRight", 10.625f, 0},    {"BorderTop", 0, 15},
                 {"BorderBottom", 0, -10.5f}, {"BorderLeftNear", -6.125f, 0}, {"BorderRightNear", 6.125f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = scene->Find(c.name);
        ASSERT_NE(g, nullptr);
        EXPECT_NEAR(g->transform->position().x, c.x, 1e-4);
        EXPECT_NEAR(g->transform->position().y, c.y, 1e-4);
    }
    auto* screen = scene->FindObjectOfType<BorderScreenColliderSet>();
    ASSERT_NE(screen, nullptr);
    EXPECT_NEAR(screen->collider->size.x, 11.25f, 1e-4);
    EXPECT_NEAR(screen->collider->size.y, 20, 1e-4);
}

TEST_F(CameraAndBorders, FindEnemyControllerThroughFinderOrLogs) {
    GameObject* boss = scene->CreateGameObject("boss");
    auto* controller = boss->AddComponent<EnemyController>();
    auto* bossBox = boss->AddComponent<BoxCollider2D>();
    GameObject* part = scene->CreateGameObject("part", boss->transform);
    // The part has no controller of its own; its finder refers to the boss's.
    part->AddComponent<EnemyControllerFinder>()->enemyController = controller;
    auto* partBox = part->AddComponent<BoxCollider2D>();
    GameObject* rock = scene->CreateGameObject("rock");
    auto* rockBox = rock->AddComponent<CircleCollider2D>();
    EXPECT_EQ(EnemyController::Find(bossBox), controller);
    EXPECT_EQ(EnemyController::Find(partBox), controller);
    EXPECT_EQ(EnemyController::Find(rockBox), nullptr);
    EXPECT_TRUE(Logged("Can't find enenmy controller finder"));
}

TEST_F(CameraAndBorders, ScreenLayoutGridAndCentring) {
    GameObject* root = scene->CreateGameObject("Canvas");
    auto* master = root->AddComponent<MasterCanvasInstance>();
    master->rect = root->AddComponent<RectTransform>();
    for (int i = 0; i < 5; ++i) {
        GameObject* s = scene->CreateGameObject("Screen" + std::to_string(i));
        master->screens.push_back(s->AddComponent<RectTransform>());
    }
    EXPECT_EQ(MasterCanvasInstance::Instance(), master);
    EXPECT_EQ(MasterCanvasInstance::Rect(), master->rect);
    master->Reset();
    // Three columns, with rows going down: screen i sits in cell (i % 3, -(i / 3)), so screen 4 is
    // in (1, -1), at (25.5, -15).
    const float cells[5][2] = {{0, 0}, {1, 0}, {2, 0}, {0, -1}, {1, -1}};
    for (int i = 0; i < 5; ++i) {
        Vector3 p = master->screens[size_t(i)]->transform->position();
        EXPECT_FLOAT_EQ(p.x, cells[i][0] * 25.5f);
        EXPECT_FLOAT_EQ(p.y, cells[i][1] * 15.f);
        EXPECT_FLOAT_EQ(p.z, 90);
    }
    // Centring screen 4 shifts everything by (-25.5, +15), which carries screen 0 from the origin
    // to (-25.5, 15).
    master->AutoCenter(master->screens[4]);
    EXPECT_EQ(master->currentTransform, master->screens[4]);
    EXPECT_NEAR(master->screens[4]->transform->position().x, 0, 1e-4);
    EXPECT_NEAR(master->screens[4]->transform->position().y, 0, 1e-4);
    EXPECT_NEAR(master->screens[0]->transform->position().x, -25.5f, 1e-4);  // the others keep their places
    EXPECT_NEAR(master->screens[0]->transform->position().y, 15.f, 1e-4);
    master->SetAuto(true);
    EXPECT_EQ(master->currentTransform, nullptr);
}
