/*
 * Small helpers for screen edges, angles, placement, random picks, rounding, index stepping and
 * visibility. They keep no state of their own: camera values are fetched anew on each call, and
 * transforms are changed in place. Bad input such as a missing camera, an empty list or an index
 * out of range mostly leads to a log line and a neutral result, so callers get a usable value. The
 * float rounding functions scale by a power of ten, round and scale back, while the int versions
 * go through a saturating cast.
 */
#include "toolkit/Helpers.h"

#include <cmath>

#include "core/CameraInstance.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"

namespace {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;

// Logs on each call without a camera; the callers then answer 0.
Camera* GameCamera() {
    Camera* cam = CameraInstance::camera();
    if (!cam) Log::Line("Can't find camera");
    return cam;
}

float CameraY() {
    Camera* cam = GameCamera();
    return cam ? cam->transform->position().y : 0.f;
}

float CameraX() {
    Camera* cam = GameCamera();
    return cam ? cam->transform->position().x : 0.f;
}

// Half-to-even rounding of an already scaled value.
float RoundHalfEven(float value) {
    float whole = std::trunc(value);
    float fraction = value - whole;
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The next line mirrors
    // this for negatives, so -2.5 gives -2.
    if (value >= 0 && fraction == 0.5f) return std::fmod(whole, 2.f) == 0 ? whole : whole + 1;
    if (value < 0 && fraction == -0.5f) return std::fmod(whole, 2.f) == 0 ? whole : whole - 1;
    return value >= 0 ? std::floor(value + 0.5f) : std::ceil(value - 0.5f);
}

float PowerOfTen(int digits) {
    return std::pow(10.f, float(digits));
}

// Integer casts of floats that may be huge or not finite: saturate instead of undefined behaviour.
int ToInt(float v) {
    // NaN is the one value that differs from itself; it becomes 0.
    if (!(v == v)) return 0;
    // As a float the limit is rounded up to 2147483648, so every value passing both tests fits an
    // int.
    if (v >= 2147483647.f) return 2147483647;
    if (v <= -2147483648.f) return -2147483647 - 1;
    return int(v);
}
}  // namespace

// ---- Screen edges ----

float Helpers::CameraWidth() {
    return CameraInstance::cameraWidth();
}
float Helpers::CameraHeight() {
    return CameraInstance::cameraHeight();
}

// World edges are the camera position plus or minus half the view: at y 2 with height 10, the top
// is 7 and the bottom -3.
float Helpers::TopScreenWorldPosition() {
    return CameraY() + CameraHeight() * 0.5f;
}
float Helpers::BottomScreenWorldPosition() {
    return CameraY() - CameraHeight() * 0.5f;
}
float Helpers::LeftScreenWorldPosition() {
    return CameraX() - CameraWidth() * 0.5f;
}
float Helpers::RightScreenWorldPosition() {
    return CameraX() + CameraWidth() * 0.5f;
}

// UI edges leave the camera position out and are symmetric around 0. With orthographicSize 5 and
// aspect 1.6, the top is 5 and the right edge 8.
float Helpers::TopScreenUIPosition() {
    Camera* cam = GameCamera();
    return cam ? cam->orthographicSize : 0.f;
}
float Helpers::BotScreenUIPosition() {
    return -TopScreenUIPosition();
}
float Helpers::RightScreenUIPosition() {
    Camera* cam = GameCamera();
    return cam ? cam->orthographicSize * cam->aspect() : 0.f;
}
float Helpers::LeftScreenUIPosition() {
    return -RightScreenUIPosition();
}

// ---- Vectors and angles ----

Vector2 Helpers::CalculateVector(float angle) {
    // Degrees, counter-clockwise from the x axis: 0 gives (1, 0), and 90 gives (0, 1) up to float
    // error.
    float rad = angle * kDeg2Rad;
    return {std::cos(rad), std::sin(rad)};
}

Vector2 Helpers::CalculateVector(Rotation rotation) {
    return CalculateVector(rotation.z());
}

// Rounding each part removes float noise around 0, but the result may no longer have length 1: 45
// degrees at two digits gives (0.71, 0.71).
Vector2 Helpers::CalculateVector(Rotation rotation, int num_digits) {
    Vector2 v = CalculateVector(rotation);
    return {Round(v.x, num_digits), Round(v.y, num_digits)};
}

// The answer lies in -180..180, and a zero vector gives 0.
float Helpers::CalculateAngle(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * kRad2Deg;
}

// Brings the angle into 0 up to but not including 360, so -90 becomes 270. A tiny negative angle
// plus 360 can round to exactly 360, which the last line turns into 0.
float Helpers::CalculateAngle(Rotation rotation) {
    float a = std::fmod(rotation.z(), 360.f);
    if (a < 0) a += 360.f;
    return a >= 360.f ? 0.f : a;
}

Rotation Helpers::CalculateQuaternionRotation(Vector2 direction, float randomAngle) {
    float angle = CalculateAngle(direction);
    // The spread goes both ways: 10 turns the direction by up to 10 degrees either side. At 0 no
    // random number is drawn.
    if (randomAngle != 0) angle += Random::Range(-randomAngle, randomAngle);
    return Rotation::AboutZ(angle);
}

Rotation Helpers::CalculateQuaternionRotation(Vector2 target, Vector2 current) {
    return Rotation::AboutZ(CalculateAngle(target - current));
}

// A point in the square from -1 to 1, not a unit direction; its length can reach about 1.41.
Vector2 Helpers::GetRandomVector2() {
    float x = Random::Range(-1.f, 1.f);
    float y = Random::Range(-1.f, 1.f);
    return {x, y};
}

Vector3 Helpers::GetRandomVector3() {
    float x = Random::Range(-1.f, 1.f);
    float y = Random::Range(-1.f, 1.f);
    return {x, y, 0};
}

// ---- Placement ----

Transform* Helpers::SetX(Transform* t, float value) {
    // The setters hand the transform back for chaining, and null passes straight through.
    if (!t) return t;
    Vector3 p = t->position();
    p.x = value;
    t->SetPosition(p);
    return t;
}

Transform* Helpers::SetY(Transform* t, float value) {
    if (!t) return t;
    Vector3 p = t->position();
    p.y = value;
    t->SetPosition(p);
    return t;
}

Transform* Helpers::FlipX(Transform* t, bool positive) {
    if (!t) return t;
    // Starting from the absolute value makes this set a side instead of toggling it: repeated
    // calls with the same flag change nothing, and the size is kept.
    float x = std::fabs(t->localScale.x);
    t->localScale.x = positive ? x : -x;
    return t;
}

bool Helpers::IsInMiddle(const Transform* t) {
    if (!t || !t->parent()) return false;
    int index = t->GetSiblingIndex();
    if (index == 0) return false;
    // Needs a sibling on both sides. Index 1 of 3 children passes, while index 2 fails because 3
    // is less than 4.
    return t->parent()->childCount() >= index + 2;
}

void Helpers::SetMiddlePosition(Transform* t, float percent) {
    if (!IsInMiddle(t)) return;
    int index = t->GetSiblingIndex();
    Vector3 prev = t->parent()->GetChild(index - 1)->position();
    Vector3 next = t->parent()->GetChild(index + 1)->position();
    // The percent is not clamped: 0.25 between x 0 and x 4 gives 1, while values outside 0..1 land
    // beyond the neighbours.
    t->SetPosition(prev + (next - prev) * percent);
}

void Helpers::OneScale(Transform* t) {
    if (!t) return;
    // Mirroring survives because the signs of x and y are kept; a scale of 0 becomes 1.
    t->localScale = {t->localScale.x < 0 ? -1.f : 1.f, t->localScale.y < 0 ? -1.f : 1.f, 1.f};
}

// ---- Random picks ----

Vector2 Helpers::GetRandomPosition(const BoxCollider2D* box) {
    if (!box) {
        Log::Line("GetRandomPosition: no collider");
        return {};
    }
    Vector3 p = box->transform->position();
    Vector3 s = box->transform->localScale;
    // Offset and size are scaled before use. Position 10, offset 1, size 4 and scale 2 give centre
    // 12 and half width 4, so x is drawn from 8 to 16.
    float cx = p.x + box->offset.x * s.x, cy = p.y + box->offset.y * s.y;
    float hw = box->size.x * 0.5f * s.x, hh = box->size.y * 0.5f * s.y;
    float x = Random::Range(cx - hw, cx + hw);
    float y = Random::Range(cy - hh, cy + hh);
    return {x, y};
}

Vector2 Helpers::GetRandomPosition(std::span<BoxCollider2D* const> boxes) {
    // The list is checked first because there is no element to pick from an empty one.
    if (boxes.empty()) {
        Log::Line("RandomElement: empty list");
        return {};
    }
    return GetRandomPosition(RandomElement(boxes));
}

Vector2 Helpers::GetRandomPosition(const CircleCollider2D* circle) {
    if (!circle) {
        Log::Line("GetRandomPosition: no collider");
        return {};
    }
    Vector3 p = circle->transform->position();
    Vector3 s = circle->transform->localScale;
    // Uniform inside the unit circle: the square root keeps the density even across the radius.
    float angle = Random::Range(0.f, 2 * Mathf::PI);
    // A draw of 0.25 gives radius 0.5: a quarter of the points fall in the inner half, which holds
    // a quarter of the area.
    float r = std::sqrt(Random::value());
    Vector2 u{std::cos(angle) * r, std::sin(angle) * r};
    // The larger axis scale sizes the circle, so uneven scaling still gives a circle: radius 0.5
    // at scale (2, 3) becomes 1.5.
    float scale = std::max(s.x, s.y) * circle->radius;
    return Vector2{p.x + circle->offset.x * s.x, p.y + circle->offset.y * s.y} + u * scale;
}

bool Helpers::Rand(float _percent) {
    // A chance above 1 is only logged; the draw below then always succeeds.
    if (_percent > 1) Log::Line("_percent > 1");
    return Random::Range(0.f, 1.f) < _percent;
}

// ---- Rounding ----

float Helpers::Rounddown(float num, int num_digits) {
    // Digits may be negative: 1234 with -2 gives 1200. Floor goes toward minus infinity, so -1.25
    // with 1 gives -1.3.
    float f = PowerOfTen(num_digits);
    return std::floor(num * f) / f;
}

float Helpers::Roundup(float num, int num_digits) {
    float f = PowerOfTen(num_digits);
    return std::ceil(num * f) / f;
}

float Helpers::Round(float num, int num_digits) {
    float f = PowerOfTen(num_digits);
    // Halves go to even at the chosen digit: 0.125 with 2 becomes 12.5, then 12, and gives 0.12.
    return RoundHalfEven(num * f) / f;
}

int Helpers::Rounddown(float num) {
    return ToInt(std::floor(num));
}
int Helpers::Roundup(float num) {
    return ToInt(std::ceil(num));
}
int Helpers::Round(float num) {
    return ToInt(RoundHalfEven(num));
}

// The two early returns also cover start equal to end, so the division never has a zero divisor.
// From 2 to 6, a value of 3 gives 0.25.
float Helpers::CalculatePercent(float start, float end, float t) {
    if (t <= start) return 0;
    if (t >= end) return 1;
    return (t - start) / (end - start);
}

// ---- Indices ----

namespace {
// The shared guard of the next-index operations: logs why an index is out of range.
bool NextIndexInRange(int index, int count) {
    // Only 0..count-1 passes, so a count of 0 or less is always refused and callers can rely on at
    // least one element.
    if (index > count) {
        Log::Line("NextIndex: index > count");
        return false;
    }
    if (index == count) {
        Log::Line("NextIndex: index == count");
        return false;
    }
    if (index < 0) {
        Log::Line("NextIndex: index < 0");
        return false;
    }
    return true;
}
}  // namespace

int Helpers::NextIndex(int index, int count) {
    if (!NextIndexInRange(index, count)) return 0;
    // With 3 elements the order is 0, 1, 2, 0. An index out of range restarts at 0.
    return index + 1 == count ? 0 : index + 1;
}

int Helpers::NextIndexButRollBack(int index, int count, int rollbackNum) {
    if (!NextIndexInRange(index, count)) return 0;
    // The roll-back applies only at the last element: with 5 elements and a roll-back of 2, index
    // 4 goes to 2, so the last three repeat.
    if (index + 1 != count) return index + 1;
    // A roll-back longer than the list would leave the range: stop at the first element.
    int back = index - rollbackNum;
    if (back < 0) {
        Log::Line("NextIndexButRollBack: rollbackNum > index");
        return 0;
    }
    if (back >= count) {
        Log::Line("NextIndexButRollBack: rollbackNum < 0");
        return count - 1;
    }
    return back;
}

int Helpers::PrevIndex(int index, int count) {
    if (count <= 0) {
        Log::Line("PrevIndex: count <= 0");
        return 0;
    }
    if (index >= count) {
        // Past the end: the previous element of the range is its last one.
        Log::Line(index == count ? "PrevIndex: index == count" : "PrevIndex: index > count");
        // Indices out of range on either side answer the last element, which is also where
        // stepping back from 0 leads.
        return count - 1;
    }
    if (index == 0) return count - 1;
    if (index > 0) return index - 1;
    Log::Line("PrevIndex: index <= -1");
    return count - 1;
}

int Helpers::Index(int index, int count) {
    if (count <= 0) {
        Log::Line("Index: count <= 0");
        return 0;
    }
    // Wraps in both directions without logging: with 3 elements, 7 gives 1 and -1 gives 2.
    int r = ToInt(Mathf::Repeat(float(index), float(count)));
    // Float repeat may land exactly on count for huge indices; keep the answer inside the range.
    return std::clamp(r, 0, count - 1);
}

// ---- Visibility ----

void Helpers::ConditionSetActive(bool condition, GameObject* object) {
    if (object) object->SetActive(condition);
}

void Helpers::ConditionSetActive(bool condition, std::span<GameObject* const> objects) {
    // Null entries are skipped, because each object goes through the single-object overload.
    for (GameObject* g : objects) ConditionSetActive(condition, g);
}
