#include <cmath>
#include <vector>

#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/Time.h"
#include "platform/render/DrawnPose.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Moves its object at a constant speed in the simulation step, as a physics mover would.
struct Mover : Component {
    float unitsPerSecond = 3;
    float degreesPerSecond = 0;
    void FixedUpdate() override {
        transform->localPosition.x += unitsPerSecond * Time::deltaTime();
        transform->localEulerAngles.z += degreesPerSecond * Time::deltaTime();
    }
};
}  // namespace

class DrawnPoseTest : public SceneTest {
protected:
    GameObject* MovingSprite(float speed, float spin = 0) {
        GameObject* g = scene->CreateGameObject("plane");
        renderer = g->AddComponent<SpriteRenderer>();
        auto* m = g->AddComponent<Mover>();
        m->unitsPerSecond = speed;
        m->degreesPerSecond = spin;
        return g;
    }
    float DrawnX() const { return renderer->drawnMatrix().tx; }
    SpriteRenderer* renderer = nullptr;
};

TEST_F(DrawnPoseTest, DrawnMotionIsEvenAtEveryFrameRate) {
    // Steps come at 60 Hz; without blending, a display at 144 Hz would show the plane standing still on
    // more than half of its frames. Blended, every frame moves it by speed / rate.
    for (int hz : {30, 60, 90, 120, 144, 240}) {
        SCOPED_TRACE(hz);
        Time::Reset();
        scene = std::make_unique<Scene>();
        MovingSprite(3.f);
        for (int i = 0; i < 10; ++i) scene->Frame(1.f / float(hz));  // warm up past Start
        float last = DrawnX(), lo = 1e9f, hi = 0;
        for (int i = 0; i < 2 * hz; ++i) {
            scene->Frame(1.f / float(hz));
            float moved = DrawnX() - last;
            last = DrawnX();
            lo = std::min(lo, moved);
            hi = std::max(hi, moved);
        }
        float mean = 3.f / float(hz);
        EXPECT_NEAR(lo, mean, mean * 0.02f);
        EXPECT_NEAR(hi, mean, mean * 0.02f);
    }
}

TEST_F(DrawnPoseTest, RotationBlendsByAngleAndTheSimulationPoseIsUntouched) {
    GameObject* g = MovingSprite(0, 360.f);  // a turn a second: 6 degrees a step
    Frames(3);
    scene->Frame(0.5f / 60);  // half a step of real time: one step ahead, drawn midway
    ASSERT_NEAR(Time::interpolation(), 0.5f, 1e-4);
    Transform::Affine m = renderer->drawnMatrix();
    float drawn = std::atan2(m.b, m.a) * Mathf::Rad2Deg;
    EXPECT_NEAR(drawn, g->transform->rotationZ() - 3.f, 1e-3);
    EXPECT_NEAR(std::sqrt(m.a * m.a + m.b * m.b), 1.f, 1e-5);  // a turn keeps the size
    // What the game reads is the stepped pose.
    EXPECT_NEAR(g->transform->localToWorld().tx, 0, 1e-6);
    EXPECT_NEAR(std::atan2(g->transform->localToWorld().b, g->transform->localToWorld().a) * Mathf::Rad2Deg,
                g->transform->rotationZ(), 1e-3);
}

TEST_F(DrawnPoseTest, TeleportsReuseAndReparentingSnap) {
    struct Case {
        const char* what;
        void (*act)(GameObject* g, GameObject* other);
        bool snaps;
    };
    const std::vector<Case> cases = {
        {"moves on", [](GameObject*, GameObject*) {}, false},
        {"announced teleport",
         [](GameObject* g, GameObject*) {
             g->transform->localPosition.x += 0.5f;
             g->transform->SnapDrawnPose();
         },
         true},
        {"jump further than motion goes",
         [](GameObject* g, GameObject*) { g->transform->localPosition.x += 8; }, true},
        {"flipped", [](GameObject* g, GameObject*) { g->transform->localEulerAngles.z += 180; }, true},
        {"pool reuse",
         [](GameObject* g, GameObject*) {
             g->SetActive(false);
             g->transform->localPosition.x = 1;
             g->SetActive(true);
         },
         true},
        {"new parent", [](GameObject* g, GameObject* other) { g->transform->SetParent(other->transform); },
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Time::Reset();
        scene = std::make_unique<Scene>();
        GameObject* g = MovingSprite(3.f);
        GameObject* other = scene->CreateGameObject("carrier");
        other->transform->localPosition = {0.25f, 0, 0};
        Frames(3);
        // The act happens inside the frame's step, as game code would do it.
        scene->stepBeginHooks.push_back([&] { k.act(g, other); });
        scene->Frame(0.5f / 60);
        scene->stepBeginHooks.clear();
        float current = g->transform->localToWorld().tx;
        if (k.snaps)
            EXPECT_FLOAT_EQ(DrawnX(), current);
        else
            EXPECT_LT(DrawnX(), current - 0.01f);
    }
}
