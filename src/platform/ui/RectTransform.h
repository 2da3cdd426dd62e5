#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

// An axis-aligned rectangle in some local space: (x, y) is its lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// The layout of a UI element inside its parent RectTransform (the nearest ancestor's Transform that carries
// one). Canvas units throughout (1080 x 1920 at the reference resolution).
//
// The model: the parent's rect is split by anchorMin..anchorMax (fractions 0..1 of the parent's size) into
// the anchor box; the element's size is the anchor box size plus sizeDelta; its pivot (fractions of its own
// size) sits at the point of the anchor box given by the pivot, moved by anchoredPosition. offsetMin and
// offsetMax are the distances of the lower-left and upper-right corners from the anchor box's corners.
//
// The element's Transform carries the result as its localPosition (x, y; z is left alone), so rotation,
// localScale and the world pose follow the ordinary Transform hierarchy. Moving the Transform directly
// (a tween, SetPosition, re-parenting) is picked up as a new anchoredPosition; when the parent's rect
// changes, the anchoredPosition is kept and the Transform follows, as the model requires.
// A new RectTransform starts centred on its anchors (anchoredPosition 0), size 100 x 100.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Move the corner, keeping the other corner where it is (sizeDelta and anchoredPosition change).
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Stretch over the whole parent: anchors 0..1, offsets 0.
    void StretchToParent();
    // Sets the size along one axis, keeping the anchors (sizeDelta becomes size minus the anchor box).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge at `inset` from it with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in the element's own local space (the pivot at the origin).
    Rect rect() const;
    // Corners in local / world space: bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 out[4]) const;
    void GetWorldCorners(Vector3 out[4]) const;
    // Whether a world point (through rotation and scale) lies inside rect().
    bool ContainsWorldPoint(Vector2 world) const;
    Vector2 WorldToLocal(Vector2 world) const;

    // The parent element, or nullptr at the top of a UI tree.
    RectTransform* parentRect() const;
    // Size of the parent's rect; (0, 0) without a parent element.
    Vector2 parentSize() const;

    // Brings the Transform in line with the layout. Every setter does it; the canvas does it for every
    // element each frame before drawing and hit testing, so parents added or resized later are followed.
    void Apply();

    void Awake() override { Apply(); }

private:
    Vector2 AnchorReference() const;
    // Adopts an outside move of the Transform as a new anchoredPosition.
    void Pull() const;
    void Push();
    // Before and after a change of this rect's size or pivot: children keep their anchoredPosition.
    void PullTree();
    void PushTree();

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_{0, 0};
    mutable Vector2 lastPushed_{0, 0};
    mutable bool pushed_ = false;
};
