#pragma once

#include <vector>

#include "platform/Math.h"

// A path of cubic Bezier segments, sampled once into an arc-length table so that the point at a
// distance is a binary search. A closed path wraps distances around its length (negative too).
class BezierPath {
public:
    BezierPath() = default;
    // A smooth path through `anchors` (control points from the neighbours, Catmull-Rom style).
    static BezierPath ThroughPoints(const std::vector<Vector2>& anchors, bool closed = true);
    // Appends the segment p0 -> p1 with control points c0, c1.
    void AddSegment(Vector2 p0, Vector2 c0, Vector2 c1, Vector2 p1);
    void SetClosed(bool closed) { closed_ = closed; }
    bool closed() const { return closed_; }
    float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    Vector2 GetPointAtDistance(float distance) const;
    // Unit tangent at the distance.
    Vector2 GetDirectionAtDistance(float distance) const;
    bool empty() const { return points_.empty(); }

private:
    void Rebuild();
    float Wrap(float d) const;
    struct Segment {
        Vector2 p0, c0, c1, p1;
    };
    std::vector<Segment> segments_;
    std::vector<Vector2> points_;  // samples
    std::vector<float> lengths_;   // cumulative length at each sample
    bool closed_ = true;
};
