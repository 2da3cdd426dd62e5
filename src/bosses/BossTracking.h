#pragma once

#include <algorithm>
#include <cmath>

#include "core/PlayZone.h"
#include "toolkit/Helpers.h"

// The sideways pull that keeps a boss across from the player's tank: the player's fraction across the
// play zone (its x raised to at least left + playerInset) against the boss's fraction across its own
// span, `distanceFromBorder` inside each edge. The pull grows with the gap and is capped at 0.15 of
// `force`, so a quick dodge opens a gap the boss needs a moment to close. Answers the signed x force.
inline float BossTrackingForceX(const PlayZone& zone, float playerX, float bossX, float distanceFromBorder,
                                float force, float playerInset = 0) {
    float p = Helpers::CalculatePercent(zone.left, zone.right, std::max(playerX, zone.left + playerInset));
    float q =
        Helpers::CalculatePercent(zone.left + distanceFromBorder, zone.right - distanceFromBorder, bossX);
    float magnitude = force * std::min(std::fabs(q - p), 0.15f);
    return p < q ? -magnitude : magnitude;
}
