#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

// A ribbon left behind a moving object. Points are dropped every minVertexDistance world units and
// live `time` seconds of scaled game time; width and colour run over a point's age from the head (0) to
// `time` (1). Points live in a fixed ring, so a trail never allocates after creation. Disabling or
// deactivating the trail clears it: re-enabled, it starts afresh where its object is.
class TrailRenderer : public Renderer {
public:
    static constexpr int kDefaultCapacity = 256;

    float time = 0.5f;                      // seconds a point lives
    float startWidth = 0.2f, endWidth = 0;  // world units at the head and at the tail
    float widthMultiplier = 1;
    float minVertexDistance = 0.1f;
    Gradient colorGradient;
    bool emitting = true;  // false: no new points, old ones age out

    explicit TrailRenderer(int capacity = kDefaultCapacity);

    void Clear();
    // Stored points, newest first (the head at the object's position is not among them).
    int positionCount() const { return count_; }
    Vector3 GetPosition(int newestFirstIndex) const;
    void SetColors(Color start, Color end) { colorGradient = Gradient::TwoColors(start, end); }

    void LateUpdate() override;
    void Draw(RenderBatch& batch, const WorldView& view) override;

protected:
    void OnRendererEnable() override { Clear(); }
    void OnRendererDisable() override { Clear(); }

private:
    struct Point {
        Vector2 pos;
        float born;
    };
    const Point& At(int newestFirst) const;
    void Push(Vector2 p, float now);
    void DropOld(float now);

    std::vector<Point> ring_;
    int head_ = 0;  // index of the newest point
    int count_ = 0;
};
