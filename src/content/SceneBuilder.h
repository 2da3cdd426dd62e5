#pragma once

class Camera;
class Scene;

// The scene camera: tagged "MainCamera", 10 world units half-height, looking at the origin from z = -10.
Camera* BuildMainCamera(Scene& scene);

// Builds the game's one scene: camera, canvas root, game controller and the screen borders.
void BuildGameScene(Scene& scene);
