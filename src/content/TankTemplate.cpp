/*
 * Assembles the player's tank as a tree of scene objects and wires its components to each other by
 * reference. BuildTank makes the root with its physics body, hangs the hull, gun, decorations,
 * wheels and shield on it, and then lets BuildControls and BuildWeapons add the behaviour.
 * PlayerController is the hub: the builders store the drivers, spawners, patterns and pictures
 * they make in its fields. Projectile templates must be registered before the weapons look them up
 * by name, and the settings are validated last, when those fields are filled.
 */
#include "content/BackgroundsBuilder.h"
#include "content/PlayerTemplates.h"

#include "audio/AudioManager.h"
#include "audio/LoopingSound.h"
#include "components/BaseDirectionGetter.h"
#include "components/TransformExecutors.h"
#include "components/TriggerSystem.h"
#include "content/ArtPalette.h"
#include "content/EffectTemplates.h"
#include "content/GameLayers.h"
#include "content/TankValues.h"
#include "core/PlayZone.h"
#include "fx/ParticleFXExecutor.h"
#include "level/InstantiateTypes.h"
#include "level/Instantiator.h"
#include "level/SpawnerController.h"
#include "level/WaveInstantiator.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "player/ControlSchemeChooser.h"
#include "player/CustomInputGetters.h"
#include "player/ForceFieldController.h"
#include "player/LaserController.h"
#include "player/LeadTargetDirectionGetter.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "player/PlayerEffect.h"
#include "player/PlayerWeapons.h"
#include "player/TankTrackController.h"

namespace PlayerTemplates {
namespace {
// Gives null when there is no AudioManager, so the tank can also be built without audio. Callers
// store the result as it is.
Sound* FindSound(const char* name) {
    AudioManager* audio = AudioManager::instance;
    return audio ? audio->FindSound(name) : nullptr;
}

// Position and angle are relative to the parent. The order decides what covers what on the tank:
// gun 9, hull 10, wheels and most decorations 11, dome and armour pieces 12, shield 13.
GameObject* Picture(Scene& scene, const char* name, const char* sprite, Transform* parent, Vector3 at,
                    int order, float angle = 0) {
    GameObject* g = scene.CreateGameObject(name, parent);
    g->transform->localPosition = at;
    g->transform->localEulerAngles.z = angle;
    auto* r = g->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingOrder = order;
    return g;
}

// An object with a place and a direction but no picture, used for muzzles, racks and the laser's
// two ends. An angle of 0 points along the parent's x axis and 90 points along its y axis.
GameObject* Point(Scene& scene, const char* name, Transform* parent, Vector3 at, float angle) {
    GameObject* g = scene.CreateGameObject(name, parent);
    g->transform->localPosition = at;
    g->transform->localEulerAngles.z = angle;
    return g;
}

// Adds a new executor on each call, so one object can carry several. Keep the returned pointer:
// looking the component up by type could not tell them apart.
ParticleFXExecutor* Effect(GameObject& on, const char* fx) {
    auto* e = on.AddComponent<ParticleFXExecutor>();
    e->fxPrefab = Templates::Find(fx);
    return e;
}

// Plain pointers to components that belong to the object they were added to; the struct just
// carries them back to the caller.
struct Gun {
    SpawnerController* spawner;
    WaveInstantiator* sequence;
    Instantiator* instantiator;
};

// A spawner, its volley sequence and instantiator on `on`; the caller adds the pattern.
template <class Pattern>
Gun MakeGun(GameObject& on, Pattern*& pattern, const char* projectile, GameObject* owner, Transform* parent,
            PlayerShootConditionSystem* shoot, const char* sound) {
    // The pattern type is deduced from the caller's pointer, which is filled in here so that the
    // caller can finish the pattern's settings. The links form a chain: the spawner runs the
    // sequence, the sequence uses the pattern, the pattern uses the instantiator, and the
    // instantiator holds the projectile's prefab.
    Gun g{};
    g.spawner = on.AddComponent<SpawnerController>();
    g.sequence = on.AddComponent<WaveInstantiator>();
    pattern = on.AddComponent<Pattern>();
    g.instantiator = on.AddComponent<Instantiator>();
    g.spawner->waveInstantiator = g.sequence;
    // The tank's guns are all given the same condition object, so one rule decides for them
    // together.
    g.spawner->extraSpawnCondition = shoot;
    g.sequence->instantiateType = pattern;
    g.sequence->sound = FindSound(sound);
    pattern->instantiator = g.instantiator;
    // Looked up now, not at the first shot, so the projectile's template has to be registered
    // before this runs.
    g.instantiator->prefab = Templates::Find(projectile);
    g.instantiator->owner = owner;
    g.instantiator->parentTransform = parent;
    return g;
}

// Each control scheme has its own drivers on the same tank, acting on the same body and gun. They
// are therefore created not to activate at start; several running at once would pull the tank and
// the gun in different directions.
TransformController* Driver(GameObject& on, BaseTransformExecutor* executor, BaseConditionSystem* condition) {
    auto* d = on.AddComponent<TransformController>();
    d->transformExecutor = executor;
    d->extraCondition = condition;
    d->activateWhenStart = false;
    d->fixedUpdate = false;  // every frame: motion and turning as smooth as the display
    return d;
}

// Each call adds a separate executor with its own way of steering, but they share the rigidbody
// and the Speed component. A change to that one Speed therefore reaches whichever scheme is in
// use.
TransformController* MovementDriver(GameObject& tank, PlayerController& p, BaseDirectionGetter* direction,
                                    BaseConditionSystem* condition) {
    auto* move = tank.AddComponent<TankMovementExecutor>();
    move->objectTransform = tank.transform;
    move->_rigidbody = p.rigidbody;
    move->speedComponent = p.tankSpeed;
    move->directionGetter = direction;
    return Driver(tank, move, condition);
}

TransformController* GunDriver(GameObject& tank, Transform* gun, BaseDirectionGetter* aim,
                               BaseConditionSystem* condition) {
    auto* quaternion = tank.AddComponent<CustomGunQuaternionGetter>();
    quaternion->gunDirectionGetter = aim;
    quaternion->currentAim = gun;
    auto* turnSpeed = tank.AddComponent<PerFrameFloatGetter>();
    turnSpeed->perSecond = TankValues::kGunTurnSpeed;
    auto* turn = tank.AddComponent<RotateTowardExecutor2>();
    turn->objectTransform = gun;
    turn->rotationSpeedGetter = turnSpeed;
    turn->quaternionGetter = quaternion;
    return Driver(tank, turn, condition);
}

Joystick* Stick(Scene& scene, const char* name, Transform* parent, Vector2 anchor, Vector2 centre,
                Vector2 area) {
    Joystick* j =
        UIFactory::CreateJoystick(scene, name, parent, UILayout::At(anchor, centre, area), 300, 140,
                                  SpriteLibrary::Get("ui/stick_base"), SpriteLibrary::Get("ui/knob"),
                                  Color{1, 1, 1, 0.55f}, Color{1, 1, 1, 0.9f});
    j->type = Joystick::Type::Floating;
    j->visibility = Joystick::Visibility::WhileHeld;  // the play stays in view until a finger lands
    j->gameObject->SetActive(false);                  // shown while its scheme is selected
    return j;
}

// `preferred` while `when` holds, else `otherwise`.
BaseDirectionGetter* Prefer(GameObject& tank, BaseConditionSystem* when, BaseDirectionGetter* preferred,
                            BaseDirectionGetter* otherwise) {
    auto* g = tank.AddComponent<PreferredDirectionGetter>();
    g->preferWhen = when;
    g->preferred = preferred;
    g->otherwise = otherwise;
    return g;
}

// The list is taken by value and moved into the component. The same condition may stand in several
// lists, as keysAiming does below.
BaseConditionSystem* Either(GameObject& tank, std::vector<Ref<BaseConditionSystem>> conditions) {
    auto* any = tank.AddComponent<AnyConditionSystem>();
    any->conditions = std::move(conditions);
    return any;
}

// A held aim that the auto-fire assist keeps on once it has been aimed.
BaseConditionSystem* HeldOrAutoFire(GameObject& tank, BaseConditionSystem* aim) {
    auto* latch = tank.AddComponent<AutoFireConditionSystem>();
    latch->aim = aim;
    return latch;
}

// Builds one movement driver and one gun driver for each of the four schemes. Without a canvas the
// joystick and pointer area pointers stay null, yet the same getters and conditions are still
// created, so the controller's driver fields are filled either way. Getters and conditions are
// shared between schemes where they read the same input.
void BuildControls(Scene& scene, GameObject& tank, PlayerController& p, Transform* gun,
                   Transform* canvasRoot) {
    Joystick *move1 = nullptr, *aim1 = nullptr, *move3 = nullptr;
    PointerArea* pointerArea = nullptr;
    if (canvasRoot) {
        // Under every screen, so the HUD's buttons stay on top of the sticks' touch areas.
        RectTransform* sticks = UIFactory::CreateRect(scene, "Joysticks", canvasRoot, UILayout::Fill());
        sticks->transform->SetSiblingIndex(0);
        // The pointer area first, under the sticks: a press on a stick is the stick's.
        Image* area = UIFactory::CreateImage(scene, "PointerAimArea", sticks->transform, UILayout::Fill(),
                                             nullptr, Color::clear());
        pointerArea = area->gameObject->AddComponent<PointerArea>();
        area->gameObject->SetActive(false);  // shown while scheme 4 is selected
        p.pointerAimArea = area->gameObject;
        move1 = Stick(scene, "MoveJoystick", sticks->transform, {0, 0}, {300, 420}, {560, 760});
        aim1 = Stick(scene, "AimJoystick", sticks->transform, {1, 0}, {-300, 420}, {560, 760});
        move3 = Stick(scene, "MoveJoystick3", sticks->transform, {0.5f, 0}, {0, 420}, {1000, 760});
        // The tank is steered sideways, so both movement sticks are limited to that axis. The aim
        // stick keeps its default axes because the gun needs a full direction.
        move1->axisOptions = move3->axisOptions = Joystick::AxisOptions::Horizontal;
    }
    // One touch reader serves the whole of scheme 2: steering, the moving condition and the gun
    // all work from the same finger position.
    auto* touchPosition = tank.AddComponent<TouchPositionGetter>();
    auto* touching = tank.AddComponent<IsTouchingConditionSystem>();
    // The aiming keys (a keyboard alone) aim and fire in every scheme but the self-aiming one.
    auto* keyAim = tank.AddComponent<KeyAimDirectionGetter>();
    // Directions are taken from the gun and not from the tank's centre, which lies 0.2 lower.
    keyAim->objectTransform = gun;
    auto* keysAiming = tank.AddComponent<KeyAimConditionSystem>();

    // Scheme 1: two sticks (or a gamepad's two sticks); the keyboard steers too.
    auto* steer1 = tank.AddComponent<CustomJoystickDirectionGetter>();
    steer1->joystick = move1;
    steer1->objectTransform = tank.transform;
    auto* moving1 = tank.AddComponent<CustomJoystickMovingConditionSystem>();
    moving1->joystick = move1;
    // The getter and the condition are paired on purpose: both read the same stick, so the driver
    // runs on the input that supplies its direction. Scheme 4 uses this pair again.
    p.joystickMovementController = MovementDriver(tank, p, steer1, moving1);
    auto* aimStick = tank.AddComponent<AimStickDirectionGetter>();
    aimStick->joystick = aim1;
    auto* aiming1 = tank.AddComponent<AimStickConditionSystem>();
    aiming1->joystick = aim1;
    // Keys win over the stick when both are used. Each input that can supply the direction also
    // appears in the condition, so the gun is not driven by an input that gives it no aim. When
    // adding an aiming input, extend both arguments.
    p.gunJoystickRotationController = GunDriver(tank, gun, Prefer(tank, keysAiming, keyAim, aimStick),
                                                HeldOrAutoFire(tank, Either(tank, {keysAiming, aiming1})));

    // Scheme 2: the finger (or the mouse) is the target; the keyboard, when used, steers instead.
    auto* toFinger = tank.AddComponent<CustomToTouchDirectionGetter>();
    toFinger->touchPositionGetter = touchPosition;
    toFinger->objectTransform = tank.transform;
    // A second getter beside the steering one: the condition below needs the finger's offset from
    // the tank to decide on moving, while the driver needs a steering direction.
    auto* fingerOffset = tank.AddComponent<ToTouchDirectionGetter>();
    fingerOffset->touchPositionGetter = touchPosition;
    fingerOffset->objectTransform = tank.transform;
    auto* fingerAside = tank.AddComponent<CustomTouchMovingConditionSystem>();
    fingerAside->isTouchingConditionSystem = touching;
    fingerAside->toTouchDirectionGetter = fingerOffset;
    fingerAside->objectTransform = tank.transform;
    auto* keys = tank.AddComponent<CustomJoystick1DirectionGetter>();
    keys->objectTransform = tank.transform;
    // No joystick is assigned to this condition or to the getter above it, because scheme 2 shows
    // no stick on the screen.
    auto* keysPressed = tank.AddComponent<CustomJoystickMovingConditionSystem>();
    p.touchMovementController = MovementDriver(tank, p, Prefer(tank, keysPressed, keys, toFinger),
                                               Either(tank, {keysPressed, fingerAside}));
    auto* gunToFinger = tank.AddComponent<ToTouchDirectionGetter>();
    gunToFinger->touchPositionGetter = touchPosition;
    gunToFinger->objectTransform = gun;
    // Left without an on-screen joystick, and used again by scheme 4 as the last choice for
    // aiming.
    auto* padAim = tank.AddComponent<AimStickDirectionGetter>();  // a gamepad's right stick
    auto* padAiming = tank.AddComponent<AimStickConditionSystem>();
    // The nested calls set a priority: aiming keys, then the finger, then the right stick. With no
    // aiming key down and a finger on the screen, the outer choice passes to the inner one, which
    // takes gunToFinger.
    p.gunTouchRotationController =
        GunDriver(tank, gun, Prefer(tank, keysAiming, keyAim, Prefer(tank, touching, gunToFinger, padAim)),
                  HeldOrAutoFire(tank, Either(tank, {keysAiming, touching, padAiming})));

    // Scheme 3: one stick steers; the gun leads the target it can hit soonest and fires while there is one.
    auto* steer3 = tank.AddComponent<CustomJoystick1DirectionGetter>();
    steer3->joystick = move3;
    steer3->objectTransform = tank.transform;
    auto* moving3 = tank.AddComponent<CustomJoystickMovingConditionSystem>();
    moving3->joystick = move3;
    p.joystick3MovementController = MovementDriver(tank, p, steer3, moving3);
    auto* lead = tank.AddComponent<LeadTargetDirectionGetter>();
    lead->objectTransform = gun;
    auto* hasTarget = tank.AddComponent<HasTargetConditionSystem>();
    // Condition and aim use the same getter, so the gun is driven exactly while the getter has a
    // target, and towards that target. No auto-fire latch is needed, since no input has to be
    // held.
    hasTarget->targetGetter = lead;
    p.gunJoystick3RotationController = GunDriver(tank, gun, lead, hasTarget);

    // Scheme 4, keyboard and mouse: keys or the movement stick steer; the aiming keys, a press anywhere
    // else (aimed at the pointer), or a gamepad's right stick aim and fire.
    p.desktopMovementController = MovementDriver(tank, p, steer1, moving1);
    auto* toPointer = tank.AddComponent<PointerAimDirectionGetter>();
    toPointer->area = pointerArea;
    toPointer->objectTransform = gun;
    auto* pointerHeld = tank.AddComponent<PointerAreaHeldConditionSystem>();
    pointerHeld->area = pointerArea;
    tank.AddComponent<ControlSchemeChooser>();
    // The same priority as in scheme 2, with the pointer area in place of the finger. A press
    // counts through the area, which lies under the sticks, so dragging a stick does not also aim
    // the gun.
    p.gunPointerRotationController =
        GunDriver(tank, gun, Prefer(tank, keysAiming, keyAim, Prefer(tank, pointerHeld, toPointer, padAim)),
                  HeldOrAutoFire(tank, Either(tank, {keysAiming, pointerHeld, padAiming})));
}

// Skill decorations on the hull and turret, drawn over the body.
// The five road wheels over the body's own, turning as they would roll: the tank's own travel and the
// ground scrolling under it both turn them (degrees per second per unit per second: 180 / (pi r)).
void BuildWheels(Scene& scene, GameObject& tank, Transform* body) {
    constexpr float kWheelRadius = 0.1f;
    // Rolling without slipping: one unit of travel turns a wheel by 1 / r radians. With r = 0.1
    // that is 10 radians, about 573 degrees or 1.6 turns. Change the radius together with the
    // wheel picture's size, or the wheels will seem to slide.
    constexpr float kRoll = 180.f / (3.14159265f * kWheelRadius);
    // One speed source for the five wheels keeps them turning together.
    auto* spin = tank.AddComponent<WheelSpriteFloatGetter>();
    spin->velocityFactor = kRoll;
    // The ground's speed is multiplied in here, so the wheels also roll while the tank stands
    // still over moving ground.
    spin->bgFactor = kRoll * BackgroundsBuilder::kGroundSpeed;
    const Vector3 wheels[] = {
        {-0.5f, -0.29f, 0}, {-0.25f, -0.3f, 0}, {0, -0.3f, 0}, {0.25f, -0.3f, 0}, {0.5f, -0.29f, 0}};
    for (int i = 0; i < 5; ++i) {
        GameObject* w =
            Picture(scene, ("Wheel" + std::to_string(i + 1)).c_str(), "player/wheel", body, wheels[i], 11);
        // Parented to the hull and drawn at order 11, just above the hull's 10, so each wheel
        // covers the painted one.
        w->AddComponent<WheelSpinner>()->speed = spin;
    }
}

// Creates the pictures of all skill levels up front and hides them; showing the right ones is left
// to whoever reads the lists. The order within a list carries meaning. Most lists hold one picture
// per level, but extraMissileSprites holds five: the front launcher, then the small pair, then the
// big pair, so a level is not an index there.
void BuildDecorations(Scene& scene, PlayerController& p, Transform* body) {
    auto pic = [&](const char* name, const char* sprite, Vector3 at, int order = 11, float angle = 0) {
        // The parent is the hull even for the pieces on the dome, so they travel with the tank but
        // do not turn with the gun.
        GameObject* g = Picture(scene, name, sprite, body, at, order, angle);
        // Hidden at once, so a tank without skills shows none of them.
        g->SetActive(false);
        return Ref<GameObject>(g);
    };
    // Each picture's pivot is its foot, placed on the deck (0.1 above the body's centre) or the dome.
    // Missile pods on the rear deck, one more per level.
    p.missileSprites = {pic("Missile1", "player/missile_pod", {-0.64f, 0.08f, 0}),
                        pic("Missile2", "player/missile_pod", {-0.48f, 0.08f, 0}),
                        pic("Missile3", "player/missile_pod", {-0.32f, 0.1f, 0})};
    // The laser emitter on top of the dome, larger at each level.
    p.laserSprites = {pic("Laser1", "player/laser_emitter_1", {0, 0.32f, 0}, 12),
                      pic("Laser2", "player/laser_emitter_2", {0, 0.32f, 0}, 12),
                      pic("Laser3", "player/laser_emitter_3", {0, 0.31f, 0}, 12)};
    // Rocket launchers: one on the sloped front, then a pair over the track ends, then the big pair and
    // the front one.
    p.extraMissileSprites = {pic("ExtraMissile1", "player/extra_launcher", {0.54f, 0.02f, 0}),
                             pic("ExtraMissile21", "player/extra_launcher", {-0.74f, -0.02f, 0}),
                             pic("ExtraMissile22", "player/extra_launcher", {0.74f, -0.06f, 0}),
                             pic("ExtraMissile31", "player/extra_launcher_big", {-0.74f, -0.04f, 0}),
                             pic("ExtraMissile32", "player/extra_launcher_big", {0.76f, -0.08f, 0})};
    // The tesla coil rising from the dome's right shoulder.
    p.lightningSprites = {pic("Lightning1", "player/lightning_coil_1", {0.25f, 0.2f, 0}, 12),
                          pic("Lightning2", "player/lightning_coil_2", {0.25f, 0.2f, 0}, 12),
                          pic("Lightning3", "player/lightning_coil_3", {0.25f, 0.2f, 0}, 12)};
    // Reactive armour along the hull's lower edge.
    p.explodeSprites = {pic("Explode1", "player/explode_1", {-0.02f, -0.02f, 0}, 12),
                        pic("Explode2", "player/explode_2", {-0.02f, -0.02f, 0}, 12),
                        pic("Explode3", "player/explode_3", {-0.02f, -0.02f, 0}, 12)};
}

// Both ends of the beam are children of the gun, so turning the gun swings the whole beam and
// nothing has to aim it. It starts at 0.95, the muzzle's distance, and ends at 30, which makes it
// at most 29.05 units long.
void BuildLaser(Scene& scene, PlayerController& p, Transform* gun, PlayerShootConditionSystem* shoot) {
    GameObject* beam = Point(scene, "Laser", gun, {0.95f, 0, 0}, 0);
    beam->layer = GameLayers::kPlayerWeapon;
    GameObject* end = Point(scene, "LaserEnd", gun, {30, 0, 0}, 0);
    auto* line = beam->AddComponent<LineRenderer>();
    // Drawn over, not added: the beam's cyan rim must read against a pale sky too.
    line->SetColors(Color{1, 1, 1, 1}, Color{0.85f, 1, 1, 0.9f});
    // Combines the shared shooting condition with a pulse. A pulse of 1.2 seconds fires for half
    // that time, and 0.6 seconds at one hit every 0.15 leaves room for about four hits.
    auto* pulse = beam->AddComponent<PlayerLaserCondition>();
    pulse->deltaTime = TankValues::kLaserPulse;
    pulse->shootCondition = shoot;
    // Enemies and their bullets get separate executors. The combos below choose between them by
    // the tag of the collider that was hit, so an object with neither tag is not handled here.
    auto* hitEnemy = beam->AddComponent<PlayerLaserHitEnemyColliderExecutor>();
    auto* hitBullet = beam->AddComponent<PlayerLaserHitEnemyBulletExecutor>();
    auto* hits = beam->AddComponent<ColliderExecutorSystem>();
    TriggerCombo enemies, bullets;
    enemies.tags = {"Enemy"};
    enemies.colliderExecutors = {hitEnemy};
    bullets.tags = {"EnemyBullet"};
    bullets.colliderExecutors = {hitBullet};
    hits->combos = {enemies, bullets};
    auto* sparks = beam->AddComponent<ParticleFXPositionExecutor>();
    sparks->fxPrefab = Templates::Find(EffectTemplates::kEnergyHit);
    auto* laser = beam->AddComponent<LaserController>();
    laser->lineRenderer = line;
    laser->startTransform = beam->transform;
    laser->endTransform = end->transform;
    laser->material = SpriteLibrary::Get("fx/laser");
    laser->layerOrder = 11;
    // Set to the pulse and not to the shooting condition itself, which would keep the beam on
    // without a break.
    laser->extraFireCondition = pulse;
    laser->raycast = true;
    // The mask limits what the ray can meet, before the tags are compared. A new kind of target
    // needs both a layer in this mask and a tag in the combos.
    laser->hitLayerMasks = GameLayers::PlayerBeamMask();
    laser->executeDeltaTime = TankValues::kLaserHitInterval;
    laser->hitFxExecutor = sparks;
    laser->hitColliderExecutor = hits;
    laser->startFireSound = FindSound("laserStart");
    laser->excuteSound = FindSound("laserHit");
    // FindSound covers one-shot sounds only, so the loop needs its own check for a missing
    // AudioManager.
    if (AudioManager* audio = AudioManager::instance)
        laser->loopingSound = audio->FindLoopingSound("laserLoop");
    // Equal widths at both ends keep the beam from tapering.
    laser->startLaserWidth = laser->endLaserWidth = TankValues::kLaserWidth;
    // Two points are enough, because the beam is a straight line from start to end.
    laser->pointCount = 2;
    laser->canOffset = true;
    laser->offsetSpeed._float = TankValues::kLaserScrollSpeed;
    p.laserController = laser;
}

// Where a weapon hangs decides how it aims. The main gun and the laser sit on the turning gun and
// follow it; the missiles, extra missiles and lightning sit on the hull and leave in fixed
// directions. The firing intervals, apart from the lightning's, are not set here, as they come
// from the upgrade tables.
void BuildWeapons(Scene& scene, GameObject& tank, PlayerController& p, Transform* gun, Transform* body,
                  Transform* parent) {
    auto* shoot = tank.AddComponent<PlayerShootConditionSystem>();
    shoot->playerController = &p;

    // A child of the gun, so bullets appear at the tip of the barrel at any angle.
    GameObject* muzzle = Point(scene, "Muzzle", gun, {TankValues::kMuzzleLength, 0, 0}, 0);
    InstantiateTypeMultirays* fan = nullptr;
    Gun main = MakeGun(*gun->gameObject, fan, kBullet, &tank, parent, shoot, "gunShot");
    fan->spawnTransforms = {muzzle->transform};
    fan->angleBetweenRays = TankValues::kGunFanSpacing;
    fan->spawnFXPrefab = Templates::Find(EffectTemplates::kMuzzleFlash);
    p.gunSpawner = main.spawner;
    // The pattern is kept beside the spawner because the number of rays is not fixed here and
    // changes with upgrades.
    p.gunPattern = fan;

    GameObject* rack = Point(scene, "MissileRack", body, {0, 0, 0}, 0);
    InstantiateTypeSingle* pods = nullptr;
    Gun missiles = MakeGun(*rack, pods, kMissile, &tank, parent, shoot, "missileLaunch");
    // Two points make two missiles per volley. Straight up is 90 degrees, so the left one leans 15
    // degrees to the left and the right one 10 degrees to the right, which parts them at launch.
    pods->spawnTransforms = {Point(scene, "MissileL", rack->transform, {-0.45f, 0.3f, 0}, 105)->transform,
                             Point(scene, "MissileR", rack->transform, {-0.2f, 0.34f, 0}, 80)->transform};
    p.missileSpawner = missiles.spawner;

    // Turned by 90 degrees so that the launcher's forward axis points up.
    GameObject* launcher = Point(scene, "ExtraMissileLauncher", body, {0, 0.5f, 0}, 90);
    InstantiateTypeParallelrays* side = nullptr;
    Gun extra = MakeGun(*launcher, side, kExtraMissile, &tank, parent, shoot, "missileLaunch");
    // Sideways distance between neighbours: three missiles span 0.84 units from first to last.
    side->distanceBetweenRays = TankValues::kExtraMissileSpacing;
    p.extraMissileSpawner = extra.spawner;
    p.extraMissilePattern = side;

    GameObject* coil = Point(scene, "LightningCoil", body, {0.3f, 0.5f, 0}, 90);
    InstantiateTypeSingle* bolt = nullptr;
    Gun lightning = MakeGun(*coil, bolt, kLightning, &tank, parent, shoot, "lightning");
    // Despite its name this is an interval in seconds: 1.5 means one bolt every 1.5 seconds, and a
    // larger value fires less often.
    lightning.spawner->spawningRate = TankValues::kLightningRate;
    p.lightningSpawner = lightning.spawner;

    BuildLaser(scene, p, gun, shoot);
}
}  // namespace

// Returns the root, which the scene has created. The projectile parent is passed on to the
// instantiators, so shots hang there and do not move along with the tank.
GameObject* BuildTank(Scene& scene, Transform* canvasRoot, Transform* projectileParent) {
    GameLayers::Register();
    // Has to precede BuildWeapons, which finds the projectile prefabs by name.
    RegisterProjectiles();
    GameObject* tank = scene.CreateGameObject("Player");
    tank->tag = "Player";
    tank->layer = GameLayers::kPlayer;
    // The screen's bottom edge is at y = -10, so the centre sits at -8.9. The tank starts far to
    // the left, from where it drives in.
    tank->transform->localPosition = {-20, -10 + TankValues::kGroundHeight, 0};
    auto* p = tank->AddComponent<PlayerController>();
    p->maxSideDistance = TankValues::kSideDistance;
    p->deltaSideDistance = TankValues::kSideBand;
    auto* body = tank->AddComponent<Rigidbody2D>();
    // Without gravity nothing pulls the tank off its driving height; the drag then lets it glide
    // to a stop after a push.
    body->SetGravityScale(0);
    body->SetDrag(TankValues::kBodyDrag);
    p->rigidbody = body;
    auto* collider = tank->AddComponent<BoxCollider2D>();
    // As a trigger it reports overlaps without being pushed about by what it touches.
    collider->isTrigger = true;
    collider->size = {1.4f, 0.8f};
    p->collider = collider;
    p->tankSpeed = tank->AddComponent<Speed>();

    GameObject* bodyPicture = Picture(scene, "Body", "player/tank", tank->transform, {0, 0, 0}, 10);
    p->tankSpriteRenderer = bodyPicture->GetComponent<SpriteRenderer>();
    p->bodyObject = bodyPicture;
    // The gun picture points along its own x axis, so 90 degrees makes it start upright. It hangs
    // on the root beside the hull, and its order of 9 hides its foot behind the dome.
    GameObject* gun = Picture(scene, "Gun", "player/gun", tank->transform, {0, 0.2f, 0}, 9, 90);
    p->gunSpriteRenderer = gun->GetComponent<SpriteRenderer>();
    BuildDecorations(scene, *p, bodyPicture->transform);
    BuildWheels(scene, *tank, bodyPicture->transform);

    GameObject* shield = Picture(scene, "Shield", "player/shield", tank->transform, {0, 0.1f, 0}, 13);
    auto* bubble = shield->GetComponent<SpriteRenderer>();
    bubble->material.blend = BlendMode::Additive;
    // With additive blending black adds no light, so the bubble is invisible until it is given a
    // colour.
    bubble->color = Color{0, 0, 0, 0.85f};
    auto* field = shield->AddComponent<ForceFieldController>();
    field->meshRenderer = bubble;
    p->shieldController = field;

    p->shieldExplodeExecutor = Effect(*tank, EffectTemplates::kHitBurst);
    // A single executor serves the three shield colours, since the chained assignment calls Effect
    // once. Changing it through one field changes it for the other two.
    p->shieldRedExecutor = p->shieldYellowExecutor = p->shieldGreenExecutor =
        Effect(*tank, EffectTemplates::kPickupSparkle);
    p->eatItemFxExecutor = Effect(*tank, EffectTemplates::kPickupSparkle);
    p->dieFXExecutor = Effect(*tank, EffectTemplates::kExplosionBig);
    auto* bomb = tank->AddComponent<PlayerBombFXExecutor>();
    bomb->flashTime = TankValues::kBombFlashTime;
    p->bombFXExecutor = bomb;
    p->tankExplodeSound = FindSound("tankExplode");
    p->shieldRecharge = FindSound("shieldRecharge");
    p->shieldBreak = FindSound("shieldBreak");
    p->bombSound = FindSound("bomb");

    BuildControls(scene, *tank, *p, gun->transform, canvasRoot);
    BuildWeapons(scene, *tank, *p, gun->transform, bodyPicture->transform, projectileParent);
    // Comes after the builders, because validation needs the references they have stored. The
    // laser has its own call, as it was wired separately in BuildLaser.
    p->ValidateSettings();
    if (LaserController* laser = p->laserController.get()) laser->ValidateSettings();
    return tank;
}
}  // namespace PlayerTemplates
