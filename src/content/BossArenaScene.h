#pragma once

#include <string>

class Scene;

// The boss arena (`--scene boss-NAME`, e.g. `--scene boss-Blimp`): the game scene without its screens,
// a stand-in tank that drives to and fro along the ground, and the boss "Boss-NAME", which moves in and
// fights; after `fightTime` seconds it is killed, and 9 seconds later the next one comes. For looking at
// a boss in every phase (take screenshots at chosen frames).
void BuildBossArenaScene(Scene& scene, const std::string& bossName, float fightTime = 30);
