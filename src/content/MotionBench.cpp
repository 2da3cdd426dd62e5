/*
 * Moves a kinematic body at constant speed through a throwaway scene, reads the x of its drawn
 * matrix after each frame and reduces the differences to one line of figures. This runs twice,
 * first with DrawnPose::blending on and then with it off, and the two lines are joined. The clock
 * and the blending flag outlive a run, so each run sets them before its scene exists and puts them
 * back once the scene is gone.
 */
#include "content/MotionBench.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/DrawnPose.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float kSpeed = 6.f;    // world units a second
constexpr float kSeconds = 4.f;  // measured after one second of warm-up

std::string Measure(int hz, bool blend) {
    Time::Reset();
    DrawnPose::blending = blend;
    std::string line;
    {
        Scene scene;
        scene.CreateGameObject("Main Camera")->AddComponent<Camera>();
        scene.physics().SetGravity({0, 0});
        GameObject* plane = scene.CreateGameObject("Plane");
        plane->transform->localPosition = {-5, 0, 0};
        auto* sprite = plane->AddComponent<SpriteRenderer>();
        auto* body = plane->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        body->SetVelocity({kSpeed, 0});
        const float frame = 1.f / float(hz);
        // These frames are run but not recorded. They take the plane from x = -5 to about x = 1.
        for (int i = 0; i < hz; ++i) scene.Frame(frame);
        std::vector<float> moved;
        moved.reserve(size_t(kSeconds * float(hz)));
        float last = sprite->drawnMatrix().tx;
        // At 60 Hz this records 240 moves, each ideally 6 / 60 = 0.1 units, or 4.8 px.
        for (int i = 0; i < int(kSeconds * float(hz)); ++i) {
            scene.Frame(frame);
            float x = sprite->drawnMatrix().tx;
            moved.push_back(x - last);
            last = x;
        }
        double sum = 0;
        int still = 0;
        for (float m : moved) {
            sum += m;
            still += std::fabs(m) < 1e-6f;
        }
        // RunMotionBench passes an hz of at least 1, so there are at least 4 samples to divide by.
        double mean = sum / double(moved.size());
        auto [lo, hi] = std::minmax_element(moved.begin(), moved.end());
        double spread = 0;
        for (float m : moved) spread = std::max(spread, std::fabs(m - mean) / mean);
        // World units to pixels of the 540 x 960 window: 48 pixels a unit.
        char text[256];
        std::snprintf(text, sizeof text,
                      "motion: %3d Hz %-8s per-frame displacement mean %.3f px, min %.3f, max %.3f, "
                      "largest departure %.1f %% of the mean, %d of %zu frames still\n",
                      hz, blend ? "blended" : "stepped", mean * 48, *lo * 48.f, *hi * 48.f, spread * 100,
                      still, moved.size());
        line = text;
    }
    // Leaves blending on, whatever it was before the run.
    DrawnPose::blending = true;
    Time::Reset();
    return line;
}
}  // namespace

std::string RunMotionBench(int framesPerSecond) {
    // Zero or a negative rate falls back to 60.
    int hz = framesPerSecond > 0 ? framesPerSecond : 60;
    return Measure(hz, true) + Measure(hz, false);
}
