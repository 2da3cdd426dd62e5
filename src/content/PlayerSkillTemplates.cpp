/*
 * Puts together the tank's later skills from components. Part and Orb are builder functions
 * registered under template names; the skill code then looks the templates up by name and hands
 * them to the manager, the spawner and the pool. BuildSkills hangs the beam on the gun and the
 * other skills on the tank, and stores each controller in a field of PlayerController, which is
 * how the player code reaches them. Order matters: the effect templates must be registered first,
 * and the gun's renderer must be set before BuildSkills runs.
 */
#include "content/PlayerSkillTemplates.h"

#include "audio/AudioManager.h"
#include "components/DestroyExecutor.h"
#include "components/DestroySystem.h"
#include "components/TransformController.h"
#include "components/TransformExecutors.h"
#include "components/TriggerSystem.h"
#include "content/EffectTemplates.h"
#include "content/GameLayers.h"
#include "core/GameController.h"
#include "fx/ParticleFXExecutor.h"
#include "level/Instantiator.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "player/ExplodeSkillController.h"
#include "player/LaserController.h"
#include "player/MegaLaserItemController.h"
#include "player/MegaLaserManagerController.h"
#include "player/PlayerController.h"
#include "player/ShieldOrbController.h"
#include "player/TankTrackController.h"
#include "pool/PoolManager.h"
#include "pool/PoolReuse.h"

namespace PlayerSkillTemplates {
namespace {
// Tuning of the skills, in world units, seconds and degrees.
constexpr float kMegaLaserTime = 6;
constexpr float kPartSpacing = 12;  // least seconds between two dropped parts
constexpr float kPartChance = 0.3f;
constexpr float kBeamWidth = 1.5f;  // about the tank's width: the beam fills its lane
constexpr float kBeamReach = 30;
constexpr float kBeamScroll = 9;
constexpr float kExplodeInterval = 0.8f;
constexpr float kOrbLife = 1.1f;
constexpr float kOrbHitInterval = 0.25f;
constexpr float kOrbRadius = 0.7f;
constexpr float kShieldOrbDistance = 1.05f;
constexpr float kTrackTile = 0.2f;  // one cleat of the tread picture
constexpr int kBeamOrder = 12;

// Answers null when there is no AudioManager, so the skills can be built without audio and their
// sound fields simply stay null.
Sound* FindSound(const char* name) {
    AudioManager* audio = AudioManager::instance;
    return audio ? audio->FindSound(name) : nullptr;
}

// The position is local to the parent. With a null parent the object stands at the top of the
// scene and the position is a world position, which BuildTrack relies on.
GameObject* Child(Scene& scene, const char* name, Transform* parent, Vector3 at) {
    GameObject* g = scene.CreateGameObject(name, parent);
    g->transform->localPosition = at;
    return g;
}

// A higher order is drawn over a lower one: the shield orb at 14 lies under its glow at 15.
SpriteRenderer* Picture(GameObject& on, const char* sprite, int order) {
    auto* r = on.AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingOrder = order;
    return r;
}

// The template is looked up once, when the object is built, so the effect must already be
// registered under this name.
ParticleFXExecutor* Effect(GameObject& on, const char* fx) {
    auto* e = on.AddComponent<ParticleFXExecutor>();
    e->fxPrefab = Templates::Find(fx);
    return e;
}

// The part: a dynamic trigger body that falls slowly, collected by the tank, bursting on the ground.
void Part(GameObject& root) {
    root.layer = GameLayers::kItem;
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.35f);
    auto* collider = root.AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = 0.4f;
    auto* item = root.AddComponent<MegaLaserItemController>();
    item->rigidbody = body;
    // A template builder is given only the root, so the scene for the child object is taken from
    // it.
    GameObject* picture = root.scene()->CreateGameObject("Picture", root.transform);
    item->sprite = Picture(*picture, "player/mega_part", 14);
    item->hitGroundExecutor = Effect(root, EffectTemplates::kHitBurst);
}

// The explode orb: a pooled ball of fire that hurts what it overlaps, one enemy at a time.
void Orb(GameObject& root) {
    root.layer = GameLayers::kPlayerWeapon;
    auto* body = root.AddComponent<Rigidbody2D>();
    // A kinematic body is not pulled by gravity or pushed by contacts, and the trigger collider
    // reports overlaps without blocking anything.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* collider = root.AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = kOrbRadius;
    Picture(root, "fx/explode_orb", 13)->color = Color{1, 1, 1, 0.9f};
    // The orb ends through a chain: its controller holds the DestroyExecutor, which points to the
    // DestroySystem, and poolDestroy marks the object for return to the pool instead of deletion.
    auto* destroy = root.AddComponent<DestroySystem>();
    destroy->poolDestroy = true;
    auto* death = root.AddComponent<DestroyExecutor>();
    death->destroySystem = destroy;
    auto* orb = root.AddComponent<PlayerExplodeOrbController>();
    orb->destroyExecutor = death;
    orb->particleExecutor = Effect(root, EffectTemplates::kExplosionMedium);
    orb->survivalTime = kOrbLife;
    orb->deltaTime = kOrbHitInterval;
    auto* reuse = root.AddComponent<PoolReuse>();
    // A pooled orb is not constructed anew when it is taken out again, so its controller is listed
    // for both the first use and each reuse; otherwise state from the last flight could carry
    // over.
    reuse->customInstantiateInitScripts = {orb};
    reuse->customReuseScripts = {orb};
}

// Both ends of the beam are children of the gun on its local x axis, so the beam turns with the
// gun without further code. It starts 0.9 out and ends at 30, which makes it 29.1 long before any
// hit is considered.
void BuildMegaBeam(Scene& scene, PlayerController& p, Transform* gun) {
    GameObject* beam = Child(scene, "MegaLaser", gun, {0.9f, 0, 0});
    beam->layer = GameLayers::kPlayerWeapon;
    GameObject* end = Child(scene, "MegaLaserEnd", gun, {kBeamReach, 0, 0});
    auto* line = beam->AddComponent<LineRenderer>();
    line->SetColors(Color{1, 1, 1, 1}, Color{1, 0.95f, 0.9f, 0.95f});
    auto* hitEnemy = beam->AddComponent<MegaLaserHitEnemyColliderExecutor>();
    auto* hitBullet = beam->AddComponent<MegaLaserHitEnemyBulletColliderExecutor>();
    auto* hits = beam->AddComponent<ColliderExecutorSystem>();
    // Each combo ties a tag to the executor that handles it, so enemies and enemy bullets get
    // different treatment. Fill the combos before the assignment to hits->combos, since the list
    // takes copies.
    TriggerCombo enemies, bullets;
    enemies.tags = {"Enemy"};
    enemies.colliderExecutors = {hitEnemy};
    bullets.tags = {"EnemyBullet"};
    bullets.colliderExecutors = {hitBullet};
    hits->combos = {enemies, bullets};
    // What it touches burns: fire bursts at every hit point.
    auto* fire = beam->AddComponent<ParticleFXPositionExecutor>();
    fire->fxPrefab = Templates::Find(EffectTemplates::kExplosionSmall);
    auto* burn = beam->AddComponent<MegaLaserBurnFXExecutor>();
    burn->fxExecutor = fire;
    // The laser controller joins the parts made above: the line it draws, the two end transforms,
    // the hit handling and the burn effect.
    auto* laser = beam->AddComponent<LaserController>();
    laser->lineRenderer = line;
    laser->startTransform = beam->transform;
    laser->endTransform = end->transform;
    laser->material = SpriteLibrary::Get("fx/mega_laser");
    laser->layerOrder = kBeamOrder;
    laser->extraFireCondition = beam->AddComponent<MegaLaserShootCondition>();
    laser->raycast = true;
    // The mask limits which layers the cast can hit. The settings around it ask for several
    // targets instead of the first one only.
    laser->hitLayerMasks = GameLayers::PlayerBeamMask();
    laser->firstTarget = false;
    laser->multiTarget = true;
    laser->executeDeltaTime = 0;  // every frame it touches
    laser->hitFxExecutor = burn;
    laser->hitColliderExecutor = hits;
    laser->startFireSound = FindSound("megaLaserFire");
    // FindSound above covers only plain sounds, so the looping one needs its own check for a
    // missing AudioManager.
    if (AudioManager* audio = AudioManager::instance)
        laser->loopingSound = audio->FindLoopingSound("laserLoop");
    laser->startLaserWidth = laser->endLaserWidth = kBeamWidth;
    laser->pointCount = 2;
    laser->textureScale = 4;
    laser->canOffset = true;
    laser->offsetSpeed._float = kBeamScroll;
    laser->hasDuration = true;
    // BuildSkills gives the manager the same constant as megaLaserTime. Change the constant, not
    // one of the two fields, or the beam and its manager will disagree on the length.
    laser->duration = kMegaLaserTime;
    p.megaLaserController = laser;
}

// The skill object rides on the tank, but its orbs are spawned under orbParent, so an orb in
// flight does not move along with the tank.
void BuildExplode(Scene& scene, GameObject& tank, PlayerController& p, Transform* orbParent) {
    GameObject* g = Child(scene, "ExplodeSkill", tank.transform, {0, 0.45f, 0});
    auto* spawn = g->AddComponent<Instantiator>();
    // Finds the template only if Register has run, which BuildSkills sees to first.
    spawn->prefab = Templates::Find(kExplodeOrb);
    spawn->owner = &tank;
    spawn->parentTransform = orbParent;
    auto* skill = g->AddComponent<ExplodeSkillController>();
    skill->deltaTime = kExplodeInterval;
    skill->instantiator = spawn;
    skill->fxExecutor = g->AddComponent<PlayerExplode_ShootFX_Executor>();
    GameObject* left = Child(scene, "ExplodeLeft", g->transform, {-0.45f, 0, 0});
    GameObject* right = Child(scene, "ExplodeRight", g->transform, {0.45f, 0, 0});
    skill->leftFX = Effect(*left, EffectTemplates::kMuzzleFlash);
    skill->rightFX = Effect(*right, EffectTemplates::kMuzzleFlash);
    p.explodeSkillController = skill;
}

// Each orb sits 1.05 from the centre of its own pivot, so turning the pivot carries the orb round
// the tank in a circle. The orb itself needs no path code.
void BuildShieldOrbs(Scene& scene, GameObject& tank, PlayerController& p) {
    GameObject* g = Child(scene, "ShieldOrbs", tank.transform, {0, 0.3f, 0});
    auto* skill = g->AddComponent<SkillShieldOrbController>();
    // The controller has three separate fields instead of an array; their addresses are gathered
    // here so that one loop can fill them.
    Ref<ShieldOrbController>* slots[] = {&skill->orb0, &skill->orb1, &skill->orb2};
    Sound* chime = FindSound("shieldOrb");
    for (int i = 0; i < 3; ++i) {
        GameObject* pivot = Child(scene, "OrbPivot", g->transform, {0, 0, 0});
        GameObject* orb = Child(scene, "ShieldOrb", pivot->transform, {kShieldOrbDistance, 0, 0});
        orb->layer = GameLayers::kPlayerWeapon;
        orb->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* collider = orb->AddComponent<CircleCollider2D>();
        collider->isTrigger = true;
        collider->radius = 0.24f;
        auto* c = orb->AddComponent<ShieldOrbController>();
        c->orbRenderer = Picture(*orb, "player/shield_orb", 14);
        GameObject* glow = Child(scene, "Glow", orb->transform, {0, 0, 0});
        c->orbEffectRenderer = Picture(*glow, "fx/orb_glow", 15);
        // Alpha 0 keeps the glow invisible until something raises it. Additive blending then
        // brightens what lies behind instead of covering it.
        c->orbEffectRenderer->color = Color{1, 1, 1, 0};
        c->orbEffectRenderer->material.blend = BlendMode::Additive;
        c->collider = collider;
        c->sound = chime;
        // One spin component is shared: the pivot's TransformController is given it to run, and
        // the orb's controller keeps it too, so both act on the same rotation.
        auto* spin = pivot->AddComponent<RotateByAngleSpeedExecutor>();
        spin->objectTransform = pivot->transform;
        auto* driver = pivot->AddComponent<TransformController>();
        driver->transformExecutor = spin;
        c->rotateExecutor = spin;
        *slots[i] = c;
    }
    p.skillShieldOrbController = skill;
}

void BuildTrack(Scene& scene, GameObject& tank, PlayerController& p) {
    // On the ground, not on the tank: it rides the ground's scrolling.
    Vector3 at = tank.transform->position();
    // The tank's position is read once, here, so the tank should already stand in its place. The
    // null parent keeps the track from following the tank's transform.
    GameObject* track = Child(scene, "TankTrack", nullptr, {at.x, at.y - 0.42f, 0});
    Picture(*track, "player/track", 2);
    auto* c = track->AddComponent<TankTrackController>();
    c->minimal = kTrackTile;
    c->extraX = -0.4f;
    p.tankTrack = c;
}

void BuildRadarSensor(GameObject& tank) {
    tank.AddComponent<RadarGlitchCollider>();
}
}  // namespace

// Must run before either name is looked up. BuildSkills calls it itself, whereas AddPoolInitInfos
// depends on an earlier call.
void Register() {
    Templates::Register(kMegaLaserPart, Part);
    Templates::Register(kExplodeOrb, Orb);
}

// Asks the pool for 4 orbs. If the template is not registered yet, the lookup gives null and
// nothing is queued, without any message.
void AddPoolInitInfos(PoolManager& pool) {
    if (Prefab orb = Templates::Find(kExplodeOrb)) pool.queueInitInfos.push_back({orb, 4});
}

MegaLaserManagerController* BuildSkills(Scene& scene, GameObject& tank, Transform* projectileParent) {
    Register();
    auto* p = tank.GetComponent<PlayerController>();
    GameObject* managerObject = scene.CreateGameObject("MegaLaserManager");
    auto* manager = managerObject->AddComponent<MegaLaserManagerController>();
    manager->megaLaserTime = kMegaLaserTime;
    manager->deltaSpawnTime = kPartSpacing;
    manager->spawnRate = kPartChance;
    manager->megaLaserPartPrefab = Templates::Find(kMegaLaserPart);
    manager->eatSound = FindSound("megaLaserPart");
    manager->chargeSound = FindSound("megaLaserCharge");
    manager->fireExecutor = managerObject->AddComponent<MegaLaserFireFXExecutor>();
    // Without a PlayerController there are no fields to attach the skills to, so the tank is left
    // as it was. The manager has already been made and is still answered.
    if (!p) return manager;
    p->megaLaserManager = manager;
    // Without a gun renderer the beam hangs on the tank itself and follows the body's rotation
    // instead of the gun's.
    Transform* gun = p->gunSpriteRenderer ? p->gunSpriteRenderer->transform : tank.transform;
    BuildMegaBeam(scene, *p, gun);
    BuildExplode(scene, tank, *p, projectileParent);
    BuildShieldOrbs(scene, tank, *p);
    BuildTrack(scene, tank, *p);
    BuildRadarSensor(tank);
    return manager;
}
}  // namespace PlayerSkillTemplates
