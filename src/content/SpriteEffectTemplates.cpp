// Sprite effects: the black hole, the cartoon hit burst, the muzzle flash and the pick-up sparkle.
#include <string>
#include <vector>

#include "components/TransformController.h"
#include "components/TransformExecutors.h"
#include "content/ArtPalette.h"
#include "content/EffectTemplateParts.h"
#include "content/EffectTemplates.h"
#include "content/FxParticles.h"
#include "fx/FXSprite_AutoPoolDestroy.h"
#include "fx/FX_AutoPoolDestroy.h"
#include "fx/ParticleLifetime.h"
#include "fx/SpritesAutoChange.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

using namespace ArtPalette;

namespace EffectTemplates {
namespace {
constexpr int kSpriteFxOrder = 29;

SpriteRenderer* Picture(GameObject& g, const char* sprite, int order) {
    auto* sr = g.AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->sortingOrder = order;
    return sr;
}

// Turns `g` by `degreesPerStep` every physics step for as long as it lives.
void Spin(GameObject& g, float degreesPerStep) {
    auto* spin = g.AddComponent<RotateByAngleSpeedExecutor>();
    spin->objectTransform = g.transform;
    spin->speed = degreesPerStep;
    spin->randomStartRotation = true;
    g.AddComponent<TransformController>()->transformExecutor = spin;
}

// A dark swirl that pulls sparks in for a moment, then fades.
void BlackHole(GameObject& root) {
    GameObject* disc = root.scene()->CreateGameObject("Swirl", root.transform);
    SpriteRenderer* sr = Picture(*disc, "fx/blackhole", kSpriteFxOrder);
    Spin(*disc, -7);
    auto* fx = root.AddComponent<FXSprite_AutoPoolDestroy>();
    fx->spriteRenderer = sr;
    fx->delayFade = 1.1f;
    fx->fadeOutTime = 0.6f;

    // Sparks from a ring, falling inwards and swirling with the disc.
    GameObject* pull = root.scene()->CreateGameObject("Pull", disc->transform);
    auto* ps = pull->AddComponent<ParticleSystem>();
    ps->sprite = SpriteLibrary::Get("fx/spark");
    ps->renderMode = ParticleSystem::RenderMode::Stretch;
    ps->lengthScale = 1.4f;
    ps->material.blend = BlendMode::Additive;
    ps->sortingOrder = kSpriteFxOrder + 1;
    ps->main.duration = 1.2f;
    ps->main.loop = false;
    ps->main.startLifetime = 0.5f;
    ps->main.startSpeed = -2.6f;  // inwards from the rim
    ps->main.startSize = {0.08f, 0.14f};
    ps->main.startColor = {kEnergy, kEnergyHighlight};
    ps->main.maxParticles = 64;
    ps->emission.rateOverTime = 40;
    ps->shape.shapeType = ParticleSystem::ShapeType::Circle;
    ps->shape.radius = 1.35f;
    ps->shape.radiusThickness = 0;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{kEnergyHighlight, 0}, {kEnergy, 1}},
                                        {{0, 0}, {1, 0.3f}, {0.2f, 1}});
}

// A cartoon burst picture that grows over four frames, breaks into a ring and fades.
void HitBurst(GameObject& root) {
    SpriteRenderer* sr = Picture(root, "fx/burst_0", kSpriteFxOrder + 6);
    root.transform->localScale = {0.75f, 0.75f, 1};
    auto* book = root.AddComponent<SpritesAutoChange>();
    book->spriteRenderer = sr;
    for (int i = 0; i < 4; ++i) book->sprites.push_back(SpriteLibrary::Get("fx/burst_" + std::to_string(i)));
    book->speed = 0.25f;  // four frames per picture at 60 frames per second
    book->isLoop = false;
    auto* fx = root.AddComponent<FXSprite_AutoPoolDestroy>();
    fx->spriteRenderer = sr;
    fx->delayFade = 0.2f;
    fx->fadeOutTime = 0.12f;
    fx->customReuseScripts = {book};
}

// A flame at a gun's muzzle, pointing up the way the tank fires (the template's own rotation).
void MuzzleFlash(GameObject& root) {
    root.transform->localEulerAngles.z = 90;
    SpriteRenderer* sr = Picture(root, "fx/muzzle", kSpriteFxOrder + 5);
    root.transform->localScale = {0.9f, 0.9f, 1};
    auto* fx = root.AddComponent<FXSprite_AutoPoolDestroy>();
    fx->spriteRenderer = sr;
    fx->delayFade = 0.05f;
    fx->fadeOutTime = 0.08f;
}

// Sparkles and a ring where an item is picked up.
void PickupSparkle(GameObject& root) {
    using namespace FxParticles;
    ParticleSystem* ring = Ring(root, {0.8f, 1}, kEnergy);
    GameObject* g = root.scene()->CreateGameObject("Sparkles", root.transform);
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->sprite = SpriteLibrary::Get("fx/flare");
    ps->sortingOrder = kSparkOrder;
    ps->main.loop = false;
    ps->main.duration = 0.05f;
    ps->main.startLifetime = {0.5f, 0.8f};
    ps->main.startSpeed = {2, 4};
    ps->main.startSize = {0.45f, 0.7f};
    ps->main.startRotation = {0, 90};
    ps->main.startColor = {kFireHighlight, kEnergyHighlight};
    ps->main.maxParticles = 14;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 12, 12, 1, 0.01f}};
    ps->shape.shapeType = ParticleSystem::ShapeType::Circle;
    ps->shape.radius = 0.2f;
    ps->limitVelocityOverLifetime.enabled = true;
    ps->limitVelocityOverLifetime.drag = 3;
    ps->rotationOverLifetime.enabled = true;
    ps->rotationOverLifetime.angularVelocity = {-180, 180};
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = AnimationCurve::EaseInOut(0, 1, 1, 0);
    auto* fx = root.AddComponent<FX_AutoPoolDestroy>();
    fx->particles = {ring, ps};
    fx->time = ParticleLifetime(fx->particles);
}
}  // namespace

void RegisterSpriteEffectTemplates() {
    Templates::Register(kBlackHole, BlackHole);
    Templates::Register(kHitBurst, HitBurst);
    Templates::Register(kMuzzleFlash, MuzzleFlash);
    Templates::Register(kPickupSparkle, PickupSparkle);
}
}  // namespace EffectTemplates
