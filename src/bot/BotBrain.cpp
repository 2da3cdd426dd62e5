#include "bot/BotBrain.h"

#include <algorithm>
#include <cmath>

namespace BotBrain {

namespace {
constexpr int kCandidates = 41;
constexpr float kStep = 0.05f;  // seconds between predicted positions
}  // namespace

float DangerAt(const Situation& s, float x, float horizon) {
    if (!s.threats) return 0;
    float total = 0;
    const float boxTop = s.tankY + 0.7f, boxBottom = s.tankY - 0.7f;
    for (const Threat& t : *s.threats) {
        float worst = 0;
        for (float dt = 0; dt <= horizon; dt += kStep) {
            Vector2 p = t.position + t.velocity * dt;
            if (p.y > boxTop + t.radius || p.y < boxBottom - t.radius) continue;
            float gap = std::fabs(p.x - x) - s.tankHalfWidth - t.radius;
            // Full danger inside the box, fading over a body width beyond it; sooner is worse.
            float near = gap <= 0 ? 1.f : std::max(0.f, 1.f - gap / 0.9f);
            float urgency = 1.f / (1.f + 1.5f * dt);
            worst = std::max(worst, near * urgency);
        }
        total += worst;
    }
    return total;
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
        float danger = DangerAt(s, x);
        float mid = DangerAt(s, 0.5f * (x + s.tankX), std::min(1.6f, travel + 0.2f));
        float pull = 0;
        if (s.targets)
            for (const Target& t : *s.targets) {
                float dx = t.position.x - x;
                pull += t.value * std::exp(-dx * dx / 1.2f);
            }
        float cost = 6.f * danger + 3.f * mid - pull + 0.08f * travel;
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

}  // namespace BotBrain
