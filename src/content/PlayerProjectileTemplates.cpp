/*
 * Assembles four projectile prefabs by adding components to a bare root object and pointing them
 * at one another. A builder starts with Projectile, which returns the shared parts in a Body;
 * ImpactDeath and StraightShot then wire their own components to those same parts, so both ways of
 * dying end in one DestroySystem. Contacts go through the trigger system's enter list, where each
 * combo pairs a name or tag with the executors to run. RegisterProjectiles ties the builders to
 * their template names, and AddPoolInitInfos looks those names up, so it has to come after.
 */
#include "content/PlayerTemplates.h"

#include <string>

#include "audio/AudioManager.h"
#include "components/BaseDirectionGetter.h"
#include "components/DestroyExecutor.h"
#include "components/DestroySystem.h"
#include "components/TransformExecutors.h"
#include "components/TriggerSystem.h"
#include "content/ArtPalette.h"
#include "content/EffectTemplates.h"
#include "content/GameLayers.h"
#include "content/TankValues.h"
#include "fx/ParticleFXExecutor.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerWeapons.h"
#include "pool/PoolManager.h"

namespace PlayerTemplates {
namespace {
// The screen's far borders: a projectile reaching one has left the screen.
const std::vector<std::string> kFarBorders = {"BorderTop", "BorderLeft", "BorderRight"};

// Plain pointers to components that already sit on the root. Helpers take it so that they link to
// the existing instances instead of adding a second rigidbody or destroy system.
struct Body {
    Rigidbody2D* rigidbody;
    DestroySystem* destroySystem;
    TriggerSystem* triggers;
    DestroyExecutor* quietDestroy;  // back to the pool without an effect (off screen)
};

// The parts every player projectile shares: a kinematic body on the weapon layer, its picture, a
// pooled destroy system, a trigger system whose first combo returns it when it leaves the screen.
Body Projectile(GameObject& root, const char* sprite, int order) {
    root.layer = GameLayers::kPlayerWeapon;
    // Value-initialised, so a pointer stays null until its component has been added below.
    Body b{};
    b.rigidbody = root.AddComponent<Rigidbody2D>();
    b.rigidbody->SetBodyType(RigidbodyType2D::Kinematic);
    auto* picture = root.AddComponent<SpriteRenderer>();
    picture->SetSprite(sprite);
    picture->sortingOrder = order;
    b.destroySystem = root.AddComponent<DestroySystem>();
    b.destroySystem->poolDestroy = true;
    // This executor gets no fxExecutor, which is what makes it quiet; ImpactDeath adds a second
    // DestroyExecutor that does have one.
    b.quietDestroy = root.AddComponent<DestroyExecutor>();
    b.quietDestroy->destroySystem = b.destroySystem;
    b.triggers = root.AddComponent<TriggerSystem>();
    // Borders are matched by object name, whereas the combos made by Combo are matched by tag. The
    // list has no bottom border, so this combo does not cover one.
    TriggerCombo away;
    away.names = kFarBorders;
    away.executors = {b.quietDestroy};
    b.triggers->enter.push_back(away);
    return b;
}

// The death on impact: an effect at the projectile, then back to the pool.
DestroyExecutor* ImpactDeath(GameObject& root, const Body& b, const char* fx) {
    // Adds a new effect and a new executor on every call but reuses the DestroySystem from the
    // Body, so an impact follows the same pooled path as leaving the screen. The effect prefab is
    // looked up here, so its template must be registered before a projectile is built.
    auto* effect = root.AddComponent<ParticleFXExecutor>();
    effect->fxPrefab = Templates::Find(fx);
    auto* death = root.AddComponent<DestroyExecutor>();
    death->destroySystem = b.destroySystem;
    death->fxExecutor = effect;
    return death;
}

// Builds a combo for a single tag and leaves its name list empty. The two lists are taken by value
// and moved in, so callers can pass braces; an empty list means that kind of executor has nothing
// to run, as in Combo("EnemyBullet", {}, {hitBullet}).
TriggerCombo Combo(const char* tag, std::vector<Ref<BaseExecutor>> executors,
                   std::vector<Ref<BaseColliderExecutor>> colliderExecutors) {
    TriggerCombo c;
    c.tags = {tag};
    c.executors = std::move(executors);
    c.colliderExecutors = std::move(colliderExecutors);
    return c;
}

// Gives null when there is no audio manager, so templates can still be built without sound. The
// lookup happens once, at build time: a manager created later does not fill in the sound.
Sound* FindSound(const char* name) {
    AudioManager* audio = AudioManager::instance;
    return audio ? audio->FindSound(name) : nullptr;
}

// The pooled reuse and the straight launch along the shot's rotation at `speedValue`, shared by the
// gun's bullets and the extra missiles.
void StraightShot(GameObject& root, const Body& b, float speedValue) {
    // Both destroy fields get the same system, since these shots have just one way back to the
    // pool.
    auto* reuse = root.AddComponent<PlayerBulletReuse>();
    reuse->destroySystem = b.destroySystem;
    reuse->defaultDestroySystem = b.destroySystem;
    auto* speed = root.AddComponent<Speed>();
    speed->speed = speedValue;
    auto* launch = root.AddComponent<StraightBulletExecutor>();
    launch->speedComponent = speed;
    // The launch needs both: the transform carries the shot's rotation, the body is what gets
    // moved.
    launch->_rigidbody = b.rigidbody;
    launch->_transform = root.transform;
    auto* mover = root.AddComponent<TransformController>();
    mover->transformExecutor = launch;
    // The controller must not activate itself at start. It is handed to the reuse script on the
    // next line, which ties the launch to the pooled life of the shot, not to its first creation.
    mover->activateWhenStart = false;
    reuse->transformController = mover;
}

// The small round shot. The trigger order matters little to a reader, but the division of work
// does: against an enemy the combo itself runs the death, while against an enemy bullet it runs
// just the hit executor.
void Bullet(GameObject& root) {
    Body b = Projectile(root, "player/bullet", 8);
    auto* collider = root.AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = 0.13f;
    StraightShot(root, b, TankValues::kBulletSpeed);
    DestroyExecutor* death = ImpactDeath(root, b, EffectTemplates::kHitSpark);
    auto* hitEnemy = root.AddComponent<PlayerBulletHitEnemyColliderExecutor>();
    auto* hitBullet = root.AddComponent<PlayerBulletHitEnemyBulletExecutor>();
    // The hit executor holds the death because the EnemyBullet combo lists no plain executors;
    // without this link a clash with an enemy bullet would have no way to end the shot.
    hitBullet->explodeDieExecutor = death;
    b.triggers->enter.push_back(Combo("Enemy", {death}, {hitEnemy}));
    b.triggers->enter.push_back(Combo("EnemyBullet", {}, {hitBullet}));
    // The trail starts 0.12 towards negative x, just inside the 0.13 collider radius, so it
    // emerges from the tail of the picture.
    EffectTemplates::AddStreakTrail(root, *b.destroySystem, {-0.12f, 0, 0}, ArtPalette::kFire);
}

// A homing missile: it turns towards the nearest flying enemy (never back downwards) and flies on
// along its heading.
void Missile(GameObject& root) {
    Body b = Projectile(root, "player/missile", 8);
    auto* reuse = root.AddComponent<PlayerMissileReuse>();
    reuse->destroySystem = b.destroySystem;
    reuse->defaultDestroySystem = b.destroySystem;
    auto* collider = root.AddComponent<BoxCollider2D>();
    collider->isTrigger = true;
    collider->size = {0.5f, 0.2f};

    // Steering is a chain: the target getter picks a transform, aim turns it into a rotation, and
    // the turn executor rotates the root towards that rotation. Each link holds a pointer to the
    // one before it.
    auto* target = root.AddComponent<NearestEnemyButTankTransformGetter>();
    target->objectTransform = root.transform;
    auto* aim = root.AddComponent<ToTargetQuaternionGetter>();
    aim->objectTransform = root.transform;
    aim->targetTransformGetter = target;
    auto* mayTurn = root.AddComponent<PlayerMissileRotatingConditionSystem>();
    // The condition reads the same aim as the turn executor, so the rotation it judges is the one
    // that would be applied.
    mayTurn->quaternionGetter = aim;
    // The root carries two Speed components, one for turning and one for flying. They are told
    // apart only by these pointers, so a lookup by type would be ambiguous.
    auto* turnSpeed = root.AddComponent<Speed>();
    turnSpeed->speed = TankValues::kMissileTurn;
    auto* turn = root.AddComponent<RotateTowardExecutor>();
    turn->objectTransform = root.transform;
    turn->speedComponent = turnSpeed;
    turn->quaternionGetter = aim;
    auto* rotation = root.AddComponent<TransformController>();
    rotation->transformExecutor = turn;
    // The condition gates the turning alone. The movement controller below has none, so a missile
    // that may not turn keeps flying on its present heading.
    rotation->extraCondition = mayTurn;
    rotation->activateWhenStart = false;

    // The direction is taken from the root's own transform, the one the turn executor rotates.
    // That is how steering bends the path without the two controllers knowing of each other.
    auto* heading = root.AddComponent<AsTransformDirectionGetter>();
    heading->_transform = root.transform;
    auto* flySpeed = root.AddComponent<Speed>();
    flySpeed->speed = TankValues::kMissileSpeed;
    auto* fly = root.AddComponent<VelocityExecutor>();
    fly->_rigidbody = b.rigidbody;
    fly->speedComponent = flySpeed;
    fly->directionGetter = heading;
    auto* movement = root.AddComponent<TransformController>();
    movement->transformExecutor = fly;
    movement->activateWhenStart = false;

    // Both controllers have activateWhenStart off, so the reuse script is given them, along with
    // the aim, to handle at every launch. A controller left out here would have nothing in this
    // builder to set it going.
    reuse->rotationController = rotation;
    reuse->movementController = movement;
    reuse->toTargetQuaternionGetter = aim;

    DestroyExecutor* death = ImpactDeath(root, b, EffectTemplates::kExplosionSmall);
    auto* hitEnemy = root.AddComponent<PlayerMissileHitEnemyColliderExecutor>();
    auto* hitBullet = root.AddComponent<PlayerMissileHitEnemyBulletExecutor>();
    hitBullet->explodeDieExecutor = death;
    b.triggers->enter.push_back(Combo("Enemy", {death}, {hitEnemy}));
    b.triggers->enter.push_back(Combo("EnemyBullet", {}, {hitBullet}));
    // A thinner trail than the enemies' rockets: two leave the tank at every volley.
    GameObject* smoke = EffectTemplates::AddSmokeTrail(root, *b.destroySystem, {-0.28f, 0, 0});
    // If the trail object has no particle system the tuning is skipped and the trail keeps its
    // defaults.
    if (auto* puffs = smoke->GetComponent<ParticleSystem>()) {
        puffs->emission.rateOverTime = 24;
        puffs->main.startSize = {0.16f, 0.24f};
    }
}

// A straight rocket. Enemy bullets it hits explode, and it flies on.
void ExtraMissile(GameObject& root) {
    Body b = Projectile(root, "player/extra_missile", 8);
    auto* collider = root.AddComponent<BoxCollider2D>();
    collider->isTrigger = true;
    collider->size = {0.6f, 0.22f};
    StraightShot(root, b, TankValues::kExtraMissileSpeed);
    DestroyExecutor* death = ImpactDeath(root, b, EffectTemplates::kExplosionSmall);
    // A second effect, apart from the one inside the death. The bullet hit gets this burst and not
    // the death, which is what lets the rocket fly on; passing it the death would tie the rocket's
    // end to that hit.
    auto* burst = root.AddComponent<ParticleFXExecutor>();
    burst->fxPrefab = Templates::Find(EffectTemplates::kHitBurst);
    auto* hitEnemy = root.AddComponent<PlayerExtraMissileHitEnemyColliderExecutor>();
    auto* hitBullet = root.AddComponent<PlayerExtraMissileHitEnemyBulletColliderExecutor>();
    hitBullet->explodeFXExecutor = burst;
    b.triggers->enter.push_back(Combo("Enemy", {death}, {hitEnemy}));
    b.triggers->enter.push_back(Combo("EnemyBullet", {}, {hitBullet}));
    // A fire streak rather than smoke: three of them leave the tank together.
    EffectTemplates::AddStreakTrail(root, *b.destroySystem, {-0.32f, 0, 0}, ArtPalette::kFireShade);
}

// A lightning bolt: strikes its target, jumps to a different one while strikes are left, and flies
// straight on once nothing different is left to strike.
void Lightning(GameObject& root) {
    // Order 9 puts the bolt one step above the other projectiles, which use 8.
    Body b = Projectile(root, "player/lightning", 9);
    root.GetComponent<SpriteRenderer>()->material.blend = BlendMode::Additive;
    auto* reuse = root.AddComponent<PlayerLightningReuse>();
    reuse->defaultDestroySystem = b.destroySystem;
    auto* collider = root.AddComponent<BoxCollider2D>();
    collider->isTrigger = true;
    collider->size = {0.7f, 0.3f};

    // Health serves here as the count of strikes left, not as hit points. The start script and the
    // damage system share this one component, so the number set at launch is the number that
    // strikes use up.
    auto* strikes = root.AddComponent<Health>();
    auto* start = root.AddComponent<PlayerLightningStartExecution>();
    start->lightningJumpComponent = strikes;
    DestroyExecutor* death = ImpactDeath(root, b, EffectTemplates::kEnergyHit);
    auto* counter = root.AddComponent<TakeDamageSystem>();
    counter->healthComponent = strikes;
    // The bolt's impact death hangs on the counter, so it comes when the strikes run out and not
    // at the first contact.
    counter->destroyExecutor = death;

    auto* target = root.AddComponent<PlayerLightningEnemyTransformGetter>();
    target->objectTransform = root.transform;
    auto* aim = root.AddComponent<PlayerLightningToTargetQuaternionGetter>();
    aim->objectTransform = root.transform;
    aim->targetTransformGetter = target;
    // The reuse script gets the very getter and aim that steer the bolt, so a bolt from the pool
    // need not carry over its last target.
    reuse->transformGetter = target;
    reuse->lightningQuaternionGetter = aim;
    auto* turnSpeed = root.AddComponent<Speed>();
    turnSpeed->speed = TankValues::kLightningTurn;
    auto* turn = root.AddComponent<RotateTowardExecutor>();
    turn->objectTransform = root.transform;
    turn->speedComponent = turnSpeed;
    turn->quaternionGetter = aim;
    // Unlike the missile's, this controller and the flying one below keep the default
    // activateWhenStart and are not handed to the reuse script.
    root.AddComponent<TransformController>()->transformExecutor = turn;

    auto* heading = root.AddComponent<AsTransformDirectionGetter>();
    heading->_transform = root.transform;
    auto* flySpeed = root.AddComponent<Speed>();
    flySpeed->speed = TankValues::kLightningSpeed;
    auto* fly = root.AddComponent<VelocityExecutor>();
    fly->_rigidbody = b.rigidbody;
    fly->speedComponent = flySpeed;
    fly->directionGetter = heading;
    root.AddComponent<TransformController>()->transformExecutor = fly;

    // Takes a position, so a strike can show its effect at the point of contact while the bolt
    // lives on. The death uses the same prefab through its own executor.
    auto* strikeFx = root.AddComponent<ParticleFXPositionExecutor>();
    strikeFx->fxPrefab = Templates::Find(EffectTemplates::kEnergyHit);
    auto* strike = root.AddComponent<PlayerLightningHitEnemyColliderExecutor>();
    strike->quaternionGetter = aim;
    strike->fxPositionExecutor = strikeFx;
    strike->takeDamageSystem = counter;
    strike->collider = collider;
    strike->hitSound = FindSound("lightning");
    // The plain executor list is empty on purpose: a death here would end the bolt at its first
    // enemy and leave no jumps. Enemy bullets have no combo, so the bolt passes them.
    b.triggers->enter.push_back(Combo("Enemy", {}, {strike}));
    EffectTemplates::AddStreakTrail(root, *b.destroySystem, {-0.2f, 0, 0}, ArtPalette::kEnergy);
}
}  // namespace

// Stores the builder functions under the names from the header; the pool and the weapons find the
// prefabs by those names.
void RegisterProjectiles() {
    Templates::Register(kBullet, Bullet);
    Templates::Register(kMissile, Missile);
    Templates::Register(kExtraMissile, ExtraMissile);
    Templates::Register(kLightning, Lightning);
}

void AddPoolInitInfos(PoolManager& pool) {
    struct Entry {
        const char* name;
        // Copies made in advance. For bullets, 5 rays / 0.17 s is about 29 a second, and at
        // roughly one second of flight about 29 are alive at once, so 40 leaves a margin of about
        // ten.
        int size;
    };
    // Five rays every 0.17 s at the top upgrade, each about a second on screen.
    static constexpr Entry kEntries[] = {{kBullet, 40}, {kMissile, 8}, {kExtraMissile, 8}, {kLightning, 4}};
    // A name that is not registered is skipped silently, so calling this too early leaves the pool
    // without those entries instead of failing.
    for (const Entry& e : kEntries)
        if (Prefab p = Templates::Find(e.name)) pool.queueInitInfos.push_back({p, e.size});
}
}  // namespace PlayerTemplates
