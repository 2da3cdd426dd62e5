/*
 * Builds a scene for watching the scrolling backgrounds on their own and runs it from a single
 * clock. On each Update the driver turns elapsed time into a picture set and a speed factor,
 * passes both to the backgrounds controller and writes them into the caption. The builder creates
 * the camera, layers, play pieces and caption first, because the driver uses its two pointers
 * without null checks.
 */
#include "content/BackgroundsViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backgrounds/BackgroundsController.h"
#include "content/BackgroundsBuilder.h"
#include "content/SceneBuilder.h"
#include "core/CameraInstance.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace {
// Shows each set in turn and drives the speed: full, then a linear slow-down to 0.
class BackgroundsViewerDriver : public Component {
public:
    BackgroundsController* backgrounds = nullptr;
    TextMesh* caption = nullptr;

    void Start() override { backgrounds->ManualStart(true); }
    void Update() override {
        using namespace BackgroundsViewer;
        time_ += Time::deltaTime();
        // Whole 5-second periods pick the set, and the modulo returns to set 0 after the last: at
        // time 12 the quotient 2.4 truncates to set 2, with a phase of 2 seconds.
        int set = int(time_ / kSetSeconds) % BackgroundsBuilder::kSetCount;
        float phase = std::fmod(time_, kSetSeconds);
        // Up to phase 3 the clamp holds full speed; phase 3.75 gives 0.5, and from 4.5 on the
        // result is 0, so a set stands still for its last half second.
        float speed = std::clamp(1 - (phase - kFullSpeedSeconds) / kSlowDownSeconds, 0.f, 1.f);
        if (set != backgrounds->spriteId) backgrounds->SetSpriteId(set);
        backgrounds->SetSpeed(speed);
        int tenths = int(std::lround(speed * 10));
        // Text is formatted only when the set or the rounded speed changes; the initial -1 values
        // force the first write.
        if (tenths != shownTenths_ || set != shownSet_) {
            shownTenths_ = tenths;
            shownSet_ = set;
            char line[64];
            std::snprintf(line, sizeof line, "%d %s  speed %.1f", set, BackgroundsBuilder::kSetNames[set],
                          double(tenths) / 10);
            caption->text = line;
        }
    }

private:
    float time_ = 0;
    int shownTenths_ = -1, shownSet_ = -1;
};

// A negative scale mirrors the sprite left to right, while the absolute value keeps it upright.
// Order 10 lies between the background layers and the caption.
void Piece(Scene& scene, const char* sprite, Vector3 at, float scale, float angle) {
    GameObject* g = scene.CreateGameObject(sprite);
    g->transform->localPosition = at;
    g->transform->localScale = {scale, std::fabs(scale), 1};
    g->transform->localEulerAngles.z = angle;
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->sortingOrder = 10;
}
}  // namespace

void BuildBackgroundsViewerScene(Scene& scene) {
    scene.BeginBuild();
    Camera* camera = BuildMainCamera(scene);
    camera->gameObject->AddComponent<CameraInstance>()->mainCamera = camera;
    BackgroundsController* backgrounds = BackgroundsBuilder::Build(scene, nullptr);

    // Play pieces as they appear in a mission: the tank on the road, aircraft and bullets above.
    Piece(scene, "player/tank", {-2.f, -9.3f, 0}, 1, 0);
    Piece(scene, "enemies/plane_small", {2.f, 5.f, 0}, -1, 0);
    Piece(scene, "enemies/plane_small", {-3.f, 1.5f, 0}, 1, 0);
    Piece(scene, "enemies/plane_small", {3.2f, -3.5f, 0}, -1, 0);
    for (int i = 0; i < 6; ++i)
        Piece(scene, "fx/dot", {-1.6f + 0.5f * float(i), -7.f + 1.6f * float(i), 0}, 0.25f, 0);

    GameObject* title = scene.CreateGameObject("Caption");
    title->transform->localPosition = {0, 9.f, 0};
    auto* caption = title->AddComponent<TextMesh>();
    caption->font = FontFace::Body;
    caption->characterSize = 0.55f;
    caption->color = Color::white();
    caption->outlineWidth = 0.1f;
    caption->sortingOrder = 50;

    auto* driver = scene.CreateGameObject("BackgroundsViewer")->AddComponent<BackgroundsViewerDriver>();
    driver->backgrounds = backgrounds;
    driver->caption = caption;
    scene.EndBuild();
}
