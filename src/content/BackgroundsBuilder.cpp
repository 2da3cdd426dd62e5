#include "content/BackgroundsBuilder.h"

#include <string>

#include "backgrounds/BackgroundsController.h"
#include "backgrounds/ScrollerController.h"
#include "backgrounds/ScrollingBackgroundController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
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
    bool radar = false;  // each tile carries a roadside radar dish
};

// Back to front. The sky is a narrow gradient stretched to a tile's width and does not move; every
// layer reaches past the screen's bottom so the camera shake never shows its edge.
constexpr LayerDef kLayers[] = {
    {"sky", 0.f, -0.5f, -100, 10.f},
    {"far", 0.18f, 2.2f, -90, 1.f},
    {"clouds", 0.42f, 9.f, -85, 1.f},
    {"near", 0.75f, 1.8f, -80, 1.f},
    {"ground", BackgroundsBuilder::kGroundSpeed, -0.5f, -70, 1.f, true},
};
// Two tiles of 12.8 units cover the 11.25-unit view with the wrap margin on both sides at every
// moment of the scroll: the margin is twice the camera shake's radius (0.35).
constexpr int kTilesPerLayer = 2;
// The radar stands at the far edge of the road (its foot 2 units above the screen's bottom), in front
// of the ground and behind everything that moves on it.
constexpr float kRadarX = 2.0f;
constexpr float kRadarFootY = 1.1f;  // above its tile's centre
constexpr int kRadarOrder = -69;
constexpr float kWrapMargin = 0.75f;

// A roadside radar dish riding a ground tile: tagged for the tank's radar sensor, which scrambles it
// (its animator's "bool") while the tank rolls past.
void AddRadar(Scene& scene, Transform* tile) {
    GameObject* radar = scene.CreateGameObject("Radar", tile);
    radar->tag = "GlitchRadar";
    radar->transform->localPosition = {kRadarX, kRadarFootY, 0};
    auto* look = radar->AddComponent<SpriteRenderer>();
    look->SetSprite("props/radar");
    look->sortingOrder = kRadarOrder;
    radar->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = radar->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    // Its sensing reaches down over the road, where the tank drives past in front of it.
    box->size = {0.6f, 2.0f};
    box->offset = {0, -0.2f};
    auto* animator = radar->AddComponent<Animator>();
    auto clip = [](const char* name, float length,
                   std::initializer_list<std::pair<AnimatedProperty, std::vector<Vector2>>> curves) {
        AnimationClip c;
        c.name = name;
        c.length = length;
        for (const auto& [property, keys] : curves) {
            AnimationCurveBinding b;
            b.property = property;
            for (Vector2 k : keys) b.curve.AddKey(k.x, k.y);
            c.curves.push_back(std::move(b));
        }
        return c;
    };
    // Idle: the dish sweeps slowly. Scrambled: it shakes and flickers.
    animator->AddClip(clip("Idle", 4,
                           {{AnimatedProperty::RotationZ, {{0, -6}, {2, 6}, {4, -6}}},
                            {AnimatedProperty::ColorG, {{0, 1}, {4, 1}}}}));
    animator->AddClip(
        clip("Glitch", 0.24f,
             {{AnimatedProperty::RotationZ, {{0, -14}, {0.06f, 10}, {0.12f, -8}, {0.18f, 14}, {0.24f, -14}}},
              {AnimatedProperty::ColorG, {{0, 1}, {0.08f, 0.35f}, {0.16f, 1}, {0.24f, 0.35f}}}}));
    animator->AddBool("bool");
    animator->AddTransition({"Idle", "Glitch", {{"bool", AnimatorConditionMode::If}}});
    animator->AddTransition({"Glitch", "Idle", {{"bool", AnimatorConditionMode::IfNot}}});
}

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
        if (def.radar) AddRadar(scene, tile->transform);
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
