#include "content/BackgroundsBuilder.h"

#include <string>

#include "backgrounds/BackgroundsController.h"
#include "backgrounds/ScrollerController.h"
#include "backgrounds/ScrollingBackgroundController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// One layer: its picture name under each set's folder, speed, the local height of its tiles' bottom
// edge above the screen's bottom, drawing order and the horizontal stretch of its picture.
struct LayerDef {
    const char* picture;
    float baseSpeed;
    float bottom;
    int sortingOrder;
    float stretchX;
};

// Back to front. The sky is a narrow gradient stretched to a tile's width and does not move; every
// layer reaches past the screen's bottom so the camera shake never shows its edge.
constexpr LayerDef kLayers[] = {
    {"sky", 0.f, -0.5f, -100, 10.f},
    {"far", 0.18f, 2.2f, -90, 1.f},
    {"clouds", 0.42f, 9.f, -85, 1.f},
    {"near", 0.75f, 1.8f, -80, 1.f},
    {"ground", BackgroundsBuilder::kGroundSpeed, -0.5f, -70, 1.f},
};
// Two tiles of 12.8 units cover the 11.25-unit view with the wrap margin on both sides at every
// moment of the scroll: the margin is twice the camera shake's radius (0.35).
constexpr int kTilesPerLayer = 2;
constexpr float kWrapMargin = 0.75f;

ScrollingBackgroundController* BuildLayer(Scene& scene, Transform* parent, const LayerDef& def,
                                          ScrollerController** scrollerOut) {
    GameObject* layer = scene.CreateGameObject(std::string("Background-") + def.picture, parent);
    auto* background = layer->AddComponent<ScrollingBackgroundController>();
    auto* scroller = layer->AddComponent<ScrollerController>();
    scroller->scrollDirection = ScrollerController::Direction::Left;
    scroller->wrapMargin = kWrapMargin;
    background->baseSpeed = def.baseSpeed;
    background->scrollerController = scroller;
    for (const char* set : BackgroundsBuilder::kSetNames)
        background->sprites.push_back(
            SpriteLibrary::Get(std::string("backgrounds/") + set + "/" + def.picture));
    Sprite* first = background->sprites.front();
    Vector2 size{first->sizeUnits.x * def.stretchX, first->sizeUnits.y};
    for (int i = 0; i < kTilesPerLayer; ++i) {
        GameObject* tile = scene.CreateGameObject("Tile" + std::to_string(i), layer->transform);
        float x = -kWrapMargin + size.x / 2 + float(i) * (size.x - ScrollerController::kLeftOverlap);
        tile->transform->localPosition = {x, def.bottom + size.y / 2, 0};
        tile->transform->localScale = {def.stretchX, 1, 1};
        auto* sr = tile->AddComponent<SpriteRenderer>();
        sr->sprite = first;
        sr->sortingOrder = def.sortingOrder;
        // The sky is the back of everything and has no transparent pixel: drawn without blending, which
        // is the cheaper fill for a whole view of pixels.
        if (def.sortingOrder == kLayers[0].sortingOrder) sr->material.blend = BlendMode::Opaque;
        scroller->spriteRenderers.emplace_back(sr);
    }
    if (scrollerOut) *scrollerOut = scroller;
    return background;
}
}  // namespace

namespace BackgroundsBuilder {
BackgroundsController* Build(Scene& scene, ScrollerController** ground) {
    GameObject* root = scene.CreateGameObject("Backgrounds");
    auto* controller = root->AddComponent<BackgroundsController>();
    for (const LayerDef& def : kLayers) {
        bool isGround = std::string(def.picture) == "ground";
        controller->backgrounds.emplace_back(
            BuildLayer(scene, root->transform, def, isGround ? ground : nullptr));
    }
    return controller;
}
}  // namespace BackgroundsBuilder
