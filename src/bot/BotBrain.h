#pragma once

#include <vector>

#include "platform/Math.h"

// The autoplay bot's judgement, kept apart from the scene so it can be tested alone: given what is on
// screen, where along the ground the tank should be, and whether this is the moment for a bomb.
namespace BotBrain {

// Something that can kill the tank: a projectile, or an enemy that rams or lands on it.
struct Threat {
    Vector2 position;
    Vector2 velocity;  // world units per second
    float radius = 0.3f;
    float arrives = 0;  // seconds from now before it can hit at all
    // Half the size of a body beyond its rounded corners: a long worm or a wide blade is a box of
    // `extent` grown by `radius`, not a point.
    Vector2 extent{0, 0};
    // World units per second squared (gravity on a falling head, a swinging ball's pull to its pivot).
    Vector2 acceleration{0, 0};
};

// Something worth standing under: an enemy to shoot (the gun fires upwards) or an item to catch.
struct Target {
    Vector2 position;
    float value = 1;
    Vector2 velocity;  // world units per second
    // Worth aiming at, not worth standing under (one close over the tank is shot from where it is).
    bool noPull = false;
    // A unit on the ground, shot with the gun held level.
    bool ground = false;
};

// A warning drawn on the road from `left` to `right` (where something is about to come down): a threat
// across its whole width at the tank's height, standing there for as long as it shows, that can hit
// from `arrives` seconds on (soon: what matters is being out of it as early as can be).
Threat RoadWarning(float left, float right, float tankY, float arrives = 0.3f);

struct Situation {
    float tankX = 0, tankY = -8;
    float tankHalfWidth = 0.6f;
    float tankSpeed = 6;        // world units per second
    float minX = -5, maxX = 5;  // where the tank can drive
    const std::vector<Threat>* threats = nullptr;
    const std::vector<Target>* targets = nullptr;
    // The spot chosen on the previous frame, if any.
    bool hasPlan = false;
    float plannedX = 0;
};

struct Decision {
    float targetX = 0;
    float dangerHere = 0;  // 0 (safe) .. about 1 per threat about to hit
    float dangerAtTarget = 0;
    bool bomb = false;  // nowhere reachable is safe from what is about to hit
};

// How much the threats endanger a tank standing at `x`: for each threat, how close it comes to the tank's
// box during the next `horizon` seconds, weighted towards the soonest.
float DangerAt(const Situation& s, float x, float horizon = 1.6f);

// The same for a tank that drives from where it is towards `x` at its speed and stops there.
float DangerOnTheWay(const Situation& s, float x, float horizon = 1.6f);

// What standing at `x` costs for the room it leaves to dodge: nothing in the middle, most at a side.
float CorneredCost(const Situation& s, float x);

// What standing at `x` costs beyond its danger and its targets: the cornered cost (a good player keeps
// room on both sides), and a spot on the other side of the tank from the one chosen a moment ago costs a
// change of mind, so the tank does not waver between two equal ways out and take neither.
float PlacementCost(const Situation& s, float x);

Decision Decide(const Situation& s);

// A gun winding up (its glow on screen) that fires along `angle` degrees from `muzzle` in `timeLeft`
// seconds, read as a volley `width` wide already on its way at `speed`: as far behind the muzzle as the
// wind-up has left to run, so it reaches the muzzle as the gun fires.
Threat WindUpShot(Vector2 muzzle, float angle, float timeLeft, float speed, float width);

}  // namespace BotBrain
