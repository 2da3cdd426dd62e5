#include "bot/BotBrain.h"

#include <algorithm>
#include <cmath>

namespace BotBrain {

namespace {
constexpr int kCandidates = 41;
constexpr float kStep = 0.05f;       // seconds between predicted positions
constexpr float kCornerRoom = 2;     // units from a side within which the tank counts as cornered
constexpr float kCornerCost = 0.6f;  // what standing right at a side costs, against the danger's 8
}  // namespace

namespace {
// Danger of one threat to a tank whose position at time t is `at(t)`.
template <class PathFn>
float ThreatDanger(const Situation& s, const Threat& t, float horizon, PathFn at) {
    float worst = 0;
    int steps = 0, inside = 0;
    const float boxTop = s.tankY + 0.7f, boxBottom = s.tankY - 0.7f;
    const float reachY = t.radius + t.extent.y, reachX = t.radius + t.extent.x;
    for (float dt = t.arrives; dt <= horizon; dt += kStep) {
        ++steps;
        Vector2 p = t.position + t.velocity * dt + t.acceleration * (0.5f * dt * dt);
        if (p.y > boxTop + reachY || p.y < boxBottom - reachY) continue;
        float gap = std::fabs(p.x - at(dt)) - s.tankHalfWidth - reachX;
        // Full danger inside the box, fading over a body width beyond it; sooner is worse.
        float near = gap <= 0 ? 1.f : std::max(0.f, 1.f - gap / 0.9f);
        float urgency = 1.f / (1.f + 1.5f * dt);
        worst = std::max(worst, near * urgency);
        if (gap <= 0) ++inside;
    }
    // A warned spot that cannot be left in time by any way is still worse the longer the tank stays on it:
    // of the ways that are all too late, the one out soonest is best.
    if (t.arrives > 0 && steps > 0) worst *= 0.5f + 0.5f * float(inside) / float(steps);
    return worst;
}
}  // namespace

float CorneredCost(const Situation& s, float x) {
    // Near a side there is only one way left to dodge.
    float room = std::min(x - s.minX, s.maxX - x);
    return kCornerCost * std::max(0.f, 1.f - room / kCornerRoom);
}

Threat RoadWarning(float left, float right, float tankY, float arrives) {
    return {{0.5f * (left + right), tankY}, {0, 0}, 0.5f * std::fabs(right - left), arrives};
}

float DangerAt(const Situation& s, float x, float horizon) {
    if (!s.threats) return 0;
    float total = 0;
    for (const Threat& t : *s.threats) total += ThreatDanger(s, t, horizon, [x](float) { return x; });
    return total;
}

float DangerOnTheWay(const Situation& s, float x, float horizon) {
    if (!s.threats) return 0;
    const float from = s.tankX, distance = std::fabs(x - from), dir = x > from ? 1.f : -1.f;
    const float speed = std::max(0.5f, s.tankSpeed);
    auto at = [=](float t) { return from + dir * std::min(distance, speed * t); };
    float total = 0;
    for (const Threat& t : *s.threats) total += ThreatDanger(s, t, horizon, at);
    return total;
}

float PlacementCost(const Situation& s, float x) {
    constexpr float kChangeOfMind = 0.35f;
    float cost = CorneredCost(s, x);
    // Only turning back costs: a plan adjusted along the way is no change of mind.
    const float dead = 0.2f;
    if (s.hasPlan && (x - s.tankX) * (s.plannedX - s.tankX) < 0 && std::fabs(x - s.tankX) > dead &&
        std::fabs(s.plannedX - s.tankX) > dead)
        cost += kChangeOfMind;
    return cost;
}

Decision Decide(const Situation& s) {
    Decision d;
    d.dangerHere = DangerAt(s, s.tankX);
    float best = 1e30f;
    d.targetX = s.tankX;
    for (int i = 0; i < kCandidates; ++i) {
        float x = s.minX + (s.maxX - s.minX) * float(i) / float(kCandidates - 1);
        // A spot the tank can't reach in time is judged by the danger it drives through on the way.
        float travel = std::fabs(x - s.tankX) / std::max(0.5f, s.tankSpeed);
        float danger = DangerOnTheWay(s, x);
        float pull = 0;
        if (s.targets)
            for (const Target& t : *s.targets) {
                if (t.noPull) continue;
                float dx = t.position.x - x;
                pull += t.value * std::exp(-dx * dx / 1.2f);
            }
        // No target is worth staying under something that is coming down: the draw fades with the danger.
        pull *= std::max(0.f, 1.f - 2.f * danger);
        float cost = 8.f * danger - pull + 0.08f * travel + PlacementCost(s, x);
        if (cost < best) {
            best = cost;
            d.targetX = x;
            d.dangerAtTarget = danger;
        }
    }
    // Only a bomb saves a tank that is about to be hit wherever it goes.
    d.bomb = d.dangerHere > 0.8f && d.dangerAtTarget > 0.6f;
    return d;
}

Threat WindUpShot(Vector2 muzzle, float angle, float timeLeft, float speed, float width) {
    float a = angle * float(M_PI) / 180.f;
    Vector2 v{std::cos(a) * speed, std::sin(a) * speed};
    return {muzzle - v * std::max(0.f, timeLeft), v, width};
}

}  // namespace BotBrain
