/*
 * Builds a showcase scene where the game's effects, sounds and music are played from a timeline.
 * Set-up comes first and its order matters: sprites, then the managers the effects reach for, then
 * the template registrations, since the stations look templates up by name while they are built.
 * Next the stations, targets and labels are laid out in rows, with executors that fire the
 * effects. Last, timed cues are given to the EffectsShowcase. Cues that must pass something on,
 * such as a launched bullet to its later hit, share one Stage.
 */
#include "content/EffectsScene.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "backgrounds/BackgroundsController.h"
#include "components/DestroySystem.h"
#include "content/ArtPalette.h"
#include "content/EffectTemplates.h"
#include "content/EffectsShowcase.h"
#include "content/SceneBuilder.h"
#include "content/SceneValues.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "fx/ParticleFXExecutor.h"
#include "fx/RaycastFXExecutor.h"
#include "fx/RedSpriteFXExecutor.h"
#include "fx/TextMeshFloatingController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "pool/PoolManager.h"
#include "pool/PoolReuse.h"
#include "toolkit/TransformRef.h"

using namespace ArtPalette;

namespace {
// Template names: RegisterDemoProjectiles files the builders under them, and the pool list and the
// Stage find them again by the same constants.
constexpr const char* kDemoBullet = "FxDemoBullet";
constexpr const char* kDemoRocket = "FxDemoRocket";
constexpr float kBulletSpeed = 14;
// Also sets the rocket's tilt when it is launched: atan2(0.3, 6.2) is about 2.8 degrees, so its
// nose follows its path.
constexpr Vector3 kRocketVelocity{6.2f, 0.3f, 0};
constexpr float kGroundTop = -7.3f;

// The game controller's holders and backgrounds speed, without the game's start-up.
class EffectsGameController : public GameController {
public:
    // Overridden as empty so that the base class's Start does not run; BuildEffectsScene fills in
    // the holders and the backgrounds itself.
    void Start() override {}
};

// The shared state of the timeline's cues.
struct Stage {
    // One slot per tracer, written by the cue that fires it and read by the cue that makes it hit.
    // The cues test each Ref before use, because its object may be gone by the time they run.
    Ref<GameObject> bullets[3];
    Ref<GameObject> rocket;
    Ref<RedSpriteFXExecutor> planeFlash;
    Ref<ParticleFXPositionExecutor> hitSpark, hitBurst, explosion;
    Ref<RaycastFXExecutor> laserRay;
    Ref<LineRenderer> laserBeam;
    TransformRef plane, tank, gun;
    // Looked up once while the scene is built, so the cues need no search by name.
    Prefab floatingScore, playerText, bullet, rocketPrefab, muzzle;
    Transform* fx = nullptr;
    // Only ever raised, by 100 a hit, and not set back by any cue, so the floating score goes on
    // climbing when the cues run again.
    int score = 0;
};

// The position is local to the parent, or a place in the scene when there is none.
GameObject* SpriteObject(Scene& scene, const char* name, const char* sprite, Vector3 pos, int order,
                         Transform* parent = nullptr) {
    GameObject* g = scene.CreateGameObject(name, parent);
    g->transform->localPosition = pos;
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->sortingOrder = order;
    return g;
}

void Label(Scene& scene, const std::string& text, Vector3 at, float size = 0.34f) {
    GameObject* g = scene.CreateGameObject("Label");
    g->transform->localPosition = at;
    auto* t = g->AddComponent<TextMesh>();
    t->text = text;
    t->font = FontFace::Body;
    t->characterSize = size;
    t->color = kEnergyHighlight;
    t->outlineWidth = 0.16f;
    t->outlineColor = kInk;
    // Above the orders this file gives its own sprites and lines, which run from -20 to 15.
    t->sortingOrder = 50;
}

// An empty object at a station with an executor that places `fx` there.
ParticleFXExecutor* Station(Scene& scene, const char* name, const char* fx, Vector3 at, bool pool = true) {
    GameObject* g = scene.CreateGameObject(name);
    g->transform->localPosition = at;
    auto* e = g->AddComponent<ParticleFXExecutor>();
    // The lookup happens here, not when the effect fires, so the template has to be registered
    // before the station is built.
    e->fxPrefab = Templates::Find(fx);
    // False for the dust and the bomb smoke, the two ground-level effects that are not pooled.
    e->poolInstantiate = pool;
    return e;
}

// The place comes with each Execute call, so the host merely carries the component; the hosts for
// the rocket's blast and the boss's small blasts are never even positioned.
ParticleFXPositionExecutor* PositionExecutor(GameObject* host, const char* fx) {
    auto* e = host->AddComponent<ParticleFXPositionExecutor>();
    e->fxPrefab = Templates::Find(fx);
    return e;
}

// Pooled projectiles for the trail demonstration: a tracer with a streak and a rocket with smoke.
void RegisterDemoProjectiles() {
    // The function passed here describes how to fill a bare root object, so everything a tracer
    // needs has to be added inside it.
    Templates::Register(kDemoBullet, [](GameObject& root) {
        auto* sr = root.AddComponent<SpriteRenderer>();
        sr->SetSprite("fx/glow");
        sr->color = kFireHighlight;
        // Additive blending adds the glow's colour to what lies behind it, so the tracer brightens
        // the picture instead of covering it.
        sr->material.blend = BlendMode::Additive;
        sr->sortingOrder = 12;
        root.transform->localScale = {0.16f, 0.16f, 1};
        // A core drawn one order above the glow. Its scale multiplies with the root's, so it ends
        // up at 0.5 * 0.16 = 0.08.
        SpriteObject(*root.scene(), "Core", "fx/dot", {}, 13, root.transform)->transform->localScale = {
            0.5f, 0.5f, 1};
        root.AddComponent<EffectsDemoMover>();
        auto* ds = root.AddComponent<DestroySystem>();
        ds->poolDestroy = true;
        // Both components refer to the same DestroySystem, the one the hit cue calls to end the
        // tracer's flight, and the trail below is linked to it as well.
        root.AddComponent<PoolReuse>()->defaultDestroySystem = ds;
        EffectTemplates::AddStreakTrail(root, *ds, {}, kFire);
    });
    Templates::Register(kDemoRocket, [](GameObject& root) {
        SpriteObject(*root.scene(), "Body", "fx/rocket", {}, 12, root.transform);
        root.AddComponent<EffectsDemoMover>();
        auto* ds = root.AddComponent<DestroySystem>();
        ds->poolDestroy = true;
        root.AddComponent<PoolReuse>()->defaultDestroySystem = ds;
        // The smoke starts 0.36 behind the centre. The rocket flies along its own +x, so a
        // negative x is its tail.
        EffectTemplates::AddSmokeTrail(root, *ds, {-0.36f, 0, 0});
    });
}

// Every sound and music definition of the asset folder, registered with the manager; the list of
// tracks in turn: sounds first, then the music.
std::vector<EffectsShowcase::Track> RegisterAudio(AudioManager& audio) {
    std::vector<EffectsShowcase::Track> tracks;
    auto namesIn = [](const std::string& folder) {
        std::vector<std::string> names;
        std::error_code ec;
        // With an error code passed in, a folder that can't be opened gives an empty loop instead
        // of an exception; it is logged below and the scene goes on without those tracks.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
        if (ec) Log::Line("Effects scene: can't list " + folder + ": " + ec.message());
        // Directory listings come in no fixed order, so the names are sorted to play in the same
        // order each time.
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::string root = AudioLibrary::Folder();
    // Win and lose are played as sounds by the game; the looping tracks as music.
    for (const std::string& name : namesIn(root + "/sfx")) {
        AudioClip* clip = AudioLibrary::Get(name);
        audio.AddSound(name, clip, name == "gunShot" ? 4 : 2);
        // The clip's length and a short pause, but at least 0.9 s so that tiny sounds don't run
        // together: a 0.2 s clip gets 0.9 s, a 1 s clip gets 1.35 s.
        tracks.push_back({name, false, std::max(clip->length() + 0.35f, 0.9f)});
    }
    for (const std::string& name : namesIn(root + "/music")) {
        AudioClip* clip = AudioLibrary::Get(name);
        if (name == "win" || name == "lose") {
            audio.AddSound(name, clip);
            tracks.push_back({name, false, clip->length() + 0.5f});
        } else {
            audio.AddMusic(name, clip)->canLoop = true;
            // A looping track has no natural end, so each gets a fixed 9 s whatever its clip's
            // length.
            tracks.push_back({name, true, 9});
        }
    }
    return tracks;
}

void Backdrop(Scene& scene) {
    GameObject* haze = scene.CreateGameObject("Haze");
    // The haze is one upright line, 11.4 wide, so its width fills the view sideways and its length
    // runs from the ground up to y = 4.
    auto* hazeLine = haze->AddComponent<LineRenderer>();
    Vector3 hazePoints[] = {{0, kGroundTop, 0}, {0, 4, 0}};
    hazeLine->SetPositions(hazePoints);
    hazeLine->SetWidth(11.4f, 11.4f);
    // The colour is the same at both ends; the alpha falls from 0.7 at the ground to 0 at the top,
    // so the haze melts into the camera's sky colour.
    hazeLine->colorGradient.SetKeys({{kSkyHighlight, 0}, {kSkyHighlight, 1}}, {{0.7f, 0}, {0, 1}});
    hazeLine->sortingOrder = -20;
    // The box is placed by its centre, so it is lowered by half its height, 2.8 / 2 = 1.4, to
    // bring its top edge to kGroundTop. The ink edge has the higher order and is drawn over it.
    ColourBox(scene, "Ground", {0, kGroundTop - 1.4f, 0}, {12, 2.8f}, kOliveShade, -10);
    ColourBox(scene, "GroundEdge", {0, kGroundTop, 0}, {12, 0.12f}, kInk, -9);
}
}  // namespace

void BuildEffectsScene(Scene& scene) {
    // Done before anything is built, because sprites are asked for by name from here on.
    SpriteLibrary::EnsureLoaded();
    scene.BeginBuild();

    Camera* camera = BuildMainCamera(scene);
    camera->backgroundColor = kSky;
    Backdrop(scene);

    // What the effects reach: the player's settings (the volumes the game plays at), the audio manager,
    // the game controller's holders and backgrounds, the pool.
    scene.CreateGameObject("GameStatsController")->AddComponent<GameStatsController>()->LoadGameConfig();
    GameObject* audioObject = scene.CreateGameObject("AudioManager");
    auto* audio = audioObject->AddComponent<AudioManager>();
    audio->music1 = scene.CreateGameObject("Music1", audioObject->transform)->AddComponent<AudioSource>();
    audio->music2 = scene.CreateGameObject("Music2", audioObject->transform)->AddComponent<AudioSource>();
    // Kept until the showcase exists at the end, then moved into it.
    std::vector<EffectsShowcase::Track> tracks = RegisterAudio(*audio);

    auto* game = scene.CreateGameObject("GameController")->AddComponent<EffectsGameController>();
    game->fxParent = scene.CreateGameObject("FX")->transform;
    game->trailFxParent = scene.CreateGameObject("TrailFX")->transform;
    game->backgroundController = scene.CreateGameObject("Backgrounds")->AddComponent<BackgroundsController>();
    // Gives the backgrounds a speed, which the dust and bomb smoke need because they drift along
    // with them.
    game->backgroundController->SetSpeed(1);

    // Both registrations have to come before the pool list, the Stage and the stations, which all
    // look templates up by name.
    EffectTemplates::RegisterAll();
    RegisterDemoProjectiles();
    auto* pool = scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    EffectTemplates::AddPoolInitInfos(*pool);
    // Three tracers and one rocket are what a single run of the cues launches.
    pool->queueInitInfos.push_back({Templates::Find(kDemoBullet), 3});
    pool->queueInitInfos.push_back({Templates::Find(kDemoRocket), 1});

    // The cues outlive this function, so they hold the Stage by shared pointer; it lasts as long
    // as any of them does.
    auto stage = std::make_shared<Stage>();
    stage->fx = game->fxParent;
    stage->floatingScore = Templates::Find(EffectTemplates::kFloatingScore);
    stage->playerText = Templates::Find(EffectTemplates::kPlayerFloatingText);
    stage->bullet = Templates::Find(kDemoBullet);
    stage->rocketPrefab = Templates::Find(kDemoRocket);
    stage->muzzle = Templates::Find(EffectTemplates::kMuzzleFlash);

    GameObject* title = scene.CreateGameObject("Title");
    title->transform->localPosition = {0, 9.1f, 0};
    auto* titleText = title->AddComponent<TextMesh>();
    titleText->text = "EFFECTS";
    titleText->characterSize = 1.0f;
    titleText->color = kFireHighlight;
    titleText->outlineWidth = 0.1f;
    titleText->sortingOrder = 50;

    // Row 1: explosions.
    ParticleFXExecutor* small =
        Station(scene, "SmallStation", EffectTemplates::kExplosionSmall, {-3.7f, 6.3f, 0});
    ParticleFXExecutor* medium =
        Station(scene, "MediumStation", EffectTemplates::kExplosionMedium, {0, 6.3f, 0});
    ParticleFXExecutor* big = Station(scene, "BigStation", EffectTemplates::kExplosionBig, {3.7f, 6.3f, 0});
    Label(scene, "small", {-3.7f, 4.4f, 0});
    Label(scene, "medium", {0, 4.4f, 0});
    Label(scene, "big", {3.7f, 4.4f, 0});

    // Row 2: chain of blasts, black hole, pick-up sparkle.
    ParticleFXExecutor* chain =
        Station(scene, "ChainStation", EffectTemplates::kChainExplosion, {-3.7f, 2.5f, 0});
    ParticleFXExecutor* hole = Station(scene, "BlackHoleStation", EffectTemplates::kBlackHole, {0, 2.5f, 0});
    ParticleFXExecutor* sparkle =
        Station(scene, "PickupStation", EffectTemplates::kPickupSparkle, {3.7f, 2.5f, 0});
    Label(scene, "chain", {-3.7f, 0.75f, 0});
    Label(scene, "black hole", {0, 0.75f, 0});
    Label(scene, "pick-up", {3.7f, 0.75f, 0});

    // Row 3: a plane under fire (sparks, burst, hit flash, score), a laser on a plate, a smoke puff.
    GameObject* plane = SpriteObject(scene, "Plane", "enemies/plane_small", {-3.4f, -1.3f, 0}, 10);
    // The negative x scale mirrors the picture without moving the plane.
    plane->transform->localScale = {-1, 1, 1};
    auto* flash = plane->AddComponent<RedSpriteFXExecutor>();
    flash->spriteRenderer = plane->GetComponent<SpriteRenderer>();
    stage->planeFlash = flash;
    stage->plane = plane->transform;
    // Two executors of the same type sit on the plane, so each is kept by its own Ref; a search by
    // type could not tell them apart.
    stage->hitSpark = PositionExecutor(plane, EffectTemplates::kHitSpark);
    stage->hitBurst = PositionExecutor(plane, EffectTemplates::kHitBurst);
    ParticleFXExecutor* puff = Station(scene, "SmokeStation", EffectTemplates::kSmokePuff, {3.7f, -1.2f, 0});
    Label(scene, "hit: sparks, flash, score", {-3.4f, -2.7f, 0});
    Label(scene, "smoke", {3.7f, -2.7f, 0});

    GameObject* laser = SpriteObject(scene, "LaserGun", "player/gun", {0, 0.1f, 0}, 10);
    // The barrel points along the gun's own +x, so -90 degrees turns it straight down at the
    // plate.
    laser->transform->localEulerAngles.z = -90;
    // The muzzle is 0.84 along the barrel. With the gun at y = 0.1 and pointing down, the beam
    // starts at y = -0.74.
    Vector3 beamStart = laser->transform->TransformPoint({0.84f, 0, 0});
    ColourBox(scene, "PlateEdge", {0, -1.9f, 0}, {2.1f, 0.62f}, kInk, 9);
    GameObject* plate = ColourBox(scene, "Plate", {0, -1.9f, 0}, {1.95f, 0.48f}, kSteel, 10);
    GameObject* plateBody = scene.CreateGameObject("PlateBody");
    plateBody->transform->localPosition = {0, -1.9f, 0};
    // The same size as the inked edge, so the ray stops at the plate's visible top: -1.9 + 0.31 =
    // -1.59. The beam's lower end uses that number too, so moving the plate means changing both.
    plateBody->AddComponent<BoxCollider2D>()->size = {2.1f, 0.62f};
    // Static, so the plate stays in place and doesn't fall.
    plateBody->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    (void)plate;
    GameObject* beam = scene.CreateGameObject("Beam");
    auto* beamLine = beam->AddComponent<LineRenderer>();
    Vector3 beamPoints[] = {beamStart, {beamStart.x, -1.59f, 0}};
    beamLine->SetPositions(beamPoints);
    beamLine->SetWidth(0.42f, 0.36f);
    beamLine->material.mainTexture = SpriteLibrary::Get("fx/laser");
    // One repeat of the texture for every 2 units of beam: a length of -0.74 + 1.59 = 0.85 gives
    // 0.425, so the pattern isn't squeezed into a short beam.
    beamLine->material.mainTextureScale = {(beamStart.y + 1.59f) / 2.f, 1};
    beamLine->sortingOrder = 15;
    beamLine->SetEnabled(false);
    beam->AddComponent<EffectsDemoScroll>()->line = beamLine;
    stage->laserBeam = beamLine;
    auto* ray = laser->AddComponent<RaycastFXExecutor>();
    ray->startRaycastTransform = beam->transform;
    // The beam's object is also the start of the ray, so it has to stand at the muzzle.
    beam->transform->localPosition = beamStart;
    // 270 degrees is straight down, the same direction as the gun's -90.
    ray->SetManualAngle(270);
    ray->particleFXPositionExecutor = PositionExecutor(laser, EffectTemplates::kEnergyHit);
    stage->laserRay = ray;
    Label(scene, "laser hit", {0, -2.7f, 0});

    // Row 4: a rocket whose smoke trail stays behind, a cartoon burst picture.
    stage->explosion =
        PositionExecutor(scene.CreateGameObject("RocketBlast"), EffectTemplates::kExplosionMedium);
    ParticleFXExecutor* burst = Station(scene, "BurstStation", EffectTemplates::kHitBurst, {3.7f, -4.4f, 0});
    Label(scene, "rocket trail", {-2.2f, -5.5f, 0});
    Label(scene, "burst", {3.7f, -5.5f, 0});

    // Ground: the tank firing tracers (muzzle flash, streak trails) with a text over it, dust, bomb smoke.
    GameObject* tank = SpriteObject(scene, "Tank", "player/tank", {-3.4f, kGroundTop + 0.5f, 0}, 10);
    GameObject* gun = SpriteObject(scene, "Gun", "player/gun", {0, 0.2f, 0}, 9, tank->transform);
    {
        Vector3 pivot = gun->transform->position();
        Vector3 to = plane->transform->position() - pivot;
        // Aims the barrel at the plane. Both stand at x = -3.4, so this comes to 90 degrees. The
        // local angle is enough because the tank itself isn't turned.
        gun->transform->localEulerAngles.z = std::atan2(to.y, to.x) * Mathf::Rad2Deg;
    }
    stage->tank = tank->transform;
    stage->gun = gun->transform;
    ParticleFXExecutor* dust =
        Station(scene, "DustStation", EffectTemplates::kHitGround, {0.8f, kGroundTop, 0}, false);
    ParticleFXExecutor* bomb =
        Station(scene, "BombSmokeStation", EffectTemplates::kBombSmoke, {3.9f, kGroundTop + 0.2f, 0}, false);
    Label(scene, "tracers, muzzle, text", {-3.4f, -8.3f, 0}, 0.3f);
    Label(scene, "dust", {0.8f, -8.3f, 0}, 0.3f);
    Label(scene, "bomb smoke", {3.7f, -8.3f, 0}, 0.3f);

    // A boss's death over rows 1 and 2: small blasts, then the final one.
    ParticleFXPositionExecutor* bossMini =
        PositionExecutor(scene.CreateGameObject("BossMini"), EffectTemplates::kBossMiniExplode);
    ParticleFXExecutor* bossFinal =
        Station(scene, "BossFinalStation", EffectTemplates::kBossFinalExplode, {0, 4.2f, 0});

    GameObject* caption = scene.CreateGameObject("NowPlaying");
    caption->transform->localPosition = {0, -9.35f, 0};
    auto* captionText = caption->AddComponent<TextMesh>();
    captionText->font = FontFace::Body;
    captionText->characterSize = 0.4f;
    captionText->color = kFireHighlight;
    captionText->outlineWidth = 0.16f;
    captionText->sortingOrder = 50;

    auto* show = scene.CreateGameObject("EffectsShowcase")->AddComponent<EffectsShowcase>();
    show->nowPlaying = captionText;
    show->tracks = std::move(tracks);
    show->cycleSeconds = 6.2f;
    // Turns an executor into a cue action. It keeps a Ref and checks it on each call, so a cue
    // whose executor has gone does nothing.
    auto run = [](BaseExecutor* e) {
        return [r = Ref<BaseExecutor>(e)] {
            if (BaseExecutor* x = r.get()) x->Execute();
        };
    };
    std::vector<EffectsShowcase::Cue>& cues = show->cues;
    cues.push_back({0.0f, run(small)});
    cues.push_back({0.15f, run(medium)});
    cues.push_back({0.3f, run(big)});
    cues.push_back({0.5f, run(chain)});
    cues.push_back({0.65f, run(hole)});
    cues.push_back({0.8f, run(sparkle)});

    // Three tracers; each hits the plane after its flight.
    const float flight =
        (plane->transform->position().y - gun->transform->TransformPoint({0.84f, 0, 0}).y) / kBulletSpeed;
    // The plane is straight above the gun, so the height alone gives the distance: about 4.46
    // units at speed 14 is 0.32 s. Shots leave at 0.9, 1.06 and 1.22 s and land about 0.32 s later
    // each.
    for (int i = 0; i < 3; ++i) {
        float at = 0.9f + 0.16f * float(i);
        cues.push_back({at, [stage, i] {
                            Transform* g = stage->gun.get();
                            Transform* target = stage->plane.get();
                            if (!g || !target) return;
                            Vector3 muzzle = g->TransformPoint({0.84f, 0, 0});
                            PoolManager::PoolInstantiate(stage->muzzle, muzzle, g->rotationZ(), stage->fx);
                            GameObject* b = PoolManager::PoolInstantiate(stage->bullet, muzzle,
                                                                         g->rotationZ(), stage->fx);
                            if (!b) return;
                            Vector3 to = target->position() - muzzle;
                            b->GetComponent<EffectsDemoMover>()->velocity = to.normalized() * kBulletSpeed;
                            // Passes the bullet to the hit cue with the same index.
                            stage->bullets[i] = b;
                        }});
        cues.push_back({at + flight, [stage, i] {
                            GameObject* b = stage->bullets[i].get();
                            Transform* target = stage->plane.get();
                            // The hit is timed, not detected by collision, so the cue first makes
                            // sure that its bullet is still in flight and the plane still exists.
                            if (!b || !b->activeInHierarchy() || !target) return;
                            // Read before DoDestroy, since a pooled object's position shouldn't be
                            // relied on once it has been given up.
                            Vector3 hit = b->transform->position();
                            if (DestroySystem* ds = b->GetComponent<DestroySystem>()) ds->DoDestroy();
                            if (auto* e = stage->hitSpark.get()) e->Execute(hit);
                            if (auto* e = stage->hitBurst.get()) e->Execute(hit + Vector3{0.15f, 0.1f, 0});
                            if (auto* f = stage->planeFlash.get()) f->Execute();
                            stage->score += 100;
                            Vector3 at = target->position() + Vector3{0.9f, 0.5f, 0};
                            // The text shows the running total, not the value of one hit: 100,
                            // 200, 300 on the first run.
                            if (GameObject* t =
                                    PoolManager::PoolInstantiate(stage->floatingScore, at, stage->fx))
                                t->GetComponent<TextMeshFloatingController>()->SetText(stage->score);
                        }});
    }
    cues.push_back({1.0f, [run, burst] { run(burst)(); }});
    // The laser: on for 0.8 s, sparks where its ray meets the plate.
    cues.push_back({1.0f, [stage] {
                        if (auto* l = stage->laserBeam.get()) l->SetEnabled(true);
                    }});
    // Eight rays from 1.02 to 1.72 s, all while the beam is visible, between 1.0 and 1.85 s.
    for (int i = 0; i < 8; ++i) cues.push_back({1.02f + 0.1f * float(i), run(ray)});
    cues.push_back({1.85f, [stage] {
                        if (auto* l = stage->laserBeam.get()) l->SetEnabled(false);
                    }});
    // The text over the tank, as the game controller shows it: taken at the tank, flashing.
    cues.push_back(
        {1.5f, [stage] {
             Transform* t = stage->tank.get();
             if (!t) return;
             if (GameObject* g = PoolManager::PoolInstantiate(stage->playerText, t->position(), stage->fx))
                 g->GetComponent<TextMeshFloatingController>()->SetText("SHIELD +1")->SetColorFlashing(true);
         }});
    // The rocket crosses from the left and blows up; its trail stays and fades where it was.
    constexpr float kRocketStart = 1.6f, kRocketFlight = 1.05f;
    cues.push_back({kRocketStart, [stage] {
                        // Starts beyond the left edge of the 12-wide ground, which ends at x = -6.
                        // In 1.05 s it covers 6.2 * 1.05 = 6.51 units and blows up near x = 0.1.
                        GameObject* r = PoolManager::PoolInstantiate(
                            stage->rocketPrefab, {-6.4f, -4.4f, 0},
                            std::atan2(kRocketVelocity.y, kRocketVelocity.x) * Mathf::Rad2Deg, stage->fx);
                        if (!r) return;
                        r->GetComponent<EffectsDemoMover>()->velocity = kRocketVelocity;
                        stage->rocket = r;
                    }});
    cues.push_back({kRocketStart + kRocketFlight, [stage] {
                        GameObject* r = stage->rocket.get();
                        if (!r || !r->activeInHierarchy()) return;
                        // The place is taken first, because the blast is set off after the rocket
                        // has been given up.
                        Vector3 at = r->transform->position();
                        if (DestroySystem* ds = r->GetComponent<DestroySystem>()) ds->DoDestroy();
                        if (auto* e = stage->explosion.get()) e->Execute(at);
                    }});
    cues.push_back({1.75f, run(puff)});
    cues.push_back({2.0f, run(dust)});
    cues.push_back({2.2f, run(bomb)});
    // The boss: eight small blasts scattered over 0.8 s, then the final explosion.
    for (int i = 0; i < 8; ++i)
        cues.push_back({3.4f + 0.1f * float(i), [m = Ref<ParticleFXPositionExecutor>(bossMini)] {
                            // The area reaches over the stations of rows 1 and 2 around the
                            // middle. The blasts come from 3.4 to 4.1 s, 0.2 s before the final
                            // one.
                            if (auto* e = m.get())
                                e->Execute({Random::Range(-2.5f, 2.5f), Random::Range(2.8f, 6.0f), 0});
                        }});
    cues.push_back({4.3f, run(bossFinal)});
    // The cues were added station by station, not by time: the burst at 1.0 s comes after the last
    // tracer's hit at about 1.54 s. Sorting puts them in the order they are due. Cues with equal
    // times may land either way round, so none may depend on another at the same moment.
    std::sort(cues.begin(), cues.end(), [](const auto& a, const auto& b) { return a.at < b.at; });

    scene.EndBuild();
}
