/*
 * Computes 2D vectors on demand from touches, rotations, random draws, positions or input axes;
 * nothing here is normalised afterwards. Each getter that depends on a link resolves it per call,
 * reports it when absent and returns a fallback, or marks it found and computes.
 * ToTouchDirectionGetter builds on TouchPositionGetter, so it also inherits that getter's last
 * remembered position when no finger is down.
 */
#include "components/BaseDirectionGetter.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/Random.h"
#include "platform/input/Input.h"
#include "platform/ui/Joystick.h"

Vector2 TouchPositionGetter::Get() {
    if (Input::touchCount() == 0) {
        missing_.Report(this, "touch");
        return last_;
    }
    Camera* camera = Camera::main();
    if (!camera) {
        missing_.Report(this, "camera");
        return last_;
    }
    missing_.Found();
    // The earliest finger still down; one that lifts this frame leads only when no other is down.
    Touch touch = Input::GetTouch(0);
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            touch = t;
            break;
        }
    }
    // Screen pixels become world units here; only x and y are kept, and `last_` changes only on
    // this successful path.
    Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    last_ = {world.x, world.y};
    return last_;
}

Vector2 AsTransformDirectionGetter::Get() {
    Transform* t = _transform.get();
    if (!t) {
        missing_.Report(this, "_transform");
        return {};
    }
    missing_.Found();
    // The trigonometric functions take radians: a rotation of 90 degrees gives about (0, 1).
    float a = t->rotationZ() * Mathf::Deg2Rad;
    return {std::cos(a), std::sin(a)};
}

Vector2 CircularRandomDirectionGetter::Get() {
    // Radius from the square root of a uniform draw: uniform over the disc's area, not bunched at the centre.
    float angle = Random::Range(0.f, 360.f) * Mathf::Deg2Rad;
    // A draw of 0.25 gives radius 0.5, the circle holding a quarter of the disc's area.
    float r = std::sqrt(Random::value());
    Vector2 p{std::cos(angle) * r, std::sin(angle) * r};
    return customMagnitude ? p * magnitude : p;
}

Vector2 RandomDirectionGetter::Get() {
    // Independent axes fill a square, so the length can reach about 1.41 before scaling, at the
    // corners.
    float x = Random::Range(-1.f, 1.f);
    float y = Random::Range(-1.f, 1.f);
    Vector2 p{x, y};
    return customMagnitude ? p * magnitude : p;
}

Vector2 ToTargetDirectionGetter::Get() {
    Transform* self = objectTransform.get();
    if (!self) {
        missing_.Report(this, "objectTransform");
        return {};
    }
    Transform* to = nullptr;
    // `byGetter` picks one source exclusively: if the getter yields nothing, `target` is not
    // tried.
    if (byGetter) {
        if (BaseTransformGetter* getter = targetTransformGetter.get()) to = getter->Get();
    } else {
        to = target.get();
    }
    if (!to) {
        missing_.Report(this, "target");
        return {};
    }
    missing_.Found();
    // The length is the distance: from (1, 2) to (4, 6) this gives (3, 4), length 5.
    Vector3 d = to->position() - self->position();
    return {d.x, d.y};
}

Vector2 ToTouchDirectionGetter::Get() {
    Transform* self = objectTransform.get();
    TouchPositionGetter* touch = touchPositionGetter.get();
    if (!self || !touch) {
        missing_.Report(this, self ? "touchPositionGetter" : "objectTransform");
        return {};
    }
    missing_.Found();
    Vector3 p = self->position();
    return touch->Get() - Vector2{p.x, p.y};
}

Vector2 JoystickDirectionGetter::Get() {
    Vector2 axes{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    Joystick* stick = joystick.get();
    if (!stick) {
        missing_.Report(this, "joystick");
        return axes;
    }
    missing_.Found();
    // The sum is not clamped: 0.6 from the stick plus 1 from a key gives 1.6.
    return Vector2{stick->Horizontal(), stick->Vertical()} + axes;
}
