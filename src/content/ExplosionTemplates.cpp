// Explosions, hits, smoke and dust: particle effects assembled from the layers of FxParticles.
#include <initializer_list>
#include <vector>

#include "audio/AudioManager.h"
#include "components/BaseDirectionGetter.h"
#include "content/ArtPalette.h"
#include "content/EffectTemplateParts.h"
#include "content/EffectTemplates.h"
#include "content/FxParticles.h"
#include "fx/FX_AutoDestroy.h"
#include "fx/FX_AutoPoolDestroy.h"
#include "fx/MultipleParticleFX_PoolReuse.h"
#include "fx/ParticleFXExecutor.h"
#include "fx/ParticleLifetime.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/render/ParticleSystem.h"

using namespace ArtPalette;
using FxParticles::Burst;

namespace EffectTemplates {
namespace {
constexpr Color kSmokeLight = kSteel;
constexpr Color kSmokeDark = kRubberHighlight;

// The pooled lifetime of a particle effect: every layer, returned when the longest has run out.
void Pooled(GameObject& root, std::initializer_list<ParticleSystem*> layers) {
    // The lifetime is computed after all layers are in the list, so finish changing a layer's
    // timing before passing it here. A layer left out would not count toward the time and could be
    // cut off when the effect is returned.
    auto* fx = root.AddComponent<FX_AutoPoolDestroy>();
    for (ParticleSystem* ps : layers) fx->particles.push_back(ps);
    fx->time = ParticleLifetime(fx->particles);
}

// Braced lists are evaluated from left to right, so the layers are added to the root in the order
// written, from flash to smoke. The other effects built this way follow the same rule.
void Small(GameObject& root) {
    using namespace FxParticles;
    Pooled(root, {Flash(root, {0.7f, 1}, kFireHighlight), Fireballs(root, {0.7f, 7}),
                  Sparks(root, {0.7f, 10}, kFireHighlight, kFireShade),
                  Smoke(root, {0.7f, 4, 0.12f}, kSmokeLight, kSmokeDark, 1.0f)});
}

// Adds a ring and debris to the layers of the small explosion and raises the numbers of the shared
// ones.
void Medium(GameObject& root) {
    using namespace FxParticles;
    Pooled(root, {Flash(root, {1, 1}, kFireHighlight), Ring(root, {1, 1}, kFireHighlight),
                  Fireballs(root, {1, 10}), Sparks(root, {1, 14}, kFireHighlight, kFireShade),
                  Debris(root, {0.9f, 6}), Smoke(root, {1, 6, 0.15f}, kSmokeLight, kSmokeDark, 1.3f)});
}

void Big(GameObject& root) {
    using namespace FxParticles;
    // One main fireball layer is joined by two smaller ones with settings of their own, so the
    // blast does not look like a single even ball.
    Pooled(root, {Flash(root, {1.5f, 1}, kFireHighlight), Ring(root, {1.4f, 1}, kFireHighlight),
                  Fireballs(root, {1.45f, 14}), Fireballs(root, {0.9f, 6, 0.12f, {0.55f, 0.35f}}),
                  Fireballs(root, {0.8f, 6, 0.22f, {-0.6f, -0.25f}}),
                  Sparks(root, {1.3f, 20}, kFireHighlight, kFireShade), Debris(root, {1.2f, 10}),
                  Smoke(root, {1.4f, 10, 0.2f}, kSmokeLight, kSmokeDark, 1.7f)});
}

// Many of these go off in a second while a boss dies: light on particles, no smoke.
void BossMini(GameObject& root) {
    using namespace FxParticles;
    Pooled(root, {Flash(root, {0.8f, 1}, kFireHighlight), Fireballs(root, {0.8f, 6}),
                  Sparks(root, {0.8f, 6}, kFireHighlight, kFireShade)});
}

// The largest effect here, with two rings and four fireball layers. Its pooled time follows from
// its longest layer, so adding or slowing a layer also keeps the object out of the pool for
// longer.
void BossFinal(GameObject& root) {
    using namespace FxParticles;
    Pooled(
        root,
        {Flash(root, {3.4f, 1}, kFireHighlight), Ring(root, {3, 1}, kFireHighlight),
         Ring(root, {2.2f, 1, 0.25f}, kFire), Fireballs(root, {2.4f, 24}),
         Fireballs(root, {1.4f, 9, 0.15f, {1.3f, 0.8f}}), Fireballs(root, {1.4f, 9, 0.3f, {-1.4f, 0.4f}}),
         Fireballs(root, {1.3f, 9, 0.45f, {0.3f, -1.2f}}), Sparks(root, {2, 34}, kFireHighlight, kFireShade),
         Debris(root, {1.8f, 18}), Smoke(root, {2.4f, 16, 0.3f}, kSmokeLight, kSmokeDark, 2.3f)});
}

// Flash and sparks only, which keeps a frequent effect short and cheap.
void HitSpark(GameObject& root) {
    using namespace FxParticles;
    Pooled(root, {Flash(root, {0.3f, 1}, kFireHighlight), Sparks(root, {0.45f, 7}, kFireHighlight, kFire)});
}

void EnergyHit(GameObject& root) {
    using namespace FxParticles;
    // The sparks are made ahead of the list because their gravity has to be changed first. Without
    // gravity they fly straight out, unlike the falling sparks of a fiery hit.
    ParticleSystem* sparks = Sparks(root, {0.5f, 9}, kEnergy, kEnergyShade);
    sparks->main.gravityModifier = 0;
    Pooled(root, {Flash(root, {0.4f, 1}, kEnergy), Ring(root, {0.35f, 1}, kEnergy), sparks});
}

void SmokePuff(GameObject& root) {
    using namespace FxParticles;
    // Both color keys are equal, so the hue stays constant over the life and only the opacity
    // changes, from 0.9 through 0.75 at half-time to 0.
    ParticleSystem* smoke = Smoke(root, {0.6f, 4}, kSteelHighlight, kSteel, 1.1f);
    // Alone it shows from the start instead of fading in behind fire.
    smoke->colorOverLifetime.color.SetKeys({{kEnergyHighlight, 0}, {kEnergyHighlight, 1}},
                                           {{0.9f, 0}, {0.75f, 0.5f}, {0, 1}});
    Pooled(root, {smoke});
}

// Thick smoke after a bomb, drifting with the scrolling scenery (the controller sets its x force).
void BombSmoke(GameObject& root) {
    using namespace FxParticles;
    ParticleSystem* clouds = Smoke(root, {1.4f, 12}, kSteel, kRubberHighlight, 2.6f);
    // Simulated in world space, clouds already emitted do not move with the root.
    clouds->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    // The force is in world space too, so the x force drives the smoke along the world's x axis
    // whatever the root's rotation.
    clouds->forceOverLifetime.space = ParticleSystem::SimulationSpace::World;
    clouds->velocityOverLifetime.y = {0.05f, 0.25f};  // heavy smoke hangs low over the ground
    clouds->colorOverLifetime.color.SetKeys({{kEnergyHighlight, 0}, {kEnergyHighlight, 1}},
                                            {{0.95f, 0}, {0.85f, 0.5f}, {0, 1}});
    ParticleSystem* dust = Dust(root, {1.2f, 8}, kCreamHighlight, kCream);
    // This controller takes the place of the Pooled helper: it receives both layers, and no
    // lifetime is computed here. A new layer must be added to its list as well, or the controller
    // will not know of it.
    auto* fx = root.AddComponent<BombSmokeFXController>();
    fx->particles = {clouds, dust};
}

// Dust and clods where something lands on the ground; the controller makes them ride with it.
void HitGround(GameObject& root) {
    using namespace FxParticles;
    ParticleSystem* dust = Dust(root, {1, 12}, kCreamHighlight, kCream);
    // Debris serves as a base, and the lines below replace its simulation space, colors and
    // emission shape to turn it into clods of earth.
    ParticleSystem* clods = Debris(root, {0.7f, 7});
    clods->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    clods->main.startColor = {kOliveShade, kCreamShade};
    clods->shape.shapeType = ParticleSystem::ShapeType::Cone;
    // The cone is turned by 90 degrees and opened by 50, so the clods spray up from the ground
    // instead of in all directions.
    clods->shape.rotation = 90;
    clods->shape.angle = 50;
    // Both layers need world-space velocity so that a horizontal speed given to them means the
    // same for each, even if the root is rotated.
    for (ParticleSystem* ps : {dust, clods})
        ps->velocityOverLifetime.space = ParticleSystem::SimulationSpace::World;
    auto* fx = root.AddComponent<HitGroundFXController>();
    fx->particles = {dust, clods};
}

// A second of small blasts scattered around the point, with the small explosion's sound.
void ChainExplosion(GameObject& root) {
    // The root has no particles of its own; it places small explosions one after another, each a
    // separate effect with its own lifetime.
    auto* emitter = root.AddComponent<MultipleParticleFX_PoolReuse>();
    auto* place = root.AddComponent<ParticleFXPositionExecutor>();
    place->fxPrefab = Templates::Find(kExplosionSmall);
    auto* scatter = root.AddComponent<CircularRandomDirectionGetter>();
    scatter->customMagnitude = true;
    // The custom magnitude sets how far from the center the blasts are scattered; without the flag
    // above this value would not be the one in use.
    scatter->magnitude = 1.2f;
    emitter->positionFXExecutor = place;
    emitter->direction.SetGetter(scatter);
    // One blast every 0.14 seconds over a survival time of 1 second makes about seven blasts.
    emitter->delta = 0.14f;
    emitter->survivalTime = 1.0f;
    // Without an audio manager the emitter keeps its default sound value and the blasts still
    // appear.
    if (AudioManager* audio = AudioManager::instance) emitter->sound = audio->FindSound("explosionSmall");
}
}  // namespace

// The small explosion is registered ahead of the chain explosion, whose builder looks it up by
// name. Keep that order, so the lookup succeeds no matter when the builder is run.
void RegisterExplosionTemplates() {
    Templates::Register(kExplosionSmall, Small);
    Templates::Register(kExplosionMedium, Medium);
    Templates::Register(kExplosionBig, Big);
    Templates::Register(kBossMiniExplode, BossMini);
    Templates::Register(kBossFinalExplode, BossFinal);
    Templates::Register(kHitSpark, HitSpark);
    Templates::Register(kEnergyHit, EnergyHit);
    Templates::Register(kSmokePuff, SmokePuff);
    Templates::Register(kBombSmoke, BombSmoke);
    Templates::Register(kHitGround, HitGround);
    Templates::Register(kChainExplosion, ChainExplosion);
}
}  // namespace EffectTemplates
