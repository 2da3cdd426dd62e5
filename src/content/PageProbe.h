#pragma once

#include <string>

// What a page hosting the game may read of it, for its own tests: one line of JSON with the game's
// state, the mission log's length, the tank's x (world units) and the gun's angle (degrees), and
// whether the tank exists. Read-only: it changes nothing in the game.
namespace PageProbe {
std::string Describe();
}
