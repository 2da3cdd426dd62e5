#pragma once

class Scene;
class Transform;
class UIController;

// Builds every screen of the game under the canvas and links them to the UI controller, the keyboard
// focus ring last so that it lies on top of them all.
void BuildScreens(Scene& scene, Transform* canvasRoot, UIController& ui);

// One builder per group of screens (each returns nothing; the screens are linked into `ui`).
void BuildBlackScreen(Scene& scene, Transform* canvasRoot, UIController& ui);
void BuildMenuScreen(Scene& scene, Transform* canvasRoot, UIController& ui);
void BuildBriefingScreen(Scene& scene, Transform* canvasRoot, UIController& ui);
void BuildInGameScreen(Scene& scene, Transform* canvasRoot, UIController& ui);
void BuildResultScreens(Scene& scene, Transform* canvasRoot, UIController& ui);
void BuildOptionScreens(Scene& scene, Transform* canvasRoot, UIController& ui);
void BuildBindingsScreen(Scene& scene, Transform* canvasRoot, UIController& ui);
void BuildLeaderboardScreen(Scene& scene, Transform* canvasRoot, UIController& ui);
void BuildShopScreens(Scene& scene, Transform* canvasRoot, UIController& ui);
