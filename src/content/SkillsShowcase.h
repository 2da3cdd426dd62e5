#pragma once

class Scene;

// The skills scene (`--scene skills`): the whole game put into survival play with helicopters coming in
// waves, the tank aiming by itself; every 12 s the skills go up a level (shield orbs 1, 2, 3, explode
// orbs on), a mega-laser part falls onto the tank and flies to the gauge, and 2 s after the gauge has
// filled the mega laser fires through the wave. Screenshots at any frame show each piece at each level.
void BuildSkillsShowcase(Scene& scene);
