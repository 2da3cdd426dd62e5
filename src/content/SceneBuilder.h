#pragma once

class Camera;
class GameController;
class GameObject;
struct Color;
struct Vector2;
struct Vector3;
class Scene;

// The scene camera: tagged "MainCamera", 10 world units half-height, looking at the origin from z = -10.
Camera* BuildMainCamera(Scene& scene);

// Builds the game's one scene: camera, canvas root, game controller and the screen borders.
// `development`: the debug overlay, the frame counter and the test panel are shown.
void BuildGameScene(Scene& scene, bool development = false);

// The far and near border colliders and the on-screen trigger ("BorderScreen") the game controller
// places around the play zone.
void BuildScreenBorders(Scene& scene, GameController& gc);

// A flat coloured box from the plain white sprite, `size` world units around `centre` (showcase scenes).
GameObject* ColourBox(Scene& scene, const char* name, Vector3 centre, Vector2 size, Color color, int order);
