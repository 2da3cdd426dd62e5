/*
 * Supplies the building blocks from which enemies and their bullets are assembled. The helpers run
 * while a template is being built: they add components and join them by pointer, and those
 * components do the work later. For an enemy, NormalEnemy() comes first, since RamsTank() extends
 * the trigger list that it sets. Movement is split in two, with Steer() turning an object and
 * FlyAlong() driving its body in the direction it faces. Gun() builds a firing chain on a child
 * object and gets its bullets through BulletMaker().
 */
#include "content/EnemyTemplateKit.h"

#include <utility>

#include "audio/AudioManager.h"
#include "components/BaseDirectionGetter.h"
#include "components/BaseExecutor.h"
#include "components/BaseQuaternionGetter.h"
#include "components/DestroyExecutor.h"
#include "components/DestroySystem.h"
#include "components/TakeDamageSystem.h"
#include "components/TransformController.h"
#include "components/TransformExecutors.h"
#include "components/TriggerSystem.h"
#include "components/ValueComponents.h"
#include "content/ArtPalette.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyController.h"
#include "enemies/NormalEnemyParts.h"
#include "fx/ParticleFXExecutor.h"
#include "fx/ParticleLifetime.h"
#include "fx/RedSpriteFXExecutor.h"
#include "fx/TrailFXController.h"
#include "level/InstantiateTypes.h"
#include "level/Instantiator.h"
#include "level/SpawnerController.h"
#include "level/WaveInstantiator.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "player/MegaLaserManagerController.h"

namespace EnemyKit {

// Enemies and their bullets ignore themselves and each other. Without this a bullet would overlap
// the enemy whose muzzle it leaves, and crowded enemies would keep setting off each other's
// triggers.
void SetUpLayers() {
    Layers::SetLayerName(kEnemyLayer, "Enemy");
    Layers::SetLayerName(kEnemyBulletLayer, "EnemyBullet");
    Layers::IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);
    Layers::IgnoreLayerCollision(kEnemyBulletLayer, kEnemyBulletLayer);
    Layers::IgnoreLayerCollision(kEnemyLayer, kEnemyBulletLayer);
}

// The position is relative to the parent. The layer is copied once, so the parent's layer must be
// set before its children are made.
GameObject* Child(GameObject& parent, const char* name, Vector3 local) {
    GameObject* g = parent.scene()->CreateGameObject(name, parent.transform);
    g->transform->localPosition = local;
    g->layer = parent.layer;
    return g;
}

SpriteRenderer* Picture(GameObject& parent, const char* name, const char* sprite, int order, Vector3 local) {
    auto* sr = Child(parent, name, local)->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->sortingOrder = order;
    return sr;
}

// Returns null when there is no audio manager yet or no name. Callers store the result while
// building, so a sound that is missing then stays missing on that object.
Sound* FindSound(const char* name) {
    AudioManager* audio = AudioManager::instance;
    return audio && name ? audio->FindSound(name) : nullptr;
}

// Each key is a pair of time and value. The clip's length is the time of the last key, so keys
// must be in rising order: {0, 1}, {0.5, 2}, {1, 1} gives a length of 1, and equal first and last
// values loop without a jump.
void Loop(Animator& animator, const char* clip, const char* path, int property,
          std::initializer_list<Vector2> keys) {
    AnimationClip c;
    c.name = clip;
    c.loop = true;
    AnimationCurveBinding b;
    b.path = path;
    // A plain cast without a check, so callers must pass a value of that enum.
    b.property = AnimatedProperty(property);
    for (Vector2 k : keys) {
        b.curve.AddKey(k.x, k.y);
        c.length = k.x;
    }
    c.curves.push_back(std::move(b));
    animator.AddClip(std::move(c));
}

void FacingFlags(Animator& animator) {
    animator.AddBool("left");
    animator.AddBool("right");
}

void Spin(GameObject& part, float degreesPerStep) {
    auto* spin = part.AddComponent<RotateByAngleSpeedExecutor>();
    spin->objectTransform = part.transform;
    spin->speed = degreesPerStep;
    // Parts built from the same template would otherwise all turn in step.
    spin->randomStartRotation = true;
    part.AddComponent<TransformController>()->transformExecutor = spin;
}

// The time covers the whole strip, not one frame. The animator goes on the renderer's own object,
// because the frames are meant for that sprite.
Animator* Flipbook(SpriteRenderer& renderer, std::initializer_list<const char*> frames, float seconds) {
    auto* animator = renderer.gameObject->AddComponent<Animator>();
    AnimationClip c;
    c.name = "run";
    c.length = seconds;
    for (const char* f : frames) c.frames.push_back(SpriteLibrary::Get(f));
    animator->AddClip(std::move(c));
    return animator;
}

// Builds the common body of an enemy around a controller that the caller has already added. Three
// endings share one DestroySystem: die is a kill with all its rewards, crash only explodes, and
// outZone removes without a trace. The returned parts let a template add to the wiring.
EnemyParts NormalEnemy(GameObject& root, NormalEnemyController& controller, SpriteRenderer* look,
                       const EnemyDef& def) {
    EnemyParts p;
    p.controller = &controller;
    root.tag = "Enemy";
    root.layer = kEnemyLayer;
    p.body = root.AddComponent<Rigidbody2D>();
    // Kinematic, so gravity and collisions do not move the enemy; its own movement components do.
    p.body->SetBodyType(RigidbodyType2D::Kinematic);
    p.collider = root.AddComponent<BoxCollider2D>();
    p.collider->isTrigger = true;
    p.collider->size = def.collider;
    p.collider->offset = def.colliderOffset;

    p.health = root.AddComponent<Health>();
    p.health->health = def.health;
    auto* score = root.AddComponent<Score>();
    score->score = def.score;

    p.destroySystem = root.AddComponent<DestroySystem>();
    p.destroySystem->poolDestroy = true;
    auto* list = root.AddComponent<NormalEnemyListSystem>();
    list->normalEnemyController = &controller;
    p.destroySystem->listSystem = list;

    auto* fx = root.AddComponent<ParticleFXExecutor>();
    fx->fxPrefab = Templates::Find(def.explosion);
    auto* floating = root.AddComponent<FloatingScoreExecutor>();
    floating->scoreComponent = score;
    p.die = root.AddComponent<DestroyExecutor>();
    p.die->destroySystem = p.destroySystem;
    p.die->fxExecutor = fx;
    p.die->floatingScoreTextExecutor = floating;
    p.die->killExecutor = root.AddComponent<EnemyKilledExecutor>();
    // A kill may drop a mega-laser part.
    p.die->extraExecutor = root.AddComponent<TrySpawnMegaLaserPartExecutor>();
    p.die->sound = FindSound(def.deathSound);
    // Has the explosion and sound of a kill but no score, kill count or drop, so ramming the tank
    // earns the player nothing.
    p.crash = root.AddComponent<DestroyExecutor>();
    p.crash->destroySystem = p.destroySystem;
    p.crash->fxExecutor = fx;
    p.crash->sound = p.die->sound;
    p.outZone = root.AddComponent<DestroyExecutor>();
    p.outZone->destroySystem = p.destroySystem;

    p.damage = root.AddComponent<TakeDamageSystem>();
    p.damage->healthComponent = p.health;
    p.damage->destroyExecutor = p.die;
    // The picture may be null, for example when an enemy has no single sprite to tint. It then
    // takes damage without a flash.
    if (look) {
        p.flash = root.AddComponent<RedSpriteFXExecutor>();
        p.flash->spriteRenderer = look;
        p.flash->hitColor = {1, 0.35f, 0.3f, 1};
        p.damage->hitExecutor = p.flash;
    }

    controller.isGround = def.groundUnit;
    controller.x = def.x;
    controller.removalMargin = def.removalMargin;
    controller.listSystem = list;
    controller.takeDamageSystem = p.damage;
    controller.score = score;
    controller.outZoneDestroy = p.outZone;
    // The tank's bomb destroys every enemy on screen, with its score.
    controller.useBombExecutor = p.die;

    p.reuse = root.AddComponent<NormalEnemyReuse>();
    p.reuse->enemyController = &controller;
    // Lets a pooled enemy come back with its health restored rather than with what was left.
    p.reuse->healthComponent = p.health;
    p.reuse->destroySystem = p.destroySystem;

    // On screen from the first contact with the visible area; gone once it has fully left it.
    p.triggers = root.AddComponent<TriggerSystem>();
    auto* entered = root.AddComponent<NormalEnemyEnteredBorderScreen>();
    entered->normalEnemyController = &controller;
    auto* exited = root.AddComponent<NormalEnemyExitedBorderScreen>();
    exited->normalEnemyController = &controller;
    auto* near = root.AddComponent<NormalEnemyHitNearColliderStopShooting>();
    near->normalEnemyController = &controller;
    TriggerCombo screenIn;
    screenIn.names = {"BorderScreen"};
    screenIn.executors = {entered};
    TriggerCombo nearBorder;
    nearBorder.names = {"BorderLeftNear", "BorderRightNear"};
    nearBorder.colliderExecutors = {near};
    // Replaces the whole list, so anything a template adds has to be pushed on after this function
    // returns.
    p.triggers->enter = {screenIn, nearBorder};
    TriggerCombo screenOut;
    screenOut.names = {"BorderScreen"};
    screenOut.executors = {exited};
    p.triggers->exit = {screenOut};
    return p;
}

// Appends to the enter list, keeping the screen and near-border combos. With crashes false the
// tank is still hit, but the enemy survives the contact.
void RamsTank(EnemyParts& parts, bool killsOutright, bool crashes) {
    GameObject& root = *parts.controller->gameObject;
    auto* hit = root.AddComponent<EnemyBulletHitPlayerColliderExecutor>();
    hit->dieImediately = killsOutright;
    TriggerCombo tank;
    tank.tags = {"Player"};
    tank.colliderExecutors = {hit};
    if (crashes) tank.executors = {parts.crash};
    parts.triggers->enter.push_back(std::move(tank));
}

// Adds a Speed component of its own for the turn rate, and FlyAlong() adds a second
// TransformController. A homing bomb thus has two of each, with speeds 2.2 and 4, so keep the
// pointers instead of looking these up by type. The controller is returned so that callers can
// gate or stop the turning.
TransformController* Steer(GameObject& root, BaseQuaternionGetter* heading, float turnRate) {
    auto* turn = root.AddComponent<RotateTowardExecutor>();
    turn->objectTransform = root.transform;
    auto* rate = root.AddComponent<Speed>();
    rate->speed = turnRate;
    turn->speedComponent = rate;
    turn->quaternionGetter = heading;
    auto* steering = root.AddComponent<TransformController>();
    steering->transformExecutor = turn;
    return steering;
}

void FlyAlong(GameObject& root, Rigidbody2D* body, Transform* nose, Speed* speed) {
    auto* along = root.AddComponent<AsTransformDirectionGetter>();
    along->_transform = nose ? nose : root.transform;
    auto* move = root.AddComponent<VelocityExecutor>();
    move->_rigidbody = body;
    move->speedComponent = speed;
    move->directionGetter = along;
    root.AddComponent<TransformController>()->transformExecutor = move;
}

Instantiator* BulletMaker(GameObject& at, const char* prefab, GameObject* owner) {
    auto* maker = at.AddComponent<Instantiator>();
    maker->prefab = Templates::Find(prefab);
    maker->owner = owner;
    // The parent comes from the getter rather than from the muzzle. Bullets placed under the
    // muzzle would be dragged along by the enemy's movement.
    maker->getByAGetter = true;
    maker->parentTransformGetter = at.AddComponent<EnemyBulletParentGetter>();
    return maker;
}

// Builds a chain on a child object: the spawner times the shots, the wave repeats the volley, the
// pattern fans out the rays and the instantiator makes each bullet. Each link points only to the
// next, so it is wired from the last to the first.
SpawnerController* Gun(GameObject& root, const char* name, const GunDef& def) {
    GameObject* muzzle = Child(root, name, def.muzzle);
    Instantiator* instantiator = BulletMaker(*muzzle, def.bullet, &root);

    auto* pattern = muzzle->AddComponent<InstantiateTypeMultirays>();
    pattern->instantiator = instantiator;
    pattern->rays = def.rays;
    pattern->angleBetweenRays = def.spread;
    // An aimed gun turns its muzzle to the tank before shooting, within aimSpread, and the rays
    // follow it. A fixed gun ignores the muzzle's rotation and starts from fixedAngle.
    if (def.aimAtTank) {
        auto* aim = muzzle->AddComponent<RotateToPlayerExecutor>();
        aim->maxRandomAngle = def.aimSpread;
        pattern->preShootExecute = aim;
    } else {
        pattern->dontFollowSpawnRotation = true;
        pattern->initAngle = def.fixedAngle;
    }

    auto* volleys = muzzle->AddComponent<WaveInstantiator>();
    volleys->instantiateType = pattern;
    volleys->many = def.volleys > 1;
    volleys->quantity = def.volleys;
    volleys->shiftTime = def.shift;
    volleys->sound = FindSound(def.sound);

    auto* spawner = muzzle->AddComponent<SpawnerController>();
    spawner->waveInstantiator = volleys;
    spawner->spawningRate = def.rate;
    spawner->randomInterval = def.jitter;
    return spawner;
}

// Works because Gun() puts the spawner on the muzzle child, not on the enemy's root.
GameObject* MuzzleOf(SpawnerController& gun) {
    return gun.gameObject;
}

ParticleSystem* ExhaustTrail(GameObject& parent, DestroySystem& destroySystem, Vector3 local, Color from,
                             Color to, float size, float rate) {
    GameObject* g = Child(parent, "Exhaust", local);
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->sprite = SpriteLibrary::Get("fx/softpuff");
    ps->sortingOrder = kGroundOrder - 2;
    // Puffs stay where they were emitted and so form a trail; in local space they would travel
    // with the parent.
    ps->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->main.duration = 0.3f;
    ps->main.startLifetime = {0.35f, 0.6f};
    ps->main.startSpeed = {0.1f, 0.5f};
    // A size of 0.16 gives puffs from 0.112 to 0.16, and the growth curve below takes the largest
    // to 0.288.
    ps->main.startSize = {size * 0.7f, size};
    ps->main.startRotation = {0, 360};
    ps->main.startColor = {from, from};
    // At a rate of 24 and a lifetime of at most 0.6 about 15 puffs are alive at once. The cap
    // would start to cut emission at rates above 80.
    ps->main.maxParticles = 48;
    ps->emission.rateOverTime = rate;
    ps->shape.shapeType = ParticleSystem::ShapeType::Circle;
    ps->shape.radius = 0.05f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{from, 0}, {to, 1}}, {{0.8f, 0}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 1.8f);
    auto* trail = g->AddComponent<TrailFXController>();
    trail->particles = {ps};
    // Worked out from the particle settings, so it must come after them.
    trail->time = ParticleLifetime(trail->particles);
    // The destroy system holds a single trail controller, so a second call for the same object
    // would replace the first.
    destroySystem.trailFXController = trail;
    destroySystem.switchToTrailRenderer = false;
    return ps;
}

}  // namespace EnemyKit
