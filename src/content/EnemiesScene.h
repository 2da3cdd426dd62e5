#pragma once

class Scene;

// `--scene enemies`: every enemy kind and every enemy projectile side by side, each on a bright sky
// (left) and a dark night sky (right), animated in place and labelled. For judging silhouettes, colours
// and readability in screenshots.
void BuildEnemiesScene(Scene& scene);

// `--scene wave`: a busy wave played for real over the game's backgrounds, each picture set in turn for
// five seconds: every kind spawned
// from the pool and started as the level starts them, firing at a stand-in tank that drives to and fro;
// now and then some are shot down, and after 20 seconds the tank "dies" and they all run away.
void BuildWaveScene(Scene& scene);
