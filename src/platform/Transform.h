#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"

class GameObject;

// 2D affine pose with z carried along. Rotation is the Euler z angle in degrees (x/y are kept but do
// not affect the 2D pose). Scale may be negative (flips). World values are computed through the parent chain.
class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* const gameObject;

    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale{1, 1, 1};

    Vector3 position() const;
    void SetPosition(Vector3 world);
    // World Euler angles; z is the sum of the chain's z angles.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    float rotationZ() const { return eulerAngles().z; }
    void SetRotationZ(float degrees) { SetEulerAngles({localEulerAngles.x, localEulerAngles.y, degrees}); }
    Vector3 lossyScale() const;

    // World directions of the local axes.
    Vector3 right() const;
    Vector3 up() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;

    // Moves along the local axes (self space) by `delta`, scaled by nothing.
    void Translate(Vector3 delta);
    void TranslateWorld(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(float degreesZ) { localEulerAngles.z += degreesZ; }

    Transform* parent() const { return parent_; }
    // Re-parents; by default keeps the world pose (position, angle, scale as far as a 2D affine allows).
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or nullptr.
    Transform* Find(std::string_view name) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    // World matrix as a 2D affine (a c tx / b d ty) plus world z.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, z = 0;
        Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        Vector2 ApplyDir(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
        Affine operator*(const Affine& o) const;
        Affine Inverse() const;
    };
    Affine localToWorld() const;

    // Draw this transform and its children at their current pose in the next frame, without blending
    // from where they were before the last step (a teleport). Re-parenting and activation do it too.
    void SnapDrawnPose();
    // The simulation step of the last such mark (0: never).
    uint64_t snapStep() const { return snapStep_; }

private:
    friend class GameObject;
    friend class Scene;
    Affine localMatrix() const;
    void DetachFromParent();

    Transform* parent_ = nullptr;
    uint64_t snapStep_ = 0;
    std::vector<Transform*> children_;
};
