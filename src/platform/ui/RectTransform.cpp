/*
 * Computes a UI rectangle from its anchors, pivot and size, and keeps that layout in step with the
 * Transform's local position. Changes run both ways: Pull turns an outside move of the Transform
 * into a new anchoredPosition_, and Push writes the layout back. Setters pull first, change their
 * fields, then push. Those that change anchors, pivot or size do this for the whole subtree,
 * because children are placed relative to this rect. Sizes are not cached, so rect() walks up the
 * parents on each call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform ? transform->parent() : nullptr;
    return p ? p->gameObject->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::parentSize() const {
    RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2{};
}

Rect RectTransform::rect() const {
    // With a parent 200 wide, anchors 0..1 and sizeDelta -20, the width is 180; pivot 0.5 then
    // puts x at -90.
    Vector2 size = Mul(anchorMax_ - anchorMin_, parentSize()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    Vector2 anchorAtPivot = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return pr.min() + Mul(anchorAtPivot, pr.size());
}

void RectTransform::Pull() const {
    // Before the first push the Transform holds no layout result, so its position is not adopted
    // and the layout wins.
    if (!pushed_ || !transform) return;
    Vector2 lp{transform->localPosition.x, transform->localPosition.y};
    // lastPushed_ is the exact value written, so equality means the Transform was not moved from
    // outside. A resized parent alone therefore leaves anchoredPosition_ as it is.
    if (lp == lastPushed_) return;
    anchoredPosition_ = lp - AnchorReference();
    lastPushed_ = lp;
}

void RectTransform::Push() {
    if (!transform) return;
    Vector2 lp = AnchorReference() + anchoredPosition_;
    transform->localPosition.x = lp.x;
    transform->localPosition.y = lp.y;
    lastPushed_ = lp;
    pushed_ = true;
}

// Must run before the fields change: a moved child is measured against this element's current
// rect, and the new rect would give it a different anchoredPosition_.
void RectTransform::PullTree() {
    Pull();
    if (!transform) return;
    for (Transform* c : transform->children())
        if (auto* r = c->gameObject->GetComponent<RectTransform>()) r->PullTree();
}

void RectTransform::PushTree() {
    Push();
    if (!transform) return;
    for (Transform* c : transform->children())
        if (auto* r = c->gameObject->GetComponent<RectTransform>()) r->PushTree();
}

void RectTransform::Apply() {
    Pull();
    Push();
}

Vector2 RectTransform::anchoredPosition() const {
    Pull();
    return anchoredPosition_;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2{1, 1} - pivot_);
}

// Pushing this element alone is enough, since its rect and pivot stay the same and the children's
// local positions depend on nothing else here.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Pull();
    anchoredPosition_ = v;
    Push();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    PullTree();
    anchorMin_ = min;
    anchorMax_ = max;
    PushTree();
}

void RectTransform::SetPivot(Vector2 v) {
    PullTree();
    pivot_ = v;
    PushTree();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    PullTree();
    sizeDelta_ = v;
    PushTree();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    PullTree();
    // How far the lower-left corner moves. With sizeDelta 100, pivot 0.5 and position 0 that
    // corner is at -50; asking for -30 gives shift 20, sizeDelta 80 and position 10, so the
    // opposite corner stays at 50.
    Vector2 shift = v - (anchoredPosition_ - Mul(sizeDelta_, pivot_));
    sizeDelta_ -= shift;
    anchoredPosition_ += Mul(shift, Vector2{1, 1} - pivot_);
    PushTree();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    PullTree();
    Vector2 shift = v - (anchoredPosition_ + Mul(sizeDelta_, Vector2{1, 1} - pivot_));
    sizeDelta_ += shift;
    anchoredPosition_ += Mul(shift, pivot_);
    PushTree();
}

void RectTransform::StretchToParent() {
    PullTree();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    PushTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 ps = parentSize();
    Vector2 sd = sizeDelta_;
    if (axis == Axis::Horizontal)
        sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    PullTree();
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool far = edge == Edge::Right || edge == Edge::Top;
    float anchor = far ? 1.f : 0.f;
    // The pivot's distance from the edge, negative for the far edges. Inset 10, size 100 and pivot
    // 0.5 give 60 from the left or bottom, -60 from the right or top.
    float pos = far ? -inset - size * (1 - (horizontal ? pivot_.x : pivot_.y))
                    : inset + size * (horizontal ? pivot_.x : pivot_.y);
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        anchoredPosition_.x = pos;
    } else {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchoredPosition_.y = pos;
    }
    PushTree();
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMin(), r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    if (!transform) return;
    Pull();
    Transform::Affine m = transform->localToWorld();
    for (int i = 0; i < 4; ++i) {
        Vector2 p = m.Apply({out[i].x, out[i].y});
        out[i] = {p.x, p.y, m.z};
    }
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
    if (!transform) return world;
    return transform->localToWorld().Inverse().Apply(world);
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    return rect().Contains(WorldToLocal(world));
}
