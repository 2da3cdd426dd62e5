/*
 * Answers, each time it is polled, where the tank should go and where its gun should point, from
 * sticks, keys, touches and scene positions. A zero direction means no input: the movement
 * executor then stays put, while CustomGunQuaternionGetter keeps the gun's present rotation. Side
 * limits are computed once and then reused, and the auto-fire condition remembers that the aim was
 * held.
 */
#include "player/CustomInputGetters.h"

#include "data/GameStatsController.h"

#include <algorithm>
#include <cmath>

#include "core/GameController.h"
#include "core/PlayZone.h"
#include "enemies/EnemyController.h"
#include "level/LevelController.h"
#include "level/TutorialController.h"
#include "platform/Camera.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerArea.h"
#include "player/LeadTargetDirectionGetter.h"
#include "player/PlayerController.h"

namespace {
constexpr float kMovingThreshold = 0.05f;

float KeyTurnThisFrame() {
    return KeyAim::kTurnSpeed * Time::deltaTime();
}

float StrongerOf(float a, float b) {
    return std::fabs(a) >= std::fabs(b) ? a : b;
}

float TankX(const TransformRef& t) {
    Transform* tr = t.get();
    return tr ? tr->position().x : 0.f;
}

void SideSettings(float& maxSide, float& deltaSide) {
    maxSide = 0.9f;
    deltaSide = 1.2f;
    if (PlayerController* p = PlayerController::instance) {
        maxSide = p->maxSideDistance;
        deltaSide = p->deltaSideDistance;
    }
}
}  // namespace

// Needs a live BaseGameController. With a zone from -10 to 10 and the fallback distances 0.9 and
// 1.2, the left band runs from -9.1 to -7.9 and the right one from 7.9 to 9.1.
TankSideLimits TankSideLimits::FromPlayZone() {
    float maxSide, deltaSide;
    SideSettings(maxSide, deltaSide);
    const PlayZone& zone = BaseGameController::instance->playZone;
    TankSideLimits l;
    l.leftOfLeft = zone.left + maxSide;
    l.rightOfLeft = l.leftOfLeft + deltaSide;
    l.rightOfRight = zone.right - maxSide;
    l.leftOfRight = l.rightOfRight - deltaSide;
    return l;
}

void GroundEnemyMargins(float amount, float& left, float& right) {
    left = right = 0;
    GameController* gc = GameController::Current();
    if (!gc || !gc->IsInGame()) return;
    LevelController* level = gc->levelController.get();
    NormalEnemyController* ground = level ? level->currentGround.get() : nullptr;
    if (!ground) return;
    if (ground->isSpawnedLeftSide) {
        left = amount;
    } else {
        right = amount;
    }
}

float KeyboardHorizontal() {
    return Input::GetAxisRaw("Horizontal");
}

// The limits are a snapshot: a play zone or player distance changed later has no effect until this
// runs again.
void CustomJoystickDirectionGetter::ComputeLimits() {
    TankSideLimits l = TankSideLimits::FromPlayZone();
    leftOfLeft = l.leftOfLeft;
    rightOfLeft = l.rightOfLeft;
    leftOfRight = l.leftOfRight;
    rightOfRight = l.rightOfRight;
    limitsKnown_ = true;
}

float CustomJoystickDirectionGetter::RawHorizontal() const {
    float keys = KeyboardHorizontal();
    Joystick* stick = joystick.get();
    return stick && stick->isHeld() ? StrongerOf(stick->Horizontal(), keys) : keys;
}

Vector2 CustomJoystickDirectionGetter::Get() {
    if (!limitsKnown_) ComputeLimits();
    float mL, mR;
    GroundEnemyMargins(kGroundMargin, mL, mR);
    const float x = TankX(objectTransform);
    const float h = RawHorizontal();
    // A band of zero width would divide by zero: it acts as a hard stop at the limit.
    const float leftBand = rightOfLeft - leftOfLeft, rightBand = rightOfRight - leftOfRight;

    // Only outward steering is slowed by f. With a left band from -9.1 to -7.9 and no margin, a
    // tank at -8.5 pushed left gets 0.6 / 1.2 = 0.5, while pushing right from there leaves f at 1.
    float f = 1;
    if (h < 0 && x < mL + rightOfLeft)
        f = leftBand > 0 ? Mathf::Clamp01((x - (mL + leftOfLeft)) / leftBand) : float(x > mL + leftOfLeft);
    if (h > 0 && x > leftOfRight - mR)
        f = rightBand > 0 ? Mathf::Clamp01(1 - (x - (leftOfRight - mR)) / rightBand)
                          : float(x < rightOfRight - mR);

    float hp = Shape(h);
    // Beyond a limit the tank is pushed back in, in proportion to how far out it is.
    if (hp <= 0 && x < mL + leftOfLeft) {
        // A centred stick also enters here, but inward steering keeps its own value. At -9.4 with
        // the limit at -9.1, f is 0.3 and hp 1, which the dead zone below makes 0.8, so the result
        // is 0.24.
        f = std::fabs(x - (mL + leftOfLeft));
        hp = 1;
    }
    if (hp >= 0 && x > rightOfRight - mR) {
        f = std::fabs(x - (rightOfRight - mR));
        hp = -1;
    }
    // The dead zone is subtracted, not just cut out, so speed grows from zero without a jump: 0.1
    // gives 0, 0.5 gives 0.3 and 1 gives 0.8.
    hp = hp < 0 ? std::min(hp + kDeadZone, 0.f) : std::max(hp - kDeadZone, 0.f);
    return {f * hp, 0};
}

float CustomJoystick1DirectionGetter::Shape(float h) const {
    if (std::fabs(h) >= 0.5f) return h >= 0 ? 1.f : -1.f;
    // Doubling meets full deflection at 0.5 without a step. The caller's dead zone applies
    // afterwards, so 0.1 becomes 0.2 and then 0, and 0.3 becomes 0.6 and then 0.4.
    return 2 * h;
}

void CustomToTouchDirectionGetter::ComputeLimits() {
    float maxSide, deltaSide;
    SideSettings(maxSide, deltaSide);
    const PlayZone& zone = BaseGameController::instance->playZone;
    leftX = zone.left + maxSide - 0.4f;
    rightX = zone.right - maxSide + 0.4f;
    maxLeftTouchPosition = {leftX, 0};
    maxRightTouchPosition = {rightX, 0};
    limitsKnown_ = true;
}

Vector2 CustomToTouchDirectionGetter::Get() {
    if (!limitsKnown_) ComputeLimits();
    TouchPositionGetter* touch = touchPositionGetter.get();
    if (!touch) return {};
    float mL, mR;
    GroundEnemyMargins(kGroundMargin, mL, mR);
    Vector2 t = touch->Get();
    if (t.x < mL + leftX) t = {leftX + mL, 0};
    if (t.x > rightX - mR) t = {rightX - mR, 0};
    const float x = TankX(objectTransform);
    // Aims half a unit short of the finger on the tank's side. From x = 0 a finger at 3 gives 2.5,
    // cut to 1 below; at 1.2 it gives 0.7, which slows the approach.
    t.x += t.x <= x ? 0.5f : -0.5f;
    Vector2 d{t.x - x, 0};
    if (d.magnitude() > 1) d = d.normalized();
    return d;
}

bool CustomJoystickMovingConditionSystem::Result() {
    if (std::fabs(KeyboardHorizontal()) > kMovingThreshold) return true;
    Joystick* stick = joystick.get();
    return stick && stick->isHeld() && std::fabs(stick->Horizontal()) > kMovingThreshold;
}

bool CustomTouchMovingConditionSystem::Result() {
    IsTouchingConditionSystem* touching = isTouchingConditionSystem.get();
    BaseDirectionGetter* toTouch = toTouchDirectionGetter.get();
    // CustomToTouchDirectionGetter has already taken half a unit off the distance, so with it the
    // finger, held within the side limits, must be more than one unit away to count as moving.
    return touching && toTouch && touching->Result() && std::fabs(toTouch->Get().x) > 0.5f;
}

bool AnyConditionSystem::Result() {
    for (const Ref<BaseConditionSystem>& c : conditions)
        if (BaseConditionSystem* x = c.get(); x && x->Result()) return true;
    return false;
}

Vector2 PreferredDirectionGetter::Get() {
    BaseConditionSystem* when = preferWhen.get();
    BaseDirectionGetter* getter = (when && when->Result()) ? preferred.get() : otherwise.get();
    return getter ? getter->Get() : Vector2{};
}

Rotation CustomGunQuaternionGetter::Get() {
    BaseDirectionGetter* getter = gunDirectionGetter.get();
    Vector2 d = getter ? getter->Get() : Vector2{};
    // Flattening comes before the zero test: (0, -1) becomes zero and holds the current aim, while
    // (-1, -1) becomes (-1, 0) and points left at 180 degrees.
    if (d.y < 0) d = {d.x, 0};
    if (d.x == 0 && d.y == 0) {
        Transform* gun = currentAim.get();
        return gun ? Rotation::Of(*gun) : Rotation::AboutZ(0);
    }
    return Rotation::AboutZ(std::atan2(d.y, d.x) * Mathf::Rad2Deg);
}

Vector2 AimStickDirectionGetter::Get() {
    Joystick* stick = joystick.get();
    if (stick && stick->isHeld()) return stick->Direction();
    return Input::GetRightStick();
}

bool AutoFireConditionSystem::Result() {
    BaseConditionSystem* a = aim.get();
    bool held = a && a->Result();
    GameStatsController* stats = GameStatsController::Instance();
    PlayerController* tank = PlayerController::instance;
    if (!stats || !stats->config.autoFire || !tank ||
        tank->playerState != PlayerController::PlayerState::ACTION) {
        // Clearing the latch outside ACTION means that the next life does not fire until the aim
        // is held again; switching the assist off clears it as well.
        latched_ = false;
        return held;
    }
    latched_ = latched_ || held;
    return latched_;
}

bool AimStickConditionSystem::Result() {
    Joystick* stick = joystick.get();
    if (stick && stick->isHeld()) return true;
    return Input::GetRightStick().magnitude() > 0;
}

bool KeyAim::Held() {
    // The aim and fire actions' own keys, whatever keys the player bound to them.
    for (InputAction a : {InputAction::AimLeft, InputAction::AimRight, InputAction::Fire})
        if (Input::GetKey(InputBindings::ActionKey(a))) return true;
    return false;
}

int KeyAim::Turn() {
    bool left = Input::GetKey(InputBindings::ActionKey(InputAction::AimLeft));
    bool right = Input::GetKey(InputBindings::ActionKey(InputAction::AimRight));
    return int(right) - int(left);
}

Vector2 KeyAimDirectionGetter::Get() {
    Transform* gun = objectTransform.get();
    int turn = KeyAim::Turn();
    if (!gun || turn == 0) return {};
    // The gun's angle folded into 0..180 (it never points below the horizontal), then turned.
    float angle = gun->rotationZ();
    // Adding 360 before fmod makes small negative angles positive. An angle under the horizontal
    // then snaps to the nearer side: -10 becomes 350 and so 0, while 200 becomes 180.
    angle = std::fmod(angle + 360.f, 360.f);
    if (angle > 270) angle = 0;
    if (angle > 180) angle = 180;
    // Angles grow counter-clockwise, so a right turn of 1 is subtracted: at 120 degrees per second
    // a 0.02 s frame takes 90 to 87.6.
    angle = std::clamp(angle - float(turn) * KeyTurnThisFrame(), 0.f, 180.f);
    float r = angle * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

Vector2 PointerAimDirectionGetter::Get() {
    PointerArea* a = area.get();
    Transform* gun = objectTransform.get();
    Camera* camera = Camera::main();
    if (!a || !gun || !camera || !a->isHeld()) return {};
    Vector2 p = a->heldPosition();
    Vector3 world = camera->ScreenToWorldPoint({p.x, p.y, 0});
    Vector3 g = gun->position();
    return {world.x - g.x, world.y - g.y};
}

bool PointerAreaHeldConditionSystem::Result() {
    PointerArea* a = area.get();
    return a && a->isHeld();
}

bool HasTargetConditionSystem::Result() {
    LeadTargetDirectionGetter* g = targetGetter.get();
    if (!g) return false;
    // The returned direction is dropped; Get is called first so that target() is read after it.
    g->Get();
    return g->target() != nullptr;
}

float PerFrameFloatGetter::Get() {
    return perSecond * Time::deltaTime();
}

void TankMovementExecutor::Execute() {
    Transform* t = objectTransform.get();
    BaseDirectionGetter* direction = directionGetter.get();
    Speed* speed = speedComponent.get();
    if (!t || !direction || !speed) return;
    Vector2 d = direction->Get();
    // Only the sideways part is used, scaled by frame time: 0.8 at speed 5 over 0.02 s moves 0.08
    // units.
    t->TranslateWorld({d.x * speed->speed * Time::deltaTime(), 0, 0});
    if (Rigidbody2D* body = _rigidbody.get()) body->SetVelocity({0, 0});
}
