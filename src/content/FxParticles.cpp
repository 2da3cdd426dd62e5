/*
 * Builds explosion and dust layers as child objects of an effect's root. A builder first calls
 * OneShot for a system with a single delayed burst, then sets the sprite's motion, colour and size
 * on top. Sizes, speeds and emission radii are multiplied by the burst's scale, while lifetimes,
 * drag and gravity are not, so a bigger blast spreads further in the same time. Colour and size
 * keys run from 0 at a particle's birth to 1 at its death, with colour keys given before alpha
 * keys.
 */
#include "content/FxParticles.h"

#include "content/ArtPalette.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteLibrary.h"

using namespace ArtPalette;

namespace FxParticles {
namespace {
// A one-shot system on a new child: one burst of `b.count` at `b.delay`, nothing else emitted.
ParticleSystem* OneShot(GameObject& root, const char* name, const Burst& b, const char* sprite, int order) {
    // Parented to the root, so the offset is relative to the effect and the layer goes wherever
    // the root goes.
    GameObject* g = root.scene()->CreateGameObject(name, root.transform);
    g->transform->localPosition = {b.offset.x, b.offset.y, 0};
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->sprite = SpriteLibrary::Get(sprite);
    ps->sortingOrder = order;
    ps->main.loop = false;
    // The system does not loop, so its duration has to reach past the burst. A delay of 0.2 gives
    // 0.25, which leaves the burst inside the run rather than on its very end.
    ps->main.duration = b.delay + 0.05f;
    // The cap equals the burst size, so the whole burst fits. A count of 0 or less still gives a
    // cap of 1.
    ps->main.maxParticles = b.count < 1 ? 1 : b.count;
    ps->emission.rateOverTime = 0;
    // The count stands as both the low and the high end, so the number of particles is fixed, not
    // random.
    ps->emission.bursts = {{b.delay, b.count, b.count, 1, 0.01f}};
    // A default for the layers; Dust replaces it with a cone after this returns.
    ps->shape.shapeType = ParticleSystem::ShapeType::Circle;
    return ps;
}

// Makes a curve that runs straight from key to key, without easing. In the Fireballs curve, for
// instance, 0.45 at 0 and 1.0 at 0.15 give 0.725 at 0.075.
AnimationCurve Linear(std::initializer_list<Keyframe> keys) {
    AnimationCurve c(keys);
    c.SetLinear();
    return c;
}
}  // namespace

ParticleSystem* Flash(GameObject& root, const Burst& b, Color tint) {
    ParticleSystem* ps = OneShot(root, "Flash", b, "fx/glow", kFlashOrder);
    ps->material.blend = BlendMode::Additive;
    ps->main.startLifetime = 0.22f;
    // No speed here and no radius below: the particles of the burst lie on one point, and since
    // they blend additively a higher count makes the flash brighter, not wider.
    ps->main.startSpeed = 0;
    ps->main.startSize = 2.4f * b.scale;
    ps->shape.radius = 0;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{kEnergyHighlight, 0}, {tint, 0.4f}, {tint, 1}},
                                        {{1, 0}, {0.8f, 0.3f}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    // The growth comes from this curve alone. At scale 1 the glow starts at 2.4 * 0.55 = 1.32
    // units, passes 2.64 at a quarter of its life and ends at 3.0.
    ps->sizeOverLifetime.size = Linear({{0, 0.55f}, {0.25f, 1.1f}, {1, 1.25f}});
    return ps;
}

ParticleSystem* Fireballs(GameObject& root, const Burst& b) {
    ParticleSystem* ps = OneShot(root, "Fire", b, "fx/puff", kFireOrder);
    ps->main.startLifetime = {0.55f, 0.9f};
    ps->main.startSpeed = {1.2f * b.scale, 3.4f * b.scale};
    ps->main.startSize = {0.6f * b.scale, 1.0f * b.scale};
    ps->main.startRotation = {0, 360};
    ps->main.gravityModifier = -0.05f;  // hot air rises a little
    ps->shape.radius = 0.25f * b.scale;
    ps->limitVelocityOverLifetime.enabled = true;
    // Strong drag brakes the fast start, so the puffs burst outwards and then hang nearly still
    // while they burn down.
    ps->limitVelocityOverLifetime.drag = 4.5f;
    ps->rotationOverLifetime.enabled = true;
    ps->rotationOverLifetime.angularVelocity = {-90, 90};
    // White-hot, then yellow and orange for most of the life, burning down to red as it shrinks away.
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{kEnergyHighlight, 0},
                                         {kFireHighlight, 0.1f},
                                         {kFireHighlight, 0.25f},
                                         {kFire, 0.5f},
                                         {kFireShade, 0.8f},
                                         {kEnemyRed, 1}},
                                        {{1, 0}, {1, 0.75f}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    // Shrinking starts at 0.6 of the life, before the alpha begins to drop at 0.75, so a puff
    // living 0.9 s shrinks from 0.54 s and fades from 0.675 s.
    ps->sizeOverLifetime.size = Linear({{0, 0.45f}, {0.15f, 1.0f}, {0.6f, 1.1f}, {1, 0.55f}});
    return ps;
}

ParticleSystem* Smoke(GameObject& root, const Burst& b, Color light, Color dark, float lifetime) {
    ParticleSystem* ps = OneShot(root, "Smoke", b, "fx/puff", kSmokeOrder);
    // The argument is the longest life; the shortest is 70 percent of it, so 2.0 gives 1.4 to 2.0
    // seconds. The spread keeps the puffs from vanishing together.
    ps->main.startLifetime = {lifetime * 0.7f, lifetime};
    ps->main.startSpeed = {0.4f * b.scale, 1.4f * b.scale};
    ps->main.startSize = {0.6f * b.scale, 1.0f * b.scale};
    ps->main.startRotation = {0, 360};
    ps->main.startColor = {light, dark};
    ps->shape.radius = 0.35f * b.scale;
    ps->limitVelocityOverLifetime.enabled = true;
    ps->limitVelocityOverLifetime.drag = 2.5f;
    ps->velocityOverLifetime.enabled = true;
    // World space makes the smoke rise straight up even if the root is rotated. The drift is added
    // to the outward burst speed.
    ps->velocityOverLifetime.space = ParticleSystem::SimulationSpace::World;
    ps->velocityOverLifetime.y = {0.3f * b.scale, 0.7f * b.scale};
    ps->rotationOverLifetime.enabled = true;
    ps->rotationOverLifetime.angularVelocity = {-40, 40};
    ps->colorOverLifetime.enabled = true;
    // Both colour keys are the same, so only the alpha changes over the life. The light to dark
    // variety comes from the start colour. Starting at alpha 0 lets the smoke emerge from the fire
    // instead of popping in.
    ps->colorOverLifetime.color.SetKeys({{kEnergyHighlight, 0}, {kEnergyHighlight, 1}},
                                        {{0, 0}, {0.95f, 0.12f}, {0.8f, 0.55f}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = Linear({{0, 0.5f}, {0.3f, 1.0f}, {1, 1.5f}});
    return ps;
}

ParticleSystem* Sparks(GameObject& root, const Burst& b, Color head, Color tail) {
    ParticleSystem* ps = OneShot(root, "Sparks", b, "fx/spark", kSparkOrder);
    // Stretched particles are drawn along their direction of travel, which is why no start
    // rotation is set here.
    ps->renderMode = ParticleSystem::RenderMode::Stretch;
    ps->lengthScale = 1.2f;
    ps->velocityScale = 0.05f;
    ps->main.startLifetime = {0.22f, 0.5f};
    ps->main.startSpeed = {5 * b.scale, 10 * b.scale};
    ps->main.startSize = {0.14f * b.scale, 0.22f * b.scale};
    ps->main.gravityModifier = 0.6f;
    ps->shape.radius = 0.1f * b.scale;
    ps->limitVelocityOverLifetime.enabled = true;
    ps->limitVelocityOverLifetime.drag = 1.8f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{head, 0}, {head, 0.3f}, {tail, 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
    return ps;
}

ParticleSystem* Debris(GameObject& root, const Burst& b) {
    ParticleSystem* ps = OneShot(root, "Debris", b, "fx/debris", kDebrisOrder);
    ps->main.startLifetime = {0.7f, 1.1f};
    ps->main.startSpeed = {3 * b.scale, 6 * b.scale};
    ps->main.startSize = {0.2f * b.scale, 0.34f * b.scale};
    ps->main.startRotation = {0, 360};
    ps->main.startColor = {kSteel, kRubberHighlight};
    ps->main.gravityModifier = 1.1f;
    ps->shape.radius = 0.2f * b.scale;
    ps->limitVelocityOverLifetime.enabled = true;
    // Much weaker drag than on the puffs, so the shards keep their speed and gravity bends them
    // into falling arcs.
    ps->limitVelocityOverLifetime.drag = 0.8f;
    ps->rotationOverLifetime.enabled = true;
    // Up to two turns a second either way; a shard living 1.1 s can turn 792 degrees.
    ps->rotationOverLifetime.angularVelocity = {-720, 720};
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{kEnergyHighlight, 0}, {kEnergyHighlight, 1}},
                                        {{1, 0}, {1, 0.75f}, {0, 1}});
    return ps;
}

ParticleSystem* Ring(GameObject& root, const Burst& b, Color tint) {
    ParticleSystem* ps = OneShot(root, "Ring", b, "fx/ring", kRingOrder);
    ps->material.blend = BlendMode::Additive;
    ps->main.startLifetime = 0.32f;
    // The particle itself stands still; the ring spreads only through its size curve. At scale 1
    // it is 0.48 units at birth, 2.56 at half its life (0.16 s) and 3.2 at the end, so it slows as
    // it widens.
    ps->main.startSpeed = 0;
    ps->main.startSize = 3.2f * b.scale;
    ps->shape.radius = 0;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{kEnergyHighlight, 0}, {tint, 0.5f}, {tint, 1}},
                                        {{0.9f, 0}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = Linear({{0, 0.15f}, {0.5f, 0.8f}, {1, 1}});
    return ps;
}

ParticleSystem* Dust(GameObject& root, const Burst& b, Color light, Color dark) {
    ParticleSystem* ps = OneShot(root, "Dust", b, "fx/softpuff", kSmokeOrder);
    ps->main.startLifetime = {0.6f, 1.0f};
    ps->main.startSpeed = {1.5f * b.scale, 4 * b.scale};
    ps->main.startSize = {0.6f * b.scale, 1.1f * b.scale};
    ps->main.startRotation = {0, 360};
    ps->main.startColor = {light, dark};
    ps->main.gravityModifier = 0.35f;
    // Dust already thrown up stays where it is in the world if the root moves on.
    ps->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    // An upward fan: dust does not go into the ground.
    ps->shape.shapeType = ParticleSystem::ShapeType::Cone;
    // The cone blows along its local x axis, so a quarter turn points it up.
    ps->shape.rotation = 90;
    ps->shape.angle = 70;
    ps->shape.radius = 0.3f * b.scale;
    ps->limitVelocityOverLifetime.enabled = true;
    ps->limitVelocityOverLifetime.drag = 2.5f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{kEnergyHighlight, 0}, {kEnergyHighlight, 1}},
                                        {{0.95f, 0}, {0.7f, 0.5f}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = Linear({{0, 0.6f}, {1, 1.6f}});
    return ps;
}
}  // namespace FxParticles
