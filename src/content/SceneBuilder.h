#pragma once

class Camera;
class GameController;
class Scene;

// The scene camera: tagged "MainCamera", 10 world units half-height, looking at the origin from z = -10.
Camera* BuildMainCamera(Scene& scene);

// Builds the game's one scene: camera, canvas root, game controller and the screen borders.
void BuildGameScene(Scene& scene);

// The far and near border colliders and the on-screen trigger ("BorderScreen") the game controller
// places around the play zone.
void BuildScreenBorders(Scene& scene, GameController& gc);
