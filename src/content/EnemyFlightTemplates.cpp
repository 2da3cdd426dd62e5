// The flights: fighter, strafer, bomber, shielded jet, blimp and item dropper. Each is one template
// with its picture, banking and propellers, vapour or exhaust trail, guns, death effect and sound.
#include <utility>

#include "components/BaseExecutor.h"
#include "components/DestroyExecutor.h"
#include "components/DestroySystem.h"
#include "components/TakeDamageSystem.h"
#include "components/ValueComponents.h"
#include "content/ArtPalette.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplateKit.h"
#include "content/EnemyTemplates.h"
#include "enemies/EnemyFlightVariants.h"
#include "enemies/EnemyItemDropperController.h"
#include "enemies/EnemyNormalFlightController.h"
#include "enemies/NormalEnemyParts.h"
#include "fx/RedSpriteFXExecutor.h"
#include "level/Instantiator.h"
#include "level/SpawnerController.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

using namespace ArtPalette;
using namespace EnemyKit;

namespace EnemyTemplates {
namespace {
constexpr int kRotationZ = int(AnimatedProperty::RotationZ);
constexpr int kPositionY = int(AnimatedProperty::PositionY);
// Kept as an int because the Loop helper is given the animated property in that form.
constexpr int kScaleY = int(AnimatedProperty::ScaleY);

// The entries are filled by position, so the order of these fields must match the braces in the
// functions below. For the fighter, 0 and 5 are the height range, 1.1 and 1.5 the speed range, and
// 4 the bank.
struct FlightDef {
    const char* sprite;
    Vector3 place;  // where the level puts it before its start step moves it
    // Copied unchanged to the controller. Each pair runs from low to high.
    float minHeight, maxHeight, minSpeed, maxSpeed;
    float bank;  // degrees of the gentle roll
    EnemyDef enemy;
};

// Handles to what MakeFlight attached, returned so each kind can add weapons, trails and extra
// steps without searching the object again. The pointers refer to components of the template and
// are not freed here.
struct Flight {
    EnemyNormalFlightController* controller;
    SpriteRenderer* body;
    EnemyParts parts;
};

// The body banks and bobs on a slow loop; the facing flags are there for the kind's start step.
Animator* Banking(GameObject& root, float degrees) {
    // Both curves address the child named "Body", so that picture must keep its name. The root
    // itself is not animated, which leaves its position to the controller and keeps the guns and
    // trails attached to it from rocking.
    auto* animator = root.AddComponent<Animator>();
    AnimationClip fly;
    fly.name = "fly";
    // Both curves have their last key at 2.4, the length of the clip. A longer or shorter clip
    // would no longer join up with them.
    fly.length = 2.4f;
    AnimationCurveBinding roll;
    roll.path = "Body";
    roll.property = AnimatedProperty::RotationZ;
    // The roll begins and ends at 0, so the loop has no jump. For a bank of 4 it reaches 4 degrees
    // at 0.6 seconds, passes level at about 1.2 and reaches -4 at 1.8.
    for (Vector2 k : {Vector2{0, 0}, {0.6f, degrees}, {1.8f, -degrees}, {2.4f, 0}})
        roll.curve.AddKey(k.x, k.y);
    AnimationCurveBinding bob;
    bob.path = "Body";
    bob.property = AnimatedProperty::PositionY;
    // The bob peaks at 0.06 halfway through the clip, which is when the roll crosses level between
    // its two extremes.
    for (Vector2 k : {Vector2{0, 0}, {1.2f, 0.06f}, {2.4f, 0}}) bob.curve.AddKey(k.x, k.y);
    fly.curves = {std::move(roll), std::move(bob)};
    animator->AddClip(std::move(fly));
    FacingFlags(*animator);
    return animator;
}

// Hung on the body picture, not on the root, so the propeller banks and bobs with the aircraft.
// The position is therefore relative to the body, and the sorting order puts it two steps above
// it.
void Propeller(GameObject& body, Vector3 at, float size) {
    SpriteRenderer* prop = Picture(body, "Propeller", "enemies/propeller", kAirOrder + 2, at);
    prop->transform->localScale = {size, size, 1};
    auto* spin = prop->gameObject->AddComponent<Animator>();
    // The keys include the size because the animated value replaces the vertical scale set above.
    // At size 0.9 the height goes from 0.9 to 0.27 and back in 0.08 seconds, which looks like a
    // turning blade seen from the side.
    Loop(*spin, "spin", "", kScaleY, {{0, size}, {0.04f, size * 0.3f}, {0.08f, size}});
}

// Controller must derive from EnemyNormalFlightController, because the result stores it as that
// type and the fields set below belong to it.
template <class Controller>
Flight MakeFlight(GameObject& root, const FlightDef& def) {
    root.transform->localPosition = def.place;
    auto* controller = root.AddComponent<Controller>();
    // The picture is made first because both NormalEnemy and the banking clip depend on it.
    SpriteRenderer* body = Picture(root, "Body", def.sprite, kAirOrder);
    // NormalEnemy fits the parts common to enemies and returns them. Kinds with special death,
    // reuse or damage steps hook into these parts afterwards.
    Flight f{controller, body, NormalEnemy(root, *controller, body, def.enemy)};
    controller->minHeight = def.minHeight;
    controller->maxHeight = def.maxHeight;
    controller->minSpeed = def.minSpeed;
    controller->maxSpeed = def.maxSpeed;
    // The controller needs this animator for its start step, which uses the facing flags added
    // along with the clip.
    controller->animator = Banking(root, def.bank);
    return f;
}

// The trail is tied to the destroy system so that it is dealt with when the aircraft goes. The
// tail position is relative to the root, with negative x behind the nose.
void Vapour(GameObject& root, Flight& f, Vector3 tail) {
    EffectTemplates::AddStreakTrail(root, *f.parts.destroySystem, tail, kCreamHighlight);
}

void Fighter(GameObject& root) {
    // The lightest of the flights, with 20 health and the small explosion. It sets no death sound,
    // so that entry keeps its default.
    Flight f =
        MakeFlight<EnemyNormalFlightController>(root, {"enemies/fighter",
                                                       {0, 3, 0},
                                                       0,
                                                       5,
                                                       1.1f,
                                                       1.5f,
                                                       4,
                                                       {.health = 20,
                                                        .score = 100,
                                                        .x = 0.7f,
                                                        .collider = {1.1f, 0.5f},
                                                        .explosion = EffectTemplates::kExplosionSmall}});
    Propeller(*f.body->gameObject, {0.5f, -0.02f, 0}, 0.9f);
    // The gun hangs on the root and not on the body, so its muzzle stays level while the picture
    // rocks.
    f.controller->spawner =
        Gun(root, "Gun", {.bullet = kRoundBullet, .muzzle = {0.3f, -0.2f, 0}, .rate = 1.9f});
    Vapour(root, f, {-0.5f, 0.05f, 0});
}

void Strafer(GameObject& root) {
    // It is placed at height 6, well above its flying range of 0 to 2.5, and gets an extra start
    // step of its own below.
    Flight f =
        MakeFlight<EnemyNormalFlightController>(root, {"enemies/strafer",
                                                       {0, 6, 0},
                                                       0,
                                                       2.5f,
                                                       1.3f,
                                                       1.7f,
                                                       3,
                                                       {.health = 20,
                                                        .score = 150,
                                                        .x = 0.7f,
                                                        .collider = {1.2f, 0.45f},
                                                        .explosion = EffectTemplates::kExplosionSmall}});
    // The links go both ways: the controller holds the step to run at its start, and the step
    // needs the controller to act on. Leaving out either one breaks the strafer's special entry.
    auto* dive = root.AddComponent<EnemyNormalFlightStraferExtraStartExecutor>();
    dive->flightController = f.controller;
    f.controller->extraStartExecutor = dive;
    // Two volleys, where the fighter's gun leaves that setting at its default.
    f.controller->spawner =
        Gun(root, "Gun", {.bullet = kRoundBullet, .muzzle = {0.5f, -0.1f, 0}, .rate = 1.6f, .volleys = 2});
    Vapour(root, f, {-0.6f, 0.02f, 0});
}

void Bomber(GameObject& root) {
    Flight f = MakeFlight<EnemyNormalFlightController>(root, {"enemies/bomber",
                                                              {0, 4, 0},
                                                              0,
                                                              3.5f,
                                                              0.7f,
                                                              0.9f,
                                                              2,
                                                              {.health = 90,
                                                               .score = 200,
                                                               .x = 1,
                                                               .collider = {1.7f, 0.6f},
                                                               .explosion = EffectTemplates::kExplosionMedium,
                                                               .deathSound = "explosionMedium"}});
    // Two engines at different points along the wing, both drawn smaller than the fighter's single
    // propeller.
    Propeller(*f.body->gameObject, {-0.16f, -0.15f, 0}, 0.6f);
    Propeller(*f.body->gameObject, {0.22f, -0.15f, 0}, 0.6f);
    // The bomber uses both weapon slots of the controller: this one for the twin-shot guns and the
    // extra one for the bombs. They are separate spawners, so each keeps its own rate.
    f.controller->spawner =
        Gun(root, "Guns",
            {.bullet = kRoundBullet, .muzzle = {0.6f, -0.1f, 0}, .rate = 2.2f, .rays = 2, .spread = 10});
    // Bombs are dropped without aiming at the tank, and the jitter keeps the drops from falling
    // into a fixed rhythm. The null sound means no shot sound is named for them.
    f.controller->extraSpawner = Gun(root, "BombBay",
                                     {.bullet = kBomb,
                                      .muzzle = {0, -0.35f, 0},
                                      .rate = 2.6f,
                                      .jitter = 0.6f,
                                      .aimAtTank = false,
                                      .sound = nullptr});
    // Smoke from the rear of the hull, handed to the same destroy system as the rest of the bomber
    // so it does not need its own clean-up.
    ExhaustTrail(root, *f.parts.destroySystem, {-0.85f, 0.05f, 0}, kSteelHighlight, kSteel, 0.22f, 18);
}

void JetShield(GameObject& root) {
    // The 30 health here belongs to the hull alone. The bubble below carries another 60.
    Flight f = MakeFlight<EnemyNormalFlightController>(root, {"enemies/jet",
                                                              {0, 5, 0},
                                                              0,
                                                              3,
                                                              1.0f,
                                                              1.3f,
                                                              3,
                                                              {.health = 30,
                                                               .score = 300,
                                                               .x = 0.8f,
                                                               .collider = {1.2f, 0.4f},
                                                               .explosion = EffectTemplates::kExplosionMedium,
                                                               .deathSound = "explosionMedium"}});
    // Three shots at a time, spread by 16, against two and 10 for the bomber.
    f.controller->spawner =
        Gun(root, "Gun",
            {.bullet = kRoundBullet, .muzzle = {0.5f, -0.1f, 0}, .rate = 2.3f, .rays = 3, .spread = 16});
    Vapour(root, f, {-0.55f, 0.02f, 0});

    // The bubble: its own health and damage system, which the jet uses until the bubble breaks.
    GameObject* shield = Child(root, "Shield");
    // The scale applies to the whole shield object, so the picture and the circle collider grow
    // together and stay matched.
    shield->transform->localScale = {1.6f, 1.6f, 1};
    SpriteRenderer* bubble = Picture(*shield, "Bubble", "enemies/shield", kAirOrder + 3);
    auto* collider = shield->AddComponent<CircleCollider2D>();
    // A trigger reports contact without pushing, so the bubble does not shove the jet or whatever
    // touches it.
    collider->isTrigger = true;
    // The collider sits on a child without an enemy controller of its own. This link leads from
    // the bubble to the jet it protects.
    shield->AddComponent<EnemyControllerFinder>()->enemyController = f.controller;
    // Separate from the hull's health, so damage to the bubble leaves the jet's 30 untouched. The
    // reuse step below is given this same component.
    auto* health = shield->AddComponent<Health>();
    health->health = 60;
    // The flash colours the bubble picture, not the jet's body, so a hit shows on the part that
    // took it.
    auto* flash = shield->AddComponent<RedSpriteFXExecutor>();
    flash->spriteRenderer = bubble;
    flash->hitColor = {1, 0.4f, 0.9f, 1};
    auto* sparks = shield->AddComponent<Instantiator>();
    // Looked up while the jet is being built, so the effect templates have to be registered by
    // then.
    sparks->prefab = Templates::Find(EffectTemplates::kEnergyHit);
    // Gets the circle along with the spark maker, so the hit effect can be related to the bubble's
    // outline.
    auto* spark = shield->AddComponent<EnemyNormalFlightJet4ExtraShieldHitExecutor>();
    spark->instantiator = sparks;
    spark->circleCollider = collider;
    // The damage system has a single slot for its hit step. This wrapper lets one hit run both the
    // flash and the spark.
    auto* onHit = shield->AddComponent<MultiExecutor>();
    onHit->executors = {flash, spark};
    auto* broken = shield->AddComponent<EnemyNormalFlightJet4ShieldDestroyExecutor>();
    broken->enemyController = f.controller;
    // The hull's own damage system is handed over here so that hits can go to it once the bubble
    // has gone.
    broken->basicDamageSystem = f.parts.damage;
    broken->shieldRedSpriteExecutor = flash;
    broken->shieldCollider = collider;
    // Ties the bubble together: damage lowers its health, a hit runs the flash and spark, and
    // running out of health runs the break step, not the jet's death.
    auto* shieldDamage = shield->AddComponent<TakeDamageSystem>();
    shieldDamage->healthComponent = health;
    shieldDamage->hitExecutor = onHit;
    shieldDamage->destroyExecutor = broken;

    // Pooled jets come back after their bubble has been broken. This step holds the same health,
    // flash, damage system and collider that the break step and the damage system work with, so it
    // can restore the bubble for the next flight. A new bubble part that changes in play has to be
    // handed to it as well.
    auto* reuse = root.AddComponent<EnemyNormalFlightJet4ExtraReuseExecutor>();
    reuse->enemyController = f.controller;
    reuse->healthComponent = health;
    reuse->redSpriteExecutor = flash;
    reuse->shieldTakeDamageSystem = shieldDamage;
    reuse->shieldCollider = collider;
    // Lives on the root next to the reuse step and leads to it, so first use and later reuse share
    // one way of setting up the bubble.
    auto* init = root.AddComponent<EnemyNormalFlightJet4ExtraInitExecutor>();
    init->extraReuse = reuse;
    // Both hooks are needed: one for a jet coming back from the pool, the other for its first
    // set-up.
    f.parts.reuse->extraExecutor = reuse;
    f.parts.reuse->extraInitExecutor = init;
}

void Blimp(GameObject& root) {
    // The slowest flight, at 0.45 to 0.6, kept within heights 0 to 2. It also has the most health
    // of the flights, 220, and the biggest collider to match its size.
    Flight f = MakeFlight<EnemyNormalFlightController>(root, {"enemies/blimp",
                                                              {0, 5.5f, 0},
                                                              0,
                                                              2,
                                                              0.45f,
                                                              0.6f,
                                                              1.5f,
                                                              {.health = 220,
                                                               .score = 400,
                                                               .x = 1.3f,
                                                               .collider = {2.2f, 0.9f},
                                                               .explosion = EffectTemplates::kExplosionBig,
                                                               .deathSound = "explosionBig"}});
    Propeller(*f.body->gameObject, {-1.15f, -0.5f, 0}, 0.6f);
    // Neither weapon aims at the tank. This one drops more often, at a rate of 2.6 against 4.5 for
    // the mines, and has no shot sound.
    f.controller->spawner = Gun(root, "Flak",
                                {.bullet = kDeltaBomb,
                                 .muzzle = {0.05f, -0.55f, 0},
                                 .rate = 2.6f,
                                 .jitter = 0.6f,
                                 .aimAtTank = false,
                                 .sound = nullptr});
    // The second weapon slot, with a longer interval and more jitter, so the two do not fall into
    // step with each other.
    f.controller->extraSpawner = Gun(root, "Mines",
                                     {.bullet = kHomingBomb,
                                      .muzzle = {-0.3f, -0.5f, 0},
                                      .rate = 4.5f,
                                      .jitter = 1,
                                      .aimAtTank = false,
                                      .sound = "enemyMissile"});
    // Its envelope bursts in several blasts.
    GameObject* bursts = Child(root, "Bursts");
    // Sits on its own child object, apart from the makers used by the root's other parts.
    auto* maker = bursts->AddComponent<Instantiator>();
    maker->prefab = Templates::Find(EffectTemplates::kExplosionMedium);
    auto* pop = root.AddComponent<EnemyNormalFlightBlimpExtraDieExecutor>();
    // Six blasts, with the hull's collider passed along so they can be related to the blimp's real
    // size.
    pop->num = 6;
    pop->instantiator = maker;
    pop->collider = f.parts.collider;
    // The death part has room for one extra step and may already hold one. The old step is placed
    // in the list after the bursts, and only then does the list take the slot. Assigning the
    // bursts directly would lose the earlier step.
    auto* deathSteps = root.AddComponent<MultiExecutor>();
    deathSteps->executors = {pop, f.parts.die->extraExecutor};
    f.parts.die->extraExecutor = deathSteps;
    ExhaustTrail(root, *f.parts.destroySystem, {-1.25f, -0.5f, 0}, kSteelHighlight, kSteel, 0.22f, 12);
}

void ItemDropper(GameObject& root) {
    // Built with its own controller type, the only flight here that does not use the plain one.
    // The rest of the set-up is shared.
    Flight f = MakeFlight<EnemyItemDropperController>(root, {"enemies/dropper",
                                                             {0, 5, 0},
                                                             0,
                                                             3.5f,
                                                             0.8f,
                                                             1.0f,
                                                             2,
                                                             {.health = 60,
                                                              .score = 250,
                                                              .x = 1,
                                                              .collider = {1.8f, 0.7f},
                                                              .explosion = EffectTemplates::kExplosionMedium,
                                                              .deathSound = "explosionMedium"}});
    // Pooled like the other enemies (the level's start parks it); listed as the level's one dropper.
    auto* list = root.AddComponent<EnemyItemDropperListSystem>();
    // The cast is valid because MakeFlight above created exactly this type and only returned it as
    // its base class.
    list->enemyItemDropper = static_cast<EnemyItemDropperController*>(f.controller);
    // The controller and the destroy system must point to the same list, so that the dropper is
    // entered and removed in one place. Changing one without the other would leave a stale entry
    // or miss a removal.
    f.controller->listSystem = list;
    f.parts.destroySystem->listSystem = list;
    Propeller(*f.body->gameObject, {0.95f, -0.05f, 0}, 0.8f);
    Vapour(root, f, {-0.8f, 0.1f, 0});
}
}  // namespace

// Ties each name to the function that builds its template. Code that finds enemies by these names,
// such as the scenes and the pools, needs this to have run first.
void RegisterFlightTemplates() {
    Templates::Register(kFighter, Fighter);
    Templates::Register(kStrafer, Strafer);
    Templates::Register(kBomber, Bomber);
    Templates::Register(kJetShield, JetShield);
    Templates::Register(kBlimp, Blimp);
    Templates::Register(kItemDropper, ItemDropper);
}
}  // namespace EnemyTemplates
