#pragma once

class Scene;

// The effects scene (`--scene effects`): every effect template fired in turn at its labelled station
// (explosions, hits, the black hole, sprite effects, trails, smoke and dust, floating texts, a boss's
// death), while every sound and music track of the game plays one after another with its name shown.
// For screenshots and for listening.
void BuildEffectsScene(Scene& scene);
