/*
 * Turns cubic segments into a polyline of samples with a running length beside each, then answers
 * distance queries from that table. ThroughPoints and AddSegment store segments and call Rebuild;
 * the queries read only the samples. points_ and lengths_ stay the same size, and lengths_ never
 * decreases, which the binary search needs.
 */
#include "platform/BezierPath.h"

#include <algorithm>

namespace {
constexpr int kSamplesPerSegment = 32;

Vector2 Cubic(Vector2 p0, Vector2 c0, Vector2 c1, Vector2 p1, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) + p1 * (t * t * t);
}
}  // namespace

BezierPath BezierPath::ThroughPoints(const std::vector<Vector2>& a, bool closed) {
    BezierPath path;
    path.closed_ = closed;
    size_t n = a.size();
    if (n < 2) {
        // A lone point becomes a segment of length 0, so queries at any distance return that
        // point.
        if (n == 1) path.AddSegment(a[0], a[0], a[0], a[0]);
        return path;
    }
    size_t segs = closed ? n : n - 1;
    // Neighbour lookup past the ends: a closed path wraps, so -1 is the last anchor, while an open
    // path repeats its end anchor.
    auto at = [&](long i) {
        if (closed) return a[size_t((i % long(n) + long(n)) % long(n))];
        return a[size_t(std::clamp(i, 0L, long(n) - 1))];
    };
    for (size_t i = 0; i < segs; ++i) {
        Vector2 p0 = at(long(i)), p1 = at(long(i) + 1);
        // The same neighbour difference sets the handles on both sides of an anchor, so the curve
        // passes through without a kink. For an open path with x anchors 0, 6, 12, the first
        // segment gets c0 = 0 + 6/6 = 1 and c1 = 6 - 12/6 = 4.
        Vector2 c0 = p0 + (p1 - at(long(i) - 1)) * (1.f / 6.f);
        Vector2 c1 = p1 - (at(long(i) + 2) - p0) * (1.f / 6.f);
        path.segments_.push_back({p0, c0, c1, p1});
    }
    path.Rebuild();
    return path;
}

void BezierPath::AddSegment(Vector2 p0, Vector2 c0, Vector2 c1, Vector2 p1) {
    segments_.push_back({p0, c0, c1, p1});
    Rebuild();
}

void BezierPath::Rebuild() {
    points_.clear();
    lengths_.clear();
    for (const Segment& s : segments_) {
        // Later segments skip k = 0, since the previous segment's end already stands for that
        // sample; two joined segments give 33 + 32 points.
        for (int k = (points_.empty() ? 0 : 1); k <= kSamplesPerSegment; ++k) {
            Vector2 p = Cubic(s.p0, s.c0, s.c1, s.p1, float(k) / kSamplesPerSegment);
            lengths_.push_back(points_.empty() ? 0 : lengths_.back() + Vector2::Distance(points_.back(), p));
            points_.push_back(p);
        }
    }
    // A closed path's last segment ends at its first point; if it doesn't, close the gap with a line.
    if (closed_ && points_.size() > 1 && Vector2::Distance(points_.back(), points_.front()) > 1e-5f) {
        lengths_.push_back(lengths_.back() + Vector2::Distance(points_.back(), points_.front()));
        points_.push_back(points_.front());
    }
}

float BezierPath::Wrap(float d) const {
    float len = length();
    if (len <= 0) return 0;
    if (closed_) return Mathf::Repeat(d, len);
    return std::clamp(d, 0.f, len);
}

Vector2 BezierPath::GetPointAtDistance(float distance) const {
    if (points_.empty()) return {};
    if (points_.size() == 1) return points_[0];
    float d = Wrap(distance);
    // Finds the first sample strictly beyond d, so d lies between samples i - 1 and i. At the full
    // length there is none, and the last point is returned below.
    size_t i = size_t(std::upper_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin());
    if (i == 0) return points_.front();
    if (i >= points_.size()) return points_.back();
    float span = lengths_[i] - lengths_[i - 1];
    float t = span > 0 ? (d - lengths_[i - 1]) / span : 0;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
}

Vector2 BezierPath::GetDirectionAtDistance(float distance) const {
    // On an open path the clamp makes this a one-sided difference at either end.
    Vector2 a = GetPointAtDistance(distance - 0.01f), b = GetPointAtDistance(distance + 0.01f);
    return (b - a).normalized();
}
