#pragma once

class Scene;

// Builds the game's one scene: camera, canvas root, game controller and the screen borders.
void BuildGameScene(Scene& scene);
