#pragma once

#include <vector>

#include "components/BaseDirectionGetter.h"
#include "components/BaseFloatGetter.h"
#include "components/BaseQuaternionGetter.h"
#include "components/ConditionSystem.h"
#include "components/TransformController.h"
#include "components/ValueComponents.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class Joystick;
class LeadTargetDirectionGetter;
class PointerArea;
class Rigidbody2D;

// The tank's input: horizontal steering with soft side limits, the moving conditions, and the gun's
// aim. The keyboard's (and a gamepad's left stick's) horizontal axis steers in every scheme: where a
// getter reads a stick it takes the stronger of the stick and that axis.

// Side limits of the tank's travel, from the play zone and the tank's maxSideDistance /
// deltaSideDistance: it may come no nearer an edge than leftOfLeft / rightOfRight and slows across the
// band of deltaSideDistance before them.
struct TankSideLimits {
    float leftOfLeft = 0, rightOfLeft = 0, leftOfRight = 0, rightOfRight = 0;
    static TankSideLimits FromPlayZone();
};

// Extra margins on the side a ground enemy came from (it needs the room), `amount` units; 0 both when
// there is no ground enemy or the game is not in play.
void GroundEnemyMargins(float amount, float& left, float& right);

// The raw horizontal axis of the keyboard or the gamepad's left stick, -1, 0, 1 from keys: no ramp, so
// the tank answers the key at once.
float KeyboardHorizontal();

// Steering by the scheme-1 movement stick, analogue: (f x h', 0) with the stick's horizontal h, slowed
// by f across the bands before the limits, pushed back once beyond them (whether or not the stick is
// pushed), and a dead zone of 0.2 (full deflection gives 0.8). Without a stick it reads the keyboard.
class CustomJoystickDirectionGetter : public BaseDirectionGetter {
public:
    static constexpr float kDeadZone = 0.2f;
    static constexpr float kGroundMargin = 2.5f;

    Ref<Joystick> joystick;
    TransformRef objectTransform;
    float leftOfLeft = 0, rightOfLeft = 0, leftOfRight = 0, rightOfRight = 0;

    void Start() override { ComputeLimits(); }
    Vector2 Get() override;
    void ComputeLimits();

protected:
    // The input the limits work on: the raw stick value here; the quantised one in the scheme-3 getter.
    virtual float Shape(float h) const { return h; }
    // Horizontal input: the stronger of the held stick and the keyboard axis.
    virtual float RawHorizontal() const;

private:
    bool limitsKnown_ = false;
};

// The scheme-3 stick: the same limits, with the input quantised first (|h| >= 0.5 reads as full
// deflection, less as 2h), so a thumb resting anywhere past halfway drives at full speed.
class CustomJoystick1DirectionGetter : public CustomJoystickDirectionGetter {
protected:
    float Shape(float h) const override;
};

// Direct touch: towards the finger at up to full speed, slowing within 1.5 units and stopping 0.5
// short of it, never past the side limits (0.4 wider than the sticks' ones).
class CustomToTouchDirectionGetter : public BaseDirectionGetter {
public:
    static constexpr float kGroundMargin = 3;

    Ref<TouchPositionGetter> touchPositionGetter;
    TransformRef objectTransform;
    float leftX = 0, rightX = 0;
    Vector2 maxLeftTouchPosition, maxRightTouchPosition;

    void Start() override { ComputeLimits(); }
    Vector2 Get() override;
    void ComputeLimits();

private:
    bool limitsKnown_ = false;
};

// The movement stick is held and pushed more than 0.05 sideways, or the keyboard axis is.
class CustomJoystickMovingConditionSystem : public BaseConditionSystem {
public:
    Ref<Joystick> joystick;
    bool Result() override;
};

// A finger is down more than half a unit to the side of the tank.
class CustomTouchMovingConditionSystem : public BaseConditionSystem {
public:
    Ref<IsTouchingConditionSystem> isTouchingConditionSystem;
    Ref<BaseDirectionGetter> toTouchDirectionGetter;
    TransformRef objectTransform;
    bool Result() override;
};

// Whether any of `conditions` holds (none: no). Empty entries are passed over.
class AnyConditionSystem : public BaseConditionSystem {
public:
    std::vector<Ref<BaseConditionSystem>> conditions;
    bool Result() override;
};

// The aim of a scheme that fires while its aim is held (`aim`), kept on after it lets go when the
// auto-fire assist is on: once aimed in this life, the gun goes on firing where it points. A life's end
// or the game's end lets go of it.
class AutoFireConditionSystem : public BaseConditionSystem {
public:
    Ref<BaseConditionSystem> aim;
    bool Result() override;

private:
    bool latched_ = false;
};

// `preferred` while `preferWhen` holds, else `otherwise` (the touch scheme's keyboard steering).
class PreferredDirectionGetter : public BaseDirectionGetter {
public:
    Ref<BaseConditionSystem> preferWhen;
    Ref<BaseDirectionGetter> preferred, otherwise;
    Vector2 Get() override;
};

// The gun's aim from `gunDirectionGetter`, never below the horizontal: a downward direction keeps only
// its sideways part. A zero direction (a stick at rest, as a floating stick is where the finger lands)
// keeps `currentAim`'s rotation, so the gun holds its aim; without `currentAim` it points right.
class CustomGunQuaternionGetter : public BaseQuaternionGetter {
public:
    Ref<BaseDirectionGetter> gunDirectionGetter;
    TransformRef currentAim;  // the gun
    Rotation Get() override;
};

// The scheme-1 aim: the aiming stick while it is held, else a gamepad's right stick.
class AimStickDirectionGetter : public BaseDirectionGetter {
public:
    Ref<Joystick> joystick;
    Vector2 Get() override;
};

// The aiming stick is held, or a gamepad's right stick is pushed beyond its dead zone.
class AimStickConditionSystem : public JoystickConditionSystem {
public:
    bool Result() override;
};

// Aiming by keys, for a keyboard alone: the aim-left action (J or Z by default) turns the gun left,
// aim-right (K or X) right (both at kTurnSpeed, never below the horizontal), fire (Up or W) holds it
// where it points; the gun fires while any of them is held.
struct KeyAim {
    static constexpr float kTurnSpeed = 120;  // degrees per second
    // Whether an aiming key is held.
    static bool Held();
    // -1 (turn left, counter-clockwise), 0 or 1 (turn right).
    static int Turn();
};

// The key aim from `objectTransform` (the gun): its current direction turned by this frame's key
// turn; zero (hold the aim) while no turning key is held.
class KeyAimDirectionGetter : public BaseDirectionGetter {
public:
    TransformRef objectTransform;
    Vector2 Get() override;
};

// An aiming key is held.
class KeyAimConditionSystem : public BaseConditionSystem {
public:
    bool Result() override { return KeyAim::Held(); }
};

// From `objectTransform` (the gun) to the pointer holding `area`, in world units; zero while it is
// not held.
class PointerAimDirectionGetter : public BaseDirectionGetter {
public:
    Ref<PointerArea> area;
    TransformRef objectTransform;
    Vector2 Get() override;
};

// `area` is held by a finger or the mouse.
class PointerAreaHeldConditionSystem : public BaseConditionSystem {
public:
    Ref<PointerArea> area;
    bool Result() override;
};

// Scheme 3 fires while there is something to aim at.
class HasTargetConditionSystem : public BaseConditionSystem {
public:
    Ref<LeadTargetDirectionGetter> targetGetter;
    bool Result() override;
};

// `perSecond` times this frame's scaled time: a turn or speed limit for a driver stepped every frame.
class PerFrameFloatGetter : public BaseFloatGetter {
public:
    float perSecond = 0;
    float Get() override;
};

// Moves `objectTransform` sideways by `directionGetter` x `speedComponent.speed` units per second,
// integrated over this frame (a driver stepped every frame, so motion is as smooth as the display);
// the body's velocity is held at zero so nothing drifts once the input stops.
class TankMovementExecutor : public BaseTransformExecutor {
public:
    TransformRef objectTransform;
    Ref<Rigidbody2D> _rigidbody;
    Ref<Speed> speedComponent;
    Ref<BaseDirectionGetter> directionGetter;

    void Execute() override;
};
