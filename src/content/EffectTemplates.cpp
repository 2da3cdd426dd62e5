/*
 * Registers the effect templates, lists the pooled ones for creation in advance, and builds two
 * kinds of projectile trail. Registration has to come before the pool list, because the list is
 * made by looking names up. Each trail helper adds a child to the projectile, fills in its look,
 * and links a controller to the destroy system along with the flag that says which kind of trail
 * it is.
 */
#include "content/EffectTemplates.h"

#include "components/DestroySystem.h"
#include "content/ArtPalette.h"
#include "content/EffectTemplateParts.h"
#include "fx/ParticleLifetime.h"
#include "fx/TrailFXController.h"
#include "fx/TrailRendererController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TrailRenderer.h"
#include "pool/PoolManager.h"

using namespace ArtPalette;

namespace EffectTemplates {

void RegisterAll() {
    // Explosions first: the chain explosion links the small one.
    RegisterExplosionTemplates();
    RegisterSpriteEffectTemplates();
    RegisterFloatingTextTemplates();
}

// Entries are appended, so a second call would list each effect twice.
void AddPoolInitInfos(PoolManager& pool) {
    // Sizes from the most seen at once: bullets hit often, a dying boss sets off many small blasts.
    struct Entry {
        const char* name;
        int size;
    };
    // The sizes add up to 125 objects. The two ground-level smoke effects are absent because they
    // are not pooled.
    static constexpr Entry kEntries[] = {
        {kHitSpark, 20},        {kExplosionSmall, 16}, {kFloatingScore, 12},     {kExplosionMedium, 8},
        {kBossMiniExplode, 24}, {kEnergyHit, 10},      {kHitBurst, 8},           {kMuzzleFlash, 6},
        {kExplosionBig, 4},     {kSmokePuff, 6},       {kPlayerFloatingText, 3}, {kPickupSparkle, 3},
        {kChainExplosion, 2},   {kBlackHole, 2},       {kBossFinalExplode, 1},
    };
    for (const Entry& e : kEntries) {
        Prefab p = Templates::Find(e.name);
        // A name with no template is skipped without a message, so calling this before RegisterAll
        // would leave the effects out of the list.
        if (p) pool.queueInitInfos.push_back({p, e.size});
    }
}

GameObject* AddSmokeTrail(GameObject& projectile, DestroySystem& destroySystem, Vector3 local) {
    GameObject* g = projectile.scene()->CreateGameObject("SmokeTrail", projectile.transform);
    g->transform->localPosition = local;
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->sprite = SpriteLibrary::Get("fx/puff");
    ps->sortingOrder = 8;
    // In world space the puffs stay where they were emitted while the projectile flies on, which
    // is what draws the trail.
    ps->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->main.loop = true;
    ps->main.duration = 0.2f;  // the emission cycle; with the lifetime it sets how long the trail fades
    ps->main.startLifetime = {0.5f, 0.8f};
    ps->main.startSpeed = {0.1f, 0.4f};
    ps->main.startSize = {0.26f, 0.36f};
    ps->main.startRotation = {0, 360};
    ps->main.startColor = {kEnergyHighlight, kSteelHighlight};
    // Room to spare: 45 puffs a second living at most 0.8 seconds is about 36 alive at once.
    ps->main.maxParticles = 96;
    ps->emission.rateOverTime = 45;
    ps->shape.shapeType = ParticleSystem::ShapeType::Circle;
    ps->shape.radius = 0.04f;
    ps->colorOverLifetime.enabled = true;
    // The second list pairs opacity with age: a puff still has 0.85 at 60% of its life, then fades
    // out quickly in the rest.
    ps->colorOverLifetime.color.SetKeys({{kEnergyHighlight, 0}, {kSteel, 1}},
                                        {{1, 0}, {0.85f, 0.6f}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    // Puffs swell as they fade: one that starts at 0.36 is drawn at about 0.25 when new and 0.83
    // at the end.
    ps->sizeOverLifetime.size = AnimationCurve::Linear(0, 0.7f, 1, 2.3f);
    // A hot core close to the nozzle.
    GameObject* flameObject = projectile.scene()->CreateGameObject("Flame", g->transform);
    // The flame hangs under the smoke object, not the projectile, so both are left behind
    // together.
    auto* flame = flameObject->AddComponent<ParticleSystem>();
    flame->sprite = SpriteLibrary::Get("fx/glow");
    flame->material.blend = BlendMode::Additive;
    flame->sortingOrder = 9;
    flame->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    flame->main.duration = 0.2f;
    flame->main.startLifetime = {0.08f, 0.14f};
    flame->main.startSpeed = 0;
    flame->main.startSize = {0.35f, 0.5f};
    flame->main.startColor = {kFireHighlight, kFire};
    // 80 a second for at most 0.14 seconds is about 11 alive, well under this limit.
    flame->main.maxParticles = 24;
    flame->emission.rateOverTime = 80;
    flame->shape.radius = 0;
    flame->colorOverLifetime.enabled = true;
    flame->colorOverLifetime.color.SetKeys({{kEnergyHighlight, 0}, {kFireShade, 1}}, {{1, 0}, {0, 1}});

    auto* trail = g->AddComponent<TrailFXController>();
    trail->particles = {ps, flame};
    // Must come after both systems have their durations and lifetimes and are in the list, since
    // the fade time is worked out from them.
    trail->time = ParticleLifetime(trail->particles);
    destroySystem.trailFXController = trail;
    // The flag has to agree with the controller linked just above; the streak trail sets it the
    // other way.
    destroySystem.switchToTrailRenderer = false;
    return g;
}

GameObject* AddStreakTrail(GameObject& projectile, DestroySystem& destroySystem, Vector3 local, Color head) {
    GameObject* g = projectile.scene()->CreateGameObject("StreakTrail", projectile.transform);
    g->transform->localPosition = local;
    auto* line = g->AddComponent<TrailRenderer>();
    // The tail's length follows from speed: at 10 units per second, 0.18 seconds leaves a streak
    // 1.8 units long.
    line->time = 0.18f;
    line->startWidth = 0.13f;
    line->endWidth = 0.02f;
    line->minVertexDistance = 0.05f;
    line->material.blend = BlendMode::Additive;
    // Starts with the shared highlight at the projectile and reaches the caller's colour at 30% of
    // the length. Opacity falls to 0.8 at 40% and to nothing at the end.
    line->colorGradient.SetKeys({{kEnergyHighlight, 0}, {head, 0.3f}, {head, 1}},
                                {{1, 0}, {0.8f, 0.4f}, {0, 1}});
    line->sortingOrder = 7;
    auto* trail = g->AddComponent<TrailRendererController>();
    trail->trail = line;
    destroySystem.trailRendererController = trail;
    // One flag serves both kinds, so a projectile given both trails would keep only the choice of
    // the last call.
    destroySystem.switchToTrailRenderer = true;
    return g;
}
}  // namespace EffectTemplates
