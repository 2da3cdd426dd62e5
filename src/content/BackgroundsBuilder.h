#pragma once

#include "data/LevelsJson.h"

class BackgroundsController;
class ScrollerController;
class Scene;

// The layered scrolling backgrounds of the game: sky, far layer, clouds, near layer and ground, each a
// row of two tiles scrolling left at its own speed, with one picture per picture set.
namespace BackgroundsBuilder {
// Picture-set ids are the levels' `map` numbers (validated against the same count at load); survival
// shows set 0, the tutorial set 1.
constexpr int kSetCount = LevelsJson::kMapCount;
constexpr const char* kSetNames[kSetCount] = {"meadow", "desert", "tundra", "ruins"};
// World units per second at speed factor 1 of the ground layer: what lies on the ground passes by
// at this speed.
constexpr float kGroundSpeed = 1.452f;
// Top of the ground strip, world y: the road the tank drives on lies below it.
constexpr float kGroundTop = -7.7f;

// Builds "Backgrounds" with its layers showing set 0 and answers its controller; `ground` gets the
// ground layer's scroller. Call inside the scene's build.
BackgroundsController* Build(Scene& scene, ScrollerController** ground);
}  // namespace BackgroundsBuilder
