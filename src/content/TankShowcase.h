#pragma once

class Scene;

// The tank scene (`--scene tank`): the whole game scene put straight into play with the tank aiming at
// the nearest of four target drones, every skill and upgrade at level 1, then 2, then 3 (6 s each), so
// screenshots show the decorations, bullets, missiles, extra missiles, lightning and the laser at every
// level; the twelve item pictures stand on a shelf under the HUD, and an item falls over the tank every
// 2.5 s to be picked up with its floating text.
void BuildTankShowcase(Scene& scene);
