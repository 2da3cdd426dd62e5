// The helicopter, the ground units (tank, dozer) and the missiles (cruise, big): each one template
// with its picture, rotors or tracks, trail, weapon, death effect and sound.
#include <utility>

#include "components/BaseDirectionGetter.h"
#include "components/BaseQuaternionGetter.h"
#include "components/BaseTransformGetter.h"
#include "components/DestroyExecutor.h"
#include "components/DestroySystem.h"
#include "components/TransformController.h"
#include "components/TransformExecutors.h"
#include "components/TriggerSystem.h"
#include "components/ValueComponents.h"
#include "content/ArtPalette.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplateKit.h"
#include "content/EnemyTemplates.h"
#include "enemies/EnemyNormalBigMissileController.h"
#include "enemies/EnemyNormalCruiseController.h"
#include "enemies/EnemyNormalDozerController.h"
#include "enemies/EnemyNormalHelicopterController.h"
#include "enemies/EnemyNormalTankController.h"
#include "enemies/NormalEnemyParts.h"
#include "level/InstantiateTypeSingle.h"
#include "level/SpawnerController.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

using namespace ArtPalette;
using namespace EnemyKit;

namespace EnemyTemplates {
namespace {
constexpr int kScaleX = int(AnimatedProperty::ScaleX);

// A clip that holds `path` at horizontal scale `scaleX` and tilt `tilt` (degrees).
AnimationClip Pose(const char* name, const char* path, float scaleX, float tilt) {
    // Both curves act on one path, so a single clip sets the facing and the tilt together.
    AnimationClip c;
    c.name = name;
    c.length = 0.3f;
    // Does not loop, so the object stays in its final pose and does not swing back to level every
    // 0.3 seconds.
    c.loop = false;
    AnimationCurveBinding s;
    s.path = path;
    s.property = AnimatedProperty::ScaleX;
    // Constant, so the mirror image appears at once. A ramp from 1 to -1 would squeeze the picture
    // flat on its way through 0.
    s.curve = AnimationCurve::Constant(scaleX);
    AnimationCurveBinding r;
    r.path = path;
    r.property = AnimatedProperty::RotationZ;
    // The tilt eases in from 0 to its full value over the length of the clip, so it grows smoothly
    // after the instant flip.
    r.curve = AnimationCurve::Linear(0, 0, 0.3f, tilt);
    c.curves = {std::move(s), std::move(r)};
    return c;
}

// Facing by flags (helicopter) or by triggers (ground units): "right" faces right, "left" faces left for
// the helicopter; for the ground units "left" means it came from the left, so it faces right.
Animator* FacingAnimator(GameObject& root, const char* path, bool byTrigger, float tilt) {
    // The path names a child of the root, so only that child is mirrored. Everything attached
    // directly to the root, such as guns and trails, keeps its place.
    auto* a = root.AddComponent<Animator>();
    // An empty clip that gives the animator something to rest in until a facing is chosen.
    AnimationClip idle;
    idle.name = "idle";
    idle.length = 1;
    a->AddClip(std::move(idle));
    if (byTrigger) {
        // Ground units do not lean, so both poses use a tilt of 0 and the tilt argument has no
        // effect in this branch.
        a->AddClip(Pose("faceRight", path, 1, 0));
        a->AddClip(Pose("faceLeft", path, -1, 0));
        a->AddTrigger("left");
        a->AddTrigger("right");
        // The names cross over on purpose: firing "left" plays faceRight at scale 1, and firing
        // "right" plays faceLeft at scale -1. Swapping them to match would make the unit drive
        // backwards.
        a->AddTransition({.from = "", .to = "faceRight", .conditions = {{"left"}}});
        a->AddTransition({.from = "", .to = "faceLeft", .conditions = {{"right"}}});
    } else {
        // The signs are opposite so that the nose dips in both directions. With a tilt of 7,
        // facing right turns the hull to -7 degrees, and facing left, where it is mirrored, turns
        // it to 7.
        a->AddClip(Pose("faceRight", path, 1, -tilt));
        a->AddClip(Pose("faceLeft", path, -1, tilt));
        // Adds the flags that the two transitions below test.
        FacingFlags(*a);
        a->AddTransition({.from = "", .to = "faceRight", .conditions = {{"right"}}});
        a->AddTransition({.from = "", .to = "faceLeft", .conditions = {{"left"}}});
    }
    return a;
}

void Helicopter(GameObject& root) {
    root.transform->localPosition = {0, 4, 0};
    auto* heli = root.AddComponent<EnemyNormalHelicopterController>();
    // Body and both rotors hang under the hull, so they flip and tilt as one piece when the facing
    // changes.
    GameObject* hull = Child(root, "Hull");
    SpriteRenderer* body = Picture(*hull, "Body", "enemies/heli_body", kAirOrder);
    EnemyParts parts = NormalEnemy(root, *heli, body,
                                   {.health = 60,
                                    .score = 250,
                                    .x = 0.9f,
                                    .collider = {1.5f, 0.6f},
                                    .explosion = EffectTemplates::kExplosionMedium,
                                    .deathSound = "explosionMedium"});
    SpriteRenderer* rotor = Picture(*hull, "Rotor", "enemies/heli_rotor", kAirOrder + 1, {0.18f, 0.4f, 0});
    auto* sweep = rotor->gameObject->AddComponent<Animator>();
    // Horizontal scale goes from 1 through 0.2 to -1 and back within 0.2 seconds, so the blades
    // seem to sweep round. The first and last keys are equal, which keeps the loop free of jumps.
    Loop(*sweep, "sweep", "", kScaleX, {{0, 1}, {0.05f, 0.2f}, {0.1f, -1}, {0.15f, 0.2f}, {0.2f, 1}});
    SpriteRenderer* tail =
        Picture(*hull, "TailRotor", "enemies/heli_tail_rotor", kAirOrder + 1, {-0.7f, 0.1f, 0});
    Spin(*tail->gameObject, 40);
    // Animates "Hull" by name, so that child must keep this name. The value 7 is the lean in
    // degrees.
    heli->animator = FacingAnimator(root, "Hull", false, 7);
    // Gives the controller its way of finding the player's position, which it needs besides the
    // gun's own aiming.
    heli->playerGetter = root.AddComponent<PlayerTransformGetter>();
    heli->floatingHeight = 0.25f;
    heli->floatingTime = 0.8f;
    // Three shots per burst with a small shift and some aim spread, so they do not follow exactly
    // the same line.
    heli->spawner = Gun(root, "Gun",
                        {.bullet = kRoundBullet,
                         .muzzle = {0.45f, -0.3f, 0},
                         .rate = 2.2f,
                         .volleys = 3,
                         .shift = 0.12f,
                         .aimSpread = 4});
    // The launcher uses a fixed angle and does not aim. Its longer interval and its jitter set it
    // apart from the gun's steady bursts.
    heli->extraSpawner = Gun(root, "Launcher",
                             {.bullet = kMissile,
                              .muzzle = {-0.1f, -0.3f, 0},
                              .rate = 5.5f,
                              .jitter = 1,
                              .aimAtTank = false,
                              .fixedAngle = 90,
                              .sound = "enemyMissile"});
    ExhaustTrail(root, *parts.destroySystem, {-0.25f, 0.25f, 0}, kSteelHighlight, kSteel, 0.18f, 10);
}

// Hull, body and tracks of a ground unit; the animator flips the hull to face the screen.
struct Ground {
    // Returned so the caller can pass the body to NormalEnemy. The tracks need no handle, since
    // their flipbook runs by itself.
    GameObject* hull;
    SpriteRenderer* body;
};
Ground GroundHull(GameObject& root, const char* bodySprite, Vector3 bodyAt, Vector3 tracksAt,
                  Vector2 tracksScale) {
    Ground g;
    // The child must be called "Hull", because the ground units' facing animator looks for that
    // path.
    g.hull = Child(root, "Hull");
    // The body is drawn one step above the tracks, so it covers their upper edge.
    g.body = Picture(*g.hull, "Body", bodySprite, kGroundOrder + 1, bodyAt);
    SpriteRenderer* tracks = Picture(*g.hull, "Tracks", "enemies/tracks_0", kGroundOrder, tracksAt);
    tracks->transform->localScale = {tracksScale.x, tracksScale.y, 1};
    // Switches between two pictures to make the tracks run. It begins with the same picture the
    // renderer was created with, so nothing jumps at the start.
    Flipbook(*tracks, {"enemies/tracks_0", "enemies/tracks_1"}, 0.16f);
    return g;
}

void Tank(GameObject& root) {
    auto* tank = root.AddComponent<EnemyNormalTankController>();
    // Raised into the near lane just enough that the player's gun, held level, meets its turret.
    tank->customTankHeight = 0.45f;
    // Made before the facing animator and before NormalEnemy, which need the hull and its body.
    Ground g = GroundHull(root, "enemies/tank_body", {0, 0.2f, 0}, {0, -0.13f, 0}, {1, 1});
    // With a height of 0.8 and an offset of 0.1, the collider covers -0.3 to 0.5 around the root.
    EnemyParts parts = NormalEnemy(root, *tank, g.body,
                                   {.health = 120,
                                    .score = 350,
                                    .x = 1,
                                    .collider = {1.6f, 0.8f},
                                    .colliderOffset = {0, 0.1f},
                                    .explosion = EffectTemplates::kExplosionMedium,
                                    .deathSound = "explosionMedium",
                                    .groundUnit = true});
    tank->animator = FacingAnimator(root, "Hull", true, 0);
    // The barrel is the gun's muzzle: it swings to the lob angle before each shell.
    SpawnerController* gun = Gun(
        root, "Barrel",
        {.bullet = kTankShell, .muzzle = {0, 0.45f, 0}, .rate = 2.4f, .jitter = 0.5f, .aimAtTank = false});
    // The gun's muzzle object also carries the barrel picture, so turning it changes both what is
    // seen and where the shell goes.
    GameObject* barrel = MuzzleOf(*gun);
    auto* barrelLook = barrel->AddComponent<SpriteRenderer>();
    barrelLook->SetSprite("enemies/tank_barrel");
    // One step below the body, so the foot of the barrel is hidden behind the turret.
    barrelLook->sortingOrder = kGroundOrder;
    // The same 58 degrees as the aim step below, so the barrel already looks right before the
    // first shot. Change the two together.
    barrel->transform->localEulerAngles.z = 58;
    // Sits on the barrel and knows the tank, so it can choose the side to fire towards. The spread
    // of 10 varies the lob around its angle.
    auto* aim = barrel->AddComponent<EnemyAimAcrossExecutor>();
    aim->enemyController = tank;
    aim->angle = 58;
    aim->spread = 10;
    // Relies on Gun having put this pattern on the muzzle object. If that changes, the pointer is
    // null and the lines below fail.
    auto* pattern = barrel->GetComponent<InstantiateTypeSingle>();
    // The shell takes its direction from the barrel's rotation, and the initial angle of 0 adds
    // nothing to it. The aim step runs before the shot, so the barrel has turned by the time the
    // shell leaves.
    pattern->dontFollowSpawnRotation = false;
    pattern->initAngle = 0;
    pattern->preShootExecute = aim;
    tank->spawner = gun;
    ExhaustTrail(root, *parts.destroySystem, {0, -0.25f, 0}, kCreamHighlight, kCreamShade, 0.3f, 14);
}

void Dozer(GameObject& root) {
    auto* dozer = root.AddComponent<EnemyNormalDozerController>();
    // The hull rides high enough on its root that a level shot from the player's gun meets the cab:
    // sustained fire is what holds a dozer back.
    Ground g = GroundHull(root, "enemies/dozer_body", {0, -0.05f, 0}, {-0.15f, -0.43f, 0}, {0.85f, 1});
    EnemyParts parts = NormalEnemy(root, *dozer, g.body,
                                   {.health = 260,
                                    .score = 400,
                                    .x = 1.1f,
                                    .collider = {1.8f, 1.1f},
                                    .colliderOffset = {0, -0.1f},
                                    .explosion = EffectTemplates::kExplosionBig,
                                    .deathSound = "explosionMedium",
                                    .groundUnit = true});
    // Dynamic, so pushes and hits change its speed, which is how fire can slow it. Gravity is
    // switched off because the dozer should not fall from its lane, and drag wears off a push with
    // time.
    parts.body->SetBodyType(RigidbodyType2D::Dynamic);
    parts.body->SetGravityScale(0);
    parts.body->SetDrag(1.6f);
    dozer->rb = parts.body;
    // The enemy gallery sets this to 0 to hold the dozer still.
    dozer->speed = 4;
    dozer->animator = FacingAnimator(root, "Hull", true, 0);
    // Its blade crushes the tank outright.
    RamsTank(parts, true, false);
    ExhaustTrail(root, *parts.destroySystem, {-0.2f, -0.55f, 0}, kCreamHighlight, kCreamShade, 0.35f, 18);
}

void CruiseMissile(GameObject& root) {
    root.transform->localPosition = {0, 2, 0};
    auto* missile = root.AddComponent<EnemyNormalCruiseController>();
    SpriteRenderer* body = Picture(root, "Body", "enemies/cruise_missile", kAirOrder + 1);
    EnemyParts parts = NormalEnemy(root, *missile, body,
                                   {.health = 20,
                                    .score = 120,
                                    .x = 0.7f,
                                    .collider = {1.2f, 0.3f},
                                    .explosion = EffectTemplates::kExplosionSmall});
    // One heading shared by two parts: the controller has it as its angle and the steering turns
    // the missile by it. Giving them separate getters would leave the missile flying straight on.
    auto* heading = root.AddComponent<AngleQuaternionGetter>();
    missile->angle = heading;
    // Less than the missile's own collider length of 1.2, so it applies only at very close range.
    missile->minDistance = 0.8f;
    Steer(root, heading, 6);
    // Speed is kept in a component of its own, which FlyAlong reads to move the body.
    auto* speed = root.AddComponent<Speed>();
    speed->speed = 4.2f;
    FlyAlong(root, parts.body, nullptr, speed);
    // The two flags are the reverse of the dozer's: the missile does not crush the tank outright.
    RamsTank(parts, false, true);
    EffectTemplates::AddSmokeTrail(root, *parts.destroySystem, {-0.65f, 0, 0});
}

// Flame below the climbing missile, smoke above the falling one.
ParticleSystem* Plume(GameObject& root, const char* name, Vector3 at, float angle, Color from, Color to,
                      float size) {
    // A child of the missile, so the point of emission moves with it, while the angle sets which
    // way the puffs leave.
    GameObject* g = Child(root, name, at);
    g->transform->localEulerAngles.z = angle;
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->sprite = SpriteLibrary::Get("fx/softpuff");
    // Drawn two steps below the missile pictures, so the plume comes out from behind them.
    ps->sortingOrder = kAirOrder - 1;
    // Puffs stay where they were released, so the moving missile leaves a trail. In local space
    // the plume would travel along as a stiff block.
    ps->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->main.startLifetime = {0.3f, 0.5f};
    ps->main.startSpeed = {0.8f, 1.6f};
    // For a size of 0.3 the puffs start between 0.21 and 0.3.
    ps->main.startSize = {size * 0.7f, size};
    ps->main.startColor = {from, from};
    // At 40 puffs a second, living 0.5 seconds at most, about 20 exist at once, so the limit is
    // not reached.
    ps->main.maxParticles = 40;
    ps->main.playOnAwake = false;  // the missile's reuse plays the plume of its current look
    ps->emission.rateOverTime = 40;
    ps->shape.angle = 12;
    ps->shape.radius = 0.03f;
    ps->colorOverLifetime.enabled = true;
    // The colour runs from the first to the second while the opacity falls from 1 to 0, so puffs
    // fade out and do not vanish abruptly.
    ps->colorOverLifetime.color.SetKeys({{from, 0}, {to, 1}}, {{1, 0}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    // Puffs swell as they fade: one born at 0.3 grows from 0.21 to 0.54.
    ps->sizeOverLifetime.size = AnimationCurve::Linear(0, 0.7f, 1, 1.8f);
    return ps;
}

void BigMissile(GameObject& root) {
    root.transform->localPosition = {0, -8, 0};
    auto* missile = root.AddComponent<EnemyNormalBigMissileController>();
    // Both pictures share one place and sorting order, so only one should show at a time. The
    // controller receives them as its first and second look and switches between them.
    SpriteRenderer* rising = Picture(root, "Rising", "enemies/big_missile_up", kAirOrder + 1);
    SpriteRenderer* falling = Picture(root, "Falling", "enemies/big_missile_down", kAirOrder + 1);
    // The falling picture is the one passed as the body, so the common parts work with that one.
    EnemyParts parts = NormalEnemy(root, *missile, falling,
                                   {.health = 50,
                                    .score = 150,
                                    .x = 0.5f,
                                    .collider = {0.7f, 1.5f},
                                    .explosion = EffectTemplates::kExplosionBig,
                                    .deathSound = "explosionBig"});
    missile->firstSprite = rising;
    missile->secondSprite = falling;
    // The flame sits below the centre and points down at -90 degrees, while the smoke sits above
    // and points up at 90. In both cases the plume streams away from the direction of flight.
    missile->firstTrail = Plume(root, "Flame", {0, -0.62f, 0}, -90, kFireHighlight, kFireShade, 0.3f);
    missile->secondTrail = Plume(root, "Smoke", {0, 0.75f, 0}, 90, kSteelHighlight, kSteel, 0.35f);
    missile->collider = parts.collider;
    // One velocity step is shared by the mover that runs it, the controller and the reuse step, so
    // a change of direction by any of them affects the real movement.
    auto* fly = root.AddComponent<VelocityExecutor2>();
    fly->_rigidbody = parts.body;
    fly->speed.SetValue(6.5f);
    // Straight up at 6.5 from the start height of -8, which is the rising stage.
    fly->direction.SetValue({0, 1});
    root.AddComponent<TransformController>()->transformExecutor = fly;
    missile->velocityExecutor = fly;
    // Puts a missile from the pool back into its first look, since its last flight may have ended
    // in the second. The enemy gallery also finds this component and runs it directly.
    auto* reuse = root.AddComponent<EnemyNormalBigMissileReuseExtraExecutor>();
    reuse->controller = missile;
    reuse->velocityExecutor = fly;
    parts.reuse->extraExecutor = reuse;
    RamsTank(parts, false, true);
    TriggerCombo ground;
    // Matched by object name, so the lower border must keep this one. Touching it runs the same
    // crash step the common parts provide.
    ground.names = {"BorderBottom"};
    ground.executors = {parts.crash};
    // Added to the end of the list, so entries already there, such as one for ramming the tank,
    // keep working.
    parts.triggers->enter.push_back(std::move(ground));
}
}  // namespace

// As with the flights, this must run before these names are looked up or pooled.
void RegisterGroundTemplates() {
    Templates::Register(kHelicopter, Helicopter);
    Templates::Register(kTank, Tank);
    Templates::Register(kDozer, Dozer);
    Templates::Register(kCruiseMissile, CruiseMissile);
    Templates::Register(kBigMissile, BigMissile);
}
}  // namespace EnemyTemplates
