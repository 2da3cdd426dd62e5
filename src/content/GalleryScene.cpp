/*
 * Builds one showcase scene in code: backdrop, titles, two tanks, a laser, aircraft, a trail, a
 * gradient line and a repeating explosion. The helpers create objects and fill in their renderers,
 * while two small components and an Animator clip supply motion once the scene runs. Objects are
 * made between BeginBuild and EndBuild; AddGalleryUi comes after and opens a build of its own. The
 * child name "Gun" ties Tank, SwingGun and the laser together, so it has to change in all of them
 * at once.
 */
#include "content/GalleryScene.h"

#include <cmath>

#include "content/GalleryUi.h"
#include "content/SceneBuilder.h"
#include "content/SceneValues.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"

namespace {
// Unpacks 0xRRGGBB into channels from 0 to 1, with alpha passed separately: 0xFF9F2E gives red 1,
// green 159/255 = 0.62 and blue 46/255 = 0.18.
constexpr Color Hex(unsigned rgb, float a = 1) {
    return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f,
            a};
}

// Flies its object round a circle, nose first.
class GalleryOrbit : public Component {
public:
    Vector2 centre;
    float radius = 3, degreesPerSecond = 70, angle = 0;
    void Update() override {
        // Scaling by the frame time keeps the speed independent of the frame rate; at 70 degrees
        // per second a lap takes about 5.1 seconds.
        angle += degreesPerSecond * Time::deltaTime();
        float r = angle * Mathf::Deg2Rad;
        transform->localPosition = {centre.x + std::cos(r) * radius, centre.y + std::sin(r) * radius, 0};
        // The direction of travel is a quarter turn ahead of the radius. At angle 0 the object is
        // right of the centre and moving up, so a picture whose nose points along +x needs 90
        // degrees.
        transform->localEulerAngles.z = angle + 90;
    }
};

// Scrolls a line's texture along the line.
class GalleryScroll : public Component {
public:
    LineRenderer* line = nullptr;
    float repeatsPerSecond = 1.5f;
    void Update() override {
        Vector2& o = line->material.mainTextureOffset;
        // Repeat wraps the offset into 0 to 1, so it can't grow until small steps lose precision.
        // Stepping 0.025 down from 0.01 gives -0.015, which becomes 0.985.
        o.x = Mathf::Repeat(o.x - repeatsPerSecond * Time::deltaTime(), 1.f);
    }
};

// `pos` is a local position: relative to `parent` when one is given, otherwise a place in the
// scene.
GameObject* SpriteObject(Scene& scene, const char* name, const char* sprite, Vector3 pos, int order,
                         Transform* parent = nullptr) {
    GameObject* g = scene.CreateGameObject(name, parent);
    g->transform->localPosition = pos;
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->sortingOrder = order;
    return g;
}

// A flat coloured band across the view from the plain white sprite.
void Band(Scene& scene, const char* name, float y, float height, Color color, int order) {
    ColourBox(scene, name, {0, y, 0}, {12, height}, color, order);
}

GameObject* Tank(Scene& scene, const char* name, Vector3 pos, bool facingLeft) {
    GameObject* tank = SpriteObject(scene, name, "player/tank", pos, 10);
    // The negative scale mirrors the children as well, so the gun's local angle is mirrored with
    // the body: a local 60 degrees points up and to the left on this tank.
    if (facingLeft) tank->transform->localScale.x = -1;
    // Order 9 draws the gun behind the body's 10; being a child does not settle which is in front,
    // the sorting order does.
    GameObject* gun = SpriteObject(scene, "Gun", "player/gun", {0, 0.2f, 0}, 9, tank->transform);
    gun->transform->localEulerAngles.z = 60;
    return tank;
}

void Explosion(Scene& scene, Vector3 pos) {
    GameObject* root = scene.CreateGameObject("Explosion");
    root->transform->localPosition = pos;
    auto* fire = root->AddComponent<ParticleSystem>();
    fire->sortingOrder = 20;
    fire->main.duration = 1.4f;
    fire->main.loop = true;
    fire->main.startLifetime = {0.45f, 0.9f};
    fire->main.startSpeed = {1.5f, 5.5f};
    fire->main.startSize = {0.35f, 0.8f};
    fire->main.startColor = {Hex(0xFFE45C), Hex(0xFF9F2E)};
    fire->main.gravityModifier = 0.15f;
    fire->main.maxParticles = 200;
    // With no steady rate, the particles come from the burst alone, 0.75 seconds into each looping
    // lap of 1.4 seconds. The sparks below use the same duration and burst time, so the two layers
    // go off together; change both or neither.
    fire->emission.rateOverTime = 0;
    fire->emission.bursts = {{0.75f, 36, 44, 1, 0.01f}};
    fire->shape.shapeType = ParticleSystem::ShapeType::Circle;
    fire->shape.radius = 0.25f;
    fire->limitVelocityOverLifetime.enabled = true;
    fire->limitVelocityOverLifetime.drag = 2.5f;
    fire->colorOverLifetime.enabled = true;
    // Alpha stays full until 60% of a particle's life and then falls to zero, so particles fade
    // away as they turn to smoke grey instead of vanishing at their last frame.
    fire->colorOverLifetime.color.SetKeys(
        {{Hex(0xFFFFFF), 0}, {Hex(0xFFE45C), 0.25f}, {Hex(0xFF4F3A), 0.7f}, {Hex(0x5B596B), 1}},
        {{1, 0}, {1, 0.6f}, {0, 1}});
    fire->sizeOverLifetime.enabled = true;
    fire->sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0.3f);

    GameObject* sparkObject = scene.CreateGameObject("Sparks", root->transform);
    auto* sparks = sparkObject->AddComponent<ParticleSystem>();
    sparks->sortingOrder = 21;
    sparks->sprite = SpriteLibrary::Get("fx/spark");
    // Stretch mode draws each spark along its direction of travel, and velocityScale makes the
    // faster ones longer.
    sparks->renderMode = ParticleSystem::RenderMode::Stretch;
    sparks->lengthScale = 1;
    sparks->velocityScale = 0.06f;
    sparks->material.blend = BlendMode::Additive;
    sparks->main.duration = 1.4f;
    sparks->main.startLifetime = {0.3f, 0.6f};
    sparks->main.startSpeed = {6, 10};
    sparks->main.startSize = {0.12f, 0.2f};
    sparks->main.startColor = Hex(0xFFE45C);
    sparks->main.gravityModifier = 0.6f;
    sparks->emission.rateOverTime = 0;
    sparks->emission.bursts = {{0.75f, 14, 18, 1, 0.01f}};
    sparks->shape.shapeType = ParticleSystem::ShapeType::Circle;
    sparks->shape.radius = 0.1f;
    sparks->colorOverLifetime.enabled = true;
    sparks->colorOverLifetime.color.SetKeys({{Hex(0xFFFFFF), 0}, {Hex(0xFF9F2E), 1}}, {{1, 0}, {0, 1}});

    // Order 19 keeps the glow under the fire (20) and sparks (21). It is a plain sprite that
    // nothing animates, so it stays lit between bursts.
    GameObject* glowObject = SpriteObject(scene, "Glow", "fx/glow", {0, 0, 0}, 19, root->transform);
    auto* glow = glowObject->GetComponent<SpriteRenderer>();
    glow->material.blend = BlendMode::Additive;
    glow->color = Hex(0xFF9F2E, 0.8f);
    glowObject->transform->localScale = {1.3f, 1.3f, 1};
}

void Smoke(Scene& scene, Transform* parent, Vector3 local) {
    GameObject* g = scene.CreateGameObject("Exhaust", parent);
    g->transform->localPosition = local;
    // Particles leave along the object's own x axis, as with the muzzle puff below, so 110 degrees
    // sends the exhaust up and slightly to the left.
    g->transform->localEulerAngles.z = 110;
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->sortingOrder = 8;
    // In world space, puffs already released no longer follow the emitter. The force below is in
    // world axes too, so it pushes them left whatever the emitter's rotation.
    ps->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->main.startLifetime = {1.2f, 1.8f};
    ps->main.startSpeed = {0.6f, 1.0f};
    ps->main.startSize = {0.2f, 0.35f};
    ps->main.startColor = {Hex(0xD5DCE6, 0.8f), Hex(0x9AA6B8, 0.7f)};
    // At 14 puffs a second living at most 1.8 seconds, about 25 are alive at once, so this limit
    // is not reached. Raise it if the rate or lifetime grows much.
    ps->main.maxParticles = 64;
    ps->emission.rateOverTime = 14;
    ps->shape.angle = 12;
    ps->shape.radius = 0;
    ps->forceOverLifetime.enabled = true;
    ps->forceOverLifetime.space = ParticleSystem::SimulationSpace::World;
    ps->forceOverLifetime.x = {-0.6f, -0.3f};
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 2.2f);
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{Hex(0xFFFFFF), 0}, {Hex(0xFFFFFF), 1}}, {{0.9f, 0}, {0, 1}});
}

// The left tank's gun swings under an animator, with a muzzle puff at the top of each swing.
void SwingGun(GameObject* tank) {
    // The tank needs its "Gun" child before this runs: both the clip's path and the Find below
    // look it up by name.
    auto* anim = tank->AddComponent<Animator>();
    AnimationClip swing;
    swing.name = "Swing";
    swing.length = 2.4f;
    swing.loop = true;
    // Each key is time, value and two tangents. The gun goes from 35 degrees to 80 at 1.2 seconds
    // and back to 35 at 2.4; equal end values let the loop restart without a jump, and flat
    // tangents ease each turn. This replaces the fixed 60 degrees set by Tank.
    swing.curves.push_back({"Gun", AnimatedProperty::RotationZ,
                            AnimationCurve{{0, 35, 0, 0}, {1.2f, 80, 0, 0}, {2.4f, 35, 0, 0}}, nullptr});
    // The puff sits at the end of the barrel and blows along it.
    GameObject* muzzle = tank->scene()->CreateGameObject("Muzzle", tank->transform->Find("Gun"));
    // The offset runs along the gun's local x axis, so the muzzle follows the swing. The laser
    // uses the same 0.84 for the other tank's barrel.
    muzzle->transform->localPosition = {0.84f, 0, 0};
    auto* puff = muzzle->AddComponent<ParticleSystem>();
    puff->sortingOrder = 22;
    // The system doesn't start by itself; its puffs come from the Emit call in the clip's event.
    puff->main.playOnAwake = false;
    puff->main.startLifetime = {0.25f, 0.4f};
    puff->main.startSpeed = {2, 4};
    puff->main.startSize = {0.15f, 0.3f};
    puff->main.startColor = Hex(0xFFE45C);
    puff->main.maxParticles = 32;
    puff->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    puff->shape.angle = 20;
    puff->shape.radius = 0;
    puff->colorOverLifetime.enabled = true;
    puff->colorOverLifetime.color.SetKeys({{Hex(0xFFFFFF), 0}, {Hex(0xFF4F3A), 1}}, {{1, 0}, {0, 1}});
    // The event captures a Ref instead of a raw pointer, so it can find the particle system gone
    // and do nothing.
    Ref<ParticleSystem> puffRef(puff);
    swing.events.push_back({1.2f, [puffRef] {
                                if (ParticleSystem* p = puffRef.get()) p->Emit(10);
                            }});
    // The clip is moved into the animator, so its curves and events must be complete by this
    // point.
    anim->AddClip(std::move(swing));
}
}  // namespace

void BuildGalleryScene(Scene& scene) {
    // Sprites are fetched by name throughout the build, so the library has to be loaded before the
    // first object is made.
    SpriteLibrary::EnsureLoaded();
    scene.BeginBuild();

    Camera* camera = BuildMainCamera(scene);
    camera->backgroundColor = Hex(0x5E93D1);

    // Sky haze: a wide vertical line fading out upwards, then the ground.
    GameObject* haze = scene.CreateGameObject("Haze");
    auto* hazeLine = haze->AddComponent<LineRenderer>();
    // A line's gradient runs along its length, so one very wide vertical line makes a sky fade:
    // alpha 0.75 at the bottom, zero at y = 3.
    Vector3 hazePoints[] = {{0, -7.2f, 0}, {0, 3, 0}};
    hazeLine->SetPositions(hazePoints);
    hazeLine->SetWidth(11.4f, 11.4f);
    hazeLine->colorGradient.SetKeys({{Hex(0xA8D4F2), 0}, {Hex(0xA8D4F2), 1}}, {{0.75f, 0}, {0, 1}});
    hazeLine->sortingOrder = -20;
    // Orders -20, -10 and -9 stack the haze, the ground and its dark top edge from back to front,
    // behind everything else here.
    Band(scene, "Ground", -8.6f, 2.8f, Hex(0x55702A), -10);
    Band(scene, "GroundTop", -7.25f, 0.14f, Hex(0x1E1B2E), -9);

    // Title.
    GameObject* title = scene.CreateGameObject("Title");
    title->transform->localPosition = {0, 8.6f, 0};
    auto* text = title->AddComponent<TextMesh>();
    text->text = "FLAKSTORM";
    text->characterSize = 1.5f;
    text->color = Hex(0xFFE45C);
    text->outlineWidth = 0.08f;
    text->sortingOrder = 50;
    GameObject* sub = scene.CreateGameObject("Subtitle");
    sub->transform->localPosition = {0, 7.5f, 0};
    auto* subText = sub->AddComponent<TextMesh>();
    subText->text = "render gallery";
    subText->font = FontFace::Body;
    subText->characterSize = 0.6f;
    subText->color = Hex(0xFFFFFF);
    subText->outlineWidth = 0.1f;
    subText->sortingOrder = 50;

    // Tanks: one facing right with an animated gun and exhaust, one mirrored.
    GameObject* left = Tank(scene, "Tank", {-2.4f, -6.55f, 0}, false);
    Smoke(scene, left->transform, {-0.72f, -0.05f, 0});
    SwingGun(left);
    GameObject* right = Tank(scene, "TankMirrored", {2.6f, -6.55f, 0}, true);
    // Set this before the laser is placed, since the muzzle point is computed from the gun's
    // rotation.
    right->transform->Find("Gun")->localEulerAngles.z = 70;

    // Laser from the mirrored tank's muzzle upwards, scrolling.
    GameObject* laserObject = scene.CreateGameObject("Laser");
    auto* laser = laserObject->AddComponent<LineRenderer>();
    // Worked out once, at build time, which is enough because this gun is not animated. Mirrored,
    // its 70 degrees point at 110, and the laser's offset (-3.2, 8.8) has that same angle, so
    // changing one means changing the other.
    Vector3 muzzle = right->transform->Find("Gun")->TransformPoint({0.84f, 0, 0});
    Vector3 laserPoints[] = {muzzle, muzzle + Vector3{-3.2f, 8.8f, 0}};
    laser->SetPositions(laserPoints);
    laser->SetWidth(0.45f, 0.3f);
    laser->material.mainTexture = SpriteLibrary::Get("fx/laser");
    // One texture repeat per two units keeps the pattern's proportions whatever the length: this
    // laser is about 9.4 units long and gets about 4.7 repeats.
    laser->material.mainTextureScale = {Vector3::Distance(laserPoints[0], laserPoints[1]) / 2.f, 1};
    laser->sortingOrder = 15;
    laserObject->AddComponent<GalleryScroll>()->line = laser;

    // Aircraft overlapping in sorting orders 3, 1, 2 (the middle one is behind both).
    SpriteObject(scene, "PlaneA", "enemies/plane_small", {-3.2f, 5.2f, 0}, 3);
    SpriteObject(scene, "PlaneB", "enemies/plane_small", {-2.5f, 4.9f, 0}, 1);
    GameObject* planeC = SpriteObject(scene, "PlaneC", "enemies/plane_small", {-1.8f, 4.6f, 0}, 2);
    // flipX mirrors just this picture, unlike the negative scale used for the tank, which mirrors
    // children as well.
    planeC->GetComponent<SpriteRenderer>()->flipX = true;

    // A plane looping with a trail from its tail.
    GameObject* flyer = SpriteObject(scene, "Flyer", "enemies/plane_small", {0, 0, 0}, 12);
    auto* orbit = flyer->AddComponent<GalleryOrbit>();
    orbit->centre = {-1.2f, 0.6f};
    orbit->radius = 2.6f;
    orbit->angle = 200;
    GameObject* trailObject = scene.CreateGameObject("Trail", flyer->transform);
    // The trail hangs from the tail, half a unit behind the plane's middle, and its order 11 keeps
    // it under the plane's 12. In 0.9 seconds the plane turns 63 degrees, so the trail is a little
    // under 3 units long.
    trailObject->transform->localPosition = {-0.5f, -0.02f, 0};
    auto* trail = trailObject->AddComponent<TrailRenderer>();
    trail->time = 0.9f;
    trail->startWidth = 0.22f;
    trail->endWidth = 0.02f;
    trail->minVertexDistance = 0.08f;
    trail->colorGradient.SetKeys({{Hex(0xFFFFFF), 0}, {Hex(0xA8D4F2), 1}}, {{0.95f, 0}, {0, 1}});
    trail->sortingOrder = 11;

    // A gradient line with four colour keys and three alpha keys, with mitred bends.
    GameObject* ribbon = scene.CreateGameObject("Ribbon");
    auto* line = ribbon->AddComponent<LineRenderer>();
    Vector3 wave[9];
    // Nine points 1.2 apart run from x = -4.8 to 4.8, symmetric about the middle. The sine moves
    // 1.3 radians per point, so the bends differ in sharpness and try the joints at several
    // angles.
    for (int i = 0; i < 9; ++i)
        wave[i] = {-4.8f + 1.2f * float(i), -3.1f + 0.45f * std::sin(float(i) * 1.3f), 0};
    line->SetPositions(wave);
    line->SetWidth(0.34f, 0.34f);
    line->colorGradient.SetKeys(
        {{Hex(0xFF4F3A), 0}, {Hex(0xFFE45C), 0.35f}, {Hex(0x5CF4FF), 0.7f}, {Hex(0xA3C24E), 1}},
        {{1, 0}, {1, 0.75f}, {0.2f, 1}});
    line->sortingOrder = 5;

    // An explosion that bursts every 1.4 s.
    Explosion(scene, {2.6f, 1.2f, 0});

    scene.EndBuild();
    AddGalleryUi(scene);
}
