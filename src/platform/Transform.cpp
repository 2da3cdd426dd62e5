/*
 * Computes 2D poses through a chain of parents and keeps the parent and child lists in step. World
 * values are worked out on each call by walking up from the local fields, and the setters convert
 * a world value back through the parent. An object without a parent is listed by its scene
 * instead, so ordering and detaching go there. SetParent joins the two halves: it reads the world
 * pose, moves the object between lists, then writes the pose back if asked.
 */
#include "platform/Transform.h"

#include "platform/Time.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"

// The product applies `o` first, then this one. With a parent at (10, 0) turned by 90 degrees (a =
// 0, b = 1) and a child at (2, 0), the child lands at (10, 2).
Transform::Affine Transform::Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.z = z + o.z;
    return r;
}

Transform::Affine Transform::Affine::Inverse() const {
    Affine r;
    float det = a * d - b * c;
    // A scale of 0 makes the determinant 0; a tiny value of the same sign stands in for it, so
    // there is no division by zero.
    if (std::fabs(det) < 1e-12f) det = det < 0 ? -1e-12f : 1e-12f;
    float inv = 1.f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The offset is undone after the turn and scale, so it goes through the inverted r.a to r.d
    // set just above.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.z = -z;
    return r;
}

Transform::Affine Transform::localMatrix() const {
    float rad = localEulerAngles.z * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine m;
    m.a = cs * localScale.x;
    m.b = sn * localScale.x;
    m.c = -sn * localScale.y;
    m.d = cs * localScale.y;
    m.tx = localPosition.x;
    m.ty = localPosition.y;
    m.z = localPosition.z;
    return m;
}

Transform::Affine Transform::localToWorld() const {
    Affine m = localMatrix();
    // Each ancestor is multiplied on the left, so the nearest parent applies first and the root
    // last.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition;
    Affine pm = parent_->localToWorld();
    Vector2 p = pm.Apply({localPosition.x, localPosition.y});
    return {p.x, p.y, pm.z + localPosition.z};
}

void Transform::SetPosition(Vector3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Affine inv = parent_->localToWorld().Inverse();
    Vector2 p = inv.Apply({world.x, world.y});
    // inv.z is minus the parent's world z: with the parent at 3, a world z of 5 is stored as 2.
    localPosition = {p.x, p.y, world.z + inv.z};
}

Vector3 Transform::eulerAngles() const {
    Vector3 e = localEulerAngles;
    for (const Transform* p = parent_; p; p = p->parent_) e.z += p->localEulerAngles.z;
    return e;
}

void Transform::SetEulerAngles(Vector3 world) {
    // Under a parent at 30 degrees, a world angle of 90 is stored as 60.
    float parentZ = parent_ ? parent_->eulerAngles().z : 0.f;
    localEulerAngles = {world.x, world.y, world.z - parentZ};
}

// Scales multiply axis by axis and ignore rotation in between: under a parent scaled (2, 1), a
// child turned by 90 degrees still reports its own x doubled.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* p = parent_; p; p = p->parent_) {
        s.x *= p->localScale.x;
        s.y *= p->localScale.y;
        s.z *= p->localScale.z;
    }
    return s;
}

Vector3 Transform::right() const {
    float r = eulerAngles().z * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

Vector3 Transform::up() const {
    float r = eulerAngles().z * Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r), 0};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Affine m = localToWorld();
    Vector2 p = m.Apply({local.x, local.y});
    return {p.x, p.y, m.z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Affine inv = localToWorld().Inverse();
    Vector2 p = inv.Apply({world.x, world.y});
    return {p.x, p.y, world.z + inv.z};
}

// Applies the summed rotation but no scale or offset, so the vector keeps its length.
Vector3 Transform::TransformDirection(Vector3 local) const {
    float r = eulerAngles().z * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y, local.z};
}

void Transform::Translate(Vector3 delta) {
    Vector3 d = TransformDirection(delta);
    SetPosition(position() + d);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[size_t(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject->scene()->RootIndexOf(gameObject);
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return int(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        gameObject->scene()->SetRootIndex(gameObject, index);
        return;
    }
    auto& v = parent_->children_;
    auto it = std::find(v.begin(), v.end(), this);
    if (it == v.end()) return;
    // The index counts places after removal. Moving A to 2 in A, B, C leaves B, C, and inserting
    // at 2 gives B, C, A.
    v.erase(it);
    index = std::clamp(index, 0, int(v.size()));
    v.insert(v.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // Far beyond any real child count, so under a parent the clamp turns it into the end of the
    // list.
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* c : children_)
        if (c->gameObject->name == name) return c;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Leaves the object in no list at all; SetParent adds it to the new one right after.
void Transform::DetachFromParent() {
    if (!parent_) {
        gameObject->scene()->RemoveRoot(gameObject);
        return;
    }
    // A child is listed once: find and erase it (one memmove) instead of compacting the whole list.
    auto& v = parent_->children_;
    if (auto it = std::find(v.begin(), v.end(), this); it != v.end()) v.erase(it);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // The world pose has to be read before detaching, while the old parent chain still defines it.
    Vector3 wp = position();
    Vector3 we = eulerAngles();
    Vector3 ws = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    SnapDrawnPose();
    if (newParent)
        newParent->children_.push_back(this);
    else
        gameObject->scene()->AddRoot(gameObject);
    if (worldPositionStays) {
        SetPosition(wp);
        SetEulerAngles(we);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scaled by 3 becomes 2. Where the parent's scale is
        // almost 0, the world scale is stored undivided.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-6f ? a : a / b; };
        localScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Comes last, once the new parent is set, because being active in the hierarchy depends on the
    // ancestors.
    gameObject->UpdateActiveInHierarchy();
}

void Transform::SnapDrawnPose() {
    snapStep_ = Time::stepCount();
}
