// Enemy projectiles: every one inked and bright so it reads on any background, removed when it crosses
// a far border, when it hits the tank or after its life limit.
#include <cmath>

#include "audio/Sound.h"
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
#include "content/EffectTemplates.h"
#include "content/EnemyTemplateKit.h"
#include "content/EnemyTemplates.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyBulletStartExecutions.h"
#include "enemies/EnemyProjectileParts.h"
#include "fx/ParticleFXExecutor.h"
#include "fx/RedSpriteFXExecutor.h"
#include "level/Instantiator.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

using namespace ArtPalette;
using namespace EnemyKit;

namespace EnemyTemplates {
namespace {
// Settings that Bullet() turns into components. Each field has a default, so a template names only
// what differs; designated initializers must keep the order of declaration here.
struct BulletDef {
    const char* sprite = nullptr;
    float radius = 0.12f;
    // Left at 0 by TankShell, whose start execution carries its own speed range instead.
    float speed = 0;
    float gravity = 0;
    float health = 0;  // 0: the tank's ordinary weapons pass through it
    const char* fx = EffectTemplates::kHitSpark;
    // Null gives a bullet that ends without a sound, because FindSound() returns null for a null
    // name.
    const char* sound = nullptr;
    bool killsOutright = false;
    bool groundKills = false;  // landing on the ground kills the tank (big bomb)
};
// Plain pointers to components that Bullet() added to the root, handed back so that a template can
// wire its own behaviour onto them. Nothing here frees them.
struct BulletParts {
    EnemyBulletController* controller = nullptr;
    EnemyBulletReuse* reuse = nullptr;
    DestroyExecutor* die = nullptr;
    DestroySystem* destroySystem = nullptr;
    Rigidbody2D* body = nullptr;
    CircleCollider2D* collider = nullptr;
    Speed* speed = nullptr;
    SpriteRenderer* look = nullptr;
    TriggerSystem* triggers = nullptr;
};

// Builds what all the bullets below share and must run before the rest of a template, which works
// on the returned parts. Every way for a bullet to end leads to one DestroySystem; the ways differ
// only in the executor in front of it, p.die with effect and sound or the bare one for borders.
BulletParts Bullet(GameObject& root, const BulletDef& def) {
    BulletParts p;
    root.tag = "EnemyBullet";
    // Set before Picture(), because Child() copies the parent's layer only once, when the child is
    // made.
    root.layer = kEnemyBulletLayer;
    p.look = Picture(root, "Look", def.sprite, kBulletOrder);
    p.body = root.AddComponent<Rigidbody2D>();
    p.body->SetGravityScale(def.gravity);
    p.collider = root.AddComponent<CircleCollider2D>();
    // A trigger reports overlaps without pushing anything, so a bullet never shoves the tank or
    // bounces off a border.
    p.collider->isTrigger = true;
    p.collider->radius = def.radius;
    p.speed = root.AddComponent<Speed>();
    p.speed->speed = def.speed;

    p.controller = root.AddComponent<EnemyBulletController>();
    p.destroySystem = root.AddComponent<DestroySystem>();
    // Goes together with the EnemyBulletReuse below: a pooled bullet keeps its components between
    // flights, so whatever a flight changes has to be put back before the next one.
    p.destroySystem->poolDestroy = true;
    auto* list = root.AddComponent<EnemyBulletListSystem>();
    list->enemyBulletController = p.controller;
    // The same list system is given to the destroy side here and to the reuse side below, so
    // leaving and rejoining concern one and the same list.
    p.destroySystem->listSystem = list;

    auto* fx = root.AddComponent<ParticleFXExecutor>();
    fx->fxPrefab = Templates::Find(def.fx);
    p.die = root.AddComponent<DestroyExecutor>();
    p.die->destroySystem = p.destroySystem;
    p.die->fxExecutor = fx;
    p.die->sound = FindSound(def.sound);
    // Shares the destroy system but has no effect, sound or extra executor, so a bullet that
    // leaves the field just disappears.
    auto* silent = root.AddComponent<DestroyExecutor>();
    silent->destroySystem = p.destroySystem;
    // By default a normal death, the tank's bomb and an orb hit all run the same executor.
    // DeltaBomb() later replaces the last two, so a template that needs another ending must do so
    // after Bullet() returns.
    p.controller->destroyExecutor = p.die;
    p.controller->useBombExecutor = p.die;
    p.controller->hitOrbExecutor = p.die;

    p.reuse = root.AddComponent<EnemyBulletReuse>();
    p.reuse->listSystem = list;
    p.reuse->destroySystem = p.destroySystem;
    // Only a bullet with health gets the damage chain: a shell with 10 can be worn down and
    // flashes red when hit, while a round bullet with 0 has neither Health nor TakeDamageSystem.
    if (def.health > 0) {
        auto* health = root.AddComponent<Health>();
        health->health = def.health;
        auto* damage = root.AddComponent<TakeDamageSystem>();
        damage->healthComponent = health;
        damage->destroyExecutor = p.die;
        auto* flash = root.AddComponent<RedSpriteFXExecutor>();
        flash->spriteRenderer = p.look;
        flash->hitColor = {1, 0.3f, 0.3f, 1};
        damage->hitExecutor = flash;
        p.controller->takeDamageSystem = damage;
        // Handed to the reuse component so that a bullet damaged or still flashing when it ended
        // does not start its next flight that way.
        p.reuse->healthComponent = health;
        p.reuse->redSpriteFXExecutor = flash;
    } else {
        // Needed because no TakeDamageSystem exists on this branch to receive a hit.
        p.controller->invulnerableFromBullet = true;
    }

    p.triggers = root.AddComponent<TriggerSystem>();
    auto* hit = root.AddComponent<EnemyBulletHitPlayerColliderExecutor>();
    hit->dieImediately = def.killsOutright;
    TriggerCombo tank;
    tank.tags = {"Player"};
    // One contact does two things: this executor deals with the tank, and p.die in the plain list
    // ends the bullet.
    tank.colliderExecutors = {hit};
    tank.executors = {p.die};
    TriggerCombo away;
    // The bottom border is left out here because it has its own combo below, where the outcome
    // depends on groundKills.
    away.names = {"BorderLeft", "BorderRight", "BorderTop"};
    away.executors = {silent};
    TriggerCombo ground;
    ground.names = {"BorderBottom"};
    if (def.groundKills) {
        // With groundKills, touching the bottom border runs the extra hit and then the full ending
        // with effect and sound. A round bullet at the same border takes the other branch and
        // vanishes quietly.
        ground.executors = {root.AddComponent<EnemyBigBombExtraHitGroundExecutor>(), p.die};
    } else {
        ground.executors = {silent};
    }
    // The combos are copied into the list, so they must be complete by now; changing tank, away or
    // ground afterwards would have no effect.
    p.triggers->enter = {tank, away, ground};
    return p;
}

// Launched once along its rotation at its speed (set by the gun).
void LaunchAlongRotation(GameObject& root, BulletParts& p) {
    // Nothing steers the bullet after this launch, so with a gravity of 0 it keeps to a straight
    // line.
    auto* start = root.AddComponent<EnemyRoundBulletStartExecution>();
    start->speedComponent = p.speed;
    start->rigidbody = p.body;
}

// The alternative to ExhaustTrail(): a template here uses at most one of the two. The destroy
// system is passed along so that the trail is tied to the bullet's removal.
void Streak(GameObject& root, BulletParts& p, Vector3 tail, Color head) {
    EffectTemplates::AddStreakTrail(root, *p.destroySystem, tail, head);
}

// Flies along its rotation, set by the gun.
void RoundBullet(GameObject& root) {
    BulletParts p = Bullet(root, {.sprite = "enemies/bullets/round", .radius = 0.12f, .speed = 4.2f});
    LaunchAlongRotation(root, p);
    Streak(root, p, {}, kThreat);
}

// The flak pellet of a delta bomb: thrown up and out, then falling.
void DeltaBurst(GameObject& root) {
    BulletParts p =
        Bullet(root, {.sprite = "enemies/bullets/burst", .radius = 0.1f, .speed = 3.4f, .gravity = 0.3f});
    // Replaces LaunchAlongRotation() because this start execution also takes the collider. The
    // gravity of 0.3 then bends the throw into a fall.
    auto* start = root.AddComponent<EnemyRoundBulletFromDeltaBombStartExecution>();
    start->speedComponent = p.speed;
    start->rigidbody = p.body;
    start->collider = p.collider;
    Streak(root, p, {}, kThreat);
}

// Turns its picture along its velocity every step.
void FaceVelocity(GameObject& root, Rigidbody2D* body) {
    // The getter turns the body's velocity into a rotation and the executor writes it to the root.
    // Here motion decides rotation, the reverse of FlyAlong(), where rotation decides motion.
    auto* getter = root.AddComponent<AsVelocityQuaternionGetter>();
    getter->rb = body;
    auto* turn = root.AddComponent<AbsoluteRotationExecutor>();
    turn->objectTransform = root.transform;
    turn->quaternionGetter = getter;
    root.AddComponent<TransformController>()->transformExecutor = turn;
}

// An artillery shell lobbed at a random speed; it arcs under gravity and can be shot down.
void TankShell(GameObject& root) {
    BulletParts p = Bullet(root, {.sprite = "enemies/bullets/shell",
                                  .radius = 0.13f,
                                  .gravity = 0.35f,
                                  .health = 10,
                                  .fx = EffectTemplates::kExplosionSmall,
                                  .sound = "explosionSmall"});
    // The launch speed lies between 3.4 and 6.2 and does not come from the Speed component, which
    // stays at 0 for this bullet. Changing .speed in the definition would not alter the shot.
    auto* start = root.AddComponent<EnemyTankBulletStartExecution>();
    start->minSpeed = 3.4f;
    start->maxSpeed = 6.2f;
    start->rigidbody = p.body;
    FaceVelocity(root, p.body);
    Streak(root, p, {-0.12f, 0, 0}, kThreat);
}

// Dropped along the bomber's travel, falling in an arc.
void Bomb(GameObject& root) {
    BulletParts p = Bullet(root, {.sprite = "enemies/bullets/bomb",
                                  .radius = 0.14f,
                                  .speed = 1.6f,
                                  .gravity = 0.25f,
                                  .health = 10,
                                  .fx = EffectTemplates::kExplosionSmall,
                                  .sound = "explosionSmall"});
    auto* start = root.AddComponent<EnemyBombStartExecution>();
    start->rigidbody = p.body;
    start->speedComponent = p.speed;
    // Placed 0.2 above the centre, so the puffs come from the upper end of the falling bomb.
    ExhaustTrail(root, *p.destroySystem, {0, 0.2f, 0}, kSteelHighlight, kSteel, 0.16f, 24);
}

// Sinks toward the tank at 45 degrees, flipping its slant when the tank crosses below it.
void HomingBomb(GameObject& root) {
    BulletParts p = Bullet(root, {.sprite = "enemies/bullets/homing_bomb",
                                  .radius = 0.16f,
                                  .speed = 2.2f,
                                  .health = 20,
                                  .fx = EffectTemplates::kExplosionSmall,
                                  .sound = "explosionSmall"});
    // Works in three stages: this getter gives the wanted slant from the bomb and the tank,
    // Steer() turns the root toward it at rate 4, and FlyAlong() moves the body at speed 2.2.
    auto* heading = root.AddComponent<EnemyHomingBombQuaternionGetter>();
    heading->objectTransform = root.transform;
    heading->playerGetter = root.AddComponent<PlayerTransformGetter>();
    TransformController* steering = Steer(root, heading, 4);
    // The heading is the slant of a bomb falling nose down: it moves along its own -y.
    GameObject* nose = Child(root, "Nose");
    // Turning the child by -90 degrees lays its x axis along the bomb's -y. As a child it turns
    // with the bomb: at rotation 0 the flight is straight down, at 45 degrees it slants down to
    // the right.
    nose->transform->localEulerAngles.z = -90;
    FlyAlong(root, p.body, nose->transform, p.speed);
    auto* stop = root.AddComponent<EnemyBulletStopChasingExecutor>();
    // Holds only the steering controller. Flight runs in a separate one, so a bomb that stops
    // chasing keeps moving along its last heading.
    stop->steering = steering;
    p.controller->stopChasingPlayerExecutor = stop;
    Streak(root, p, {}, kThreat);
}

// Climbs straight up to a random height, then turns toward the tank while it is in action.
void Missile(GameObject& root) {
    BulletParts p = Bullet(root, {.sprite = "enemies/bullets/missile",
                                  .radius = 0.12f,
                                  .speed = 3.6f,
                                  .health = 10,
                                  .fx = EffectTemplates::kExplosionSmall,
                                  .sound = "explosionSmall"});
    // Gates the steering through extraCondition below. Until it allows turning, the missile keeps
    // its starting rotation and FlyAlong() carries it upward; the turning height is drawn between
    // 9 and 14.
    auto* condition = root.AddComponent<EnemyMissileRotationConditionSystem>();
    condition->objectTransform = root.transform;
    condition->minHeight = 9;
    condition->maxHeight = 14;
    auto* target = root.AddComponent<ToTargetQuaternionGetter>();
    target->objectTransform = root.transform;
    target->targetTransformGetter = root.AddComponent<PlayerTransformGetter>();
    TransformController* steering = Steer(root, target, 3);
    steering->extraCondition = condition;
    // A null nose means the root's own direction, so this picture needs no turned child like the
    // homing bomb's.
    FlyAlong(root, p.body, nullptr, p.speed);

    auto* upright = root.AddComponent<EnemyMissileStartingRotation>();
    upright->objectTransform = root.transform;
    auto* height = root.AddComponent<EnemyMissileRotationHeightReuseExecutor>();
    height->condition = condition;
    // The reuse component has one slot for an extra executor, so two resets are bundled. Without
    // them a pooled missile would start with the heading and the turning height of its last
    // flight.
    auto* reuse = root.AddComponent<MultiExecutor>();
    reuse->executors = {upright, height};
    p.reuse->extraExecutor = reuse;
    auto* stop = root.AddComponent<EnemyBulletStopChasingExecutor>();
    stop->steering = steering;
    p.controller->stopChasingPlayerExecutor = stop;
    // A thin exhaust rather than the tank's heavy rocket smoke: helicopters fire many of these.
    ExhaustTrail(root, *p.destroySystem, {-0.25f, 0, 0}, kFireHighlight, kSteel, 0.16f, 20);
}

// Falls straight down; left to land it destroys the tank wherever it is.
void BigBomb(GameObject& root) {
    BulletParts p = Bullet(root, {.sprite = "enemies/bullets/big_bomb",
                                  .radius = 0.3f,
                                  .speed = 1.8f,
                                  .health = 60,
                                  .fx = EffectTemplates::kExplosionMedium,
                                  .sound = "explosionMedium",
                                  .killsOutright = true,
                                  .groundKills = true});
    // The downward direction comes from the rotation given at spawn, not from gravity, which stays
    // 0 here.
    LaunchAlongRotation(root, p);
    ExhaustTrail(root, *p.destroySystem, {0, 0.4f, 0}, kSteelHighlight, kSteel, 0.3f, 22);
}

// Falls slowly; its fuse bursts it into four flak pellets. The tank's bomb clears it without a burst.
void DeltaBomb(GameObject& root) {
    BulletParts p = Bullet(root, {.sprite = "enemies/bullets/delta_bomb",
                                  .radius = 0.17f,
                                  .speed = 2.4f,
                                  .health = 10,
                                  .fx = EffectTemplates::kHitBurst,
                                  .sound = "explosionSmall"});
    LaunchAlongRotation(root, p);
    // The pellets are made at a child of the bomb, with the bomb itself as their owner.
    Instantiator* maker = BulletMaker(*Child(root, "Burst"), kDeltaBurst, &root);
    auto* burst = root.AddComponent<EnemyDeltaBombExtraDieExecutor>();
    burst->instantiator = maker;
    // Attached to p.die, so each ending that runs it bursts the bomb: shot down, touching the tank
    // or a spent fuse. The quiet border ending has no extra executor and makes no pellets.
    p.die->extraExecutor = burst;
    // A second ending with the same effect but without the burst or the sound. It replaces the two
    // defaults from Bullet(), which would otherwise run p.die and release the pellets.
    auto* cleared = root.AddComponent<DestroyExecutor>();
    cleared->destroySystem = p.destroySystem;
    cleared->fxExecutor = p.die->fxExecutor;
    p.controller->useBombExecutor = cleared;
    p.controller->hitOrbExecutor = cleared;
    auto* fuse = root.AddComponent<EnemyBulletFuse>();
    // The fuse works through the controller, whose destroyExecutor is still the bursting p.die.
    fuse->bullet = p.controller;
    fuse->fuseTime = 1.5f;
    // Registered for reuse so that a pooled bomb gets a fresh fuse instead of a spent one.
    p.reuse->customReuseScripts.push_back(fuse);
    Streak(root, p, {0, 0.12f, 0}, kThreat);
}

// A ball of lightning falling from the satellite that fired it, tied to it by a flickering bolt.
void SatelliteLightning(GameObject& root) {
    BulletParts p = Bullet(root, {.sprite = "enemies/bullets/lightning",
                                  .radius = 0.16f,
                                  .speed = 5,
                                  .fx = EffectTemplates::kEnergyHit,
                                  .sound = "lightning"});
    // Falls straight down; its one start execution ties it to the satellite.
    auto* fall = root.AddComponent<VelocityExecutor2>();
    fall->_rigidbody = p.body;
    fall->speed.SetValue(p.speed->speed);
    // A fixed direction, so the rotation given at spawn does not affect the fall, unlike in
    // LaunchAlongRotation().
    fall->direction.SetValue({0, -1});
    root.AddComponent<TransformController>()->transformExecutor = fall;
    // One getter shared by the start execution and the tether, so both refer to the same
    // satellite. Giving each its own would break the tie between them.
    auto* satellite = root.AddComponent<BaseTransformGetter>();
    auto* link = root.AddComponent<EnemySatelliteLightningBulletStartExecution>();
    link->transformGetter = satellite;
    auto* line = Child(root, "Bolt")->AddComponent<LineRenderer>();
    line->startWidth = 0.12f;
    line->endWidth = 0.08f;
    line->material.blend = BlendMode::Additive;
    line->colorGradient.SetKeys({{kThreat, 0}, {kThreatHighlight, 1}}, {{0.9f, 0}, {1, 1}});
    // One step behind the ball, so the end of the bolt is covered by the picture.
    line->sortingOrder = kBulletOrder - 1;
    auto* tether = root.AddComponent<EnemyLightningTether>();
    tether->satelliteGetter = satellite;
    tether->line = line;
}
}  // namespace

// Ties each name to its build function. Guns and BulletMaker() refer to bullets by these names
// through Templates::Find(), so a new bullet needs a line here before it can be fired.
void RegisterProjectileTemplates() {
    Templates::Register(kRoundBullet, RoundBullet);
    Templates::Register(kDeltaBurst, DeltaBurst);
    Templates::Register(kTankShell, TankShell);
    Templates::Register(kBomb, Bomb);
    Templates::Register(kHomingBomb, HomingBomb);
    Templates::Register(kMissile, Missile);
    Templates::Register(kBigBomb, BigBomb);
    Templates::Register(kDeltaBomb, DeltaBomb);
    Templates::Register(kSatelliteLightning, SatelliteLightning);
}
}  // namespace EnemyTemplates
