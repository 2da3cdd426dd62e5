/*
 * Calls the screen builders in drawing order, then adds the keyboard focus ring and the UI scale,
 * whose components live on the UI controller's object and not on the canvas.
 */
#include "content/ScreenBuilder.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "ui/KeyboardFocus.h"
#include "ui/UIController.h"
#include "ui/UIScale.h"

void BuildScreens(Scene& scene, Transform* canvasRoot, UIController& ui) {
    // Back to front: the backdrop, the full screens, then the pop-ups above them.
    BuildBlackScreen(scene, canvasRoot, ui);
    // Children added later are drawn over earlier ones, so moving a call changes which screen
    // covers which.
    BuildInGameScreen(scene, canvasRoot, ui);
    BuildMenuScreen(scene, canvasRoot, ui);
    BuildBriefingScreen(scene, canvasRoot, ui);
    BuildShopScreens(scene, canvasRoot, ui);
    BuildResultScreens(scene, canvasRoot, ui);
    BuildOptionScreens(scene, canvasRoot, ui);
    BuildBindingsScreen(scene, canvasRoot, ui);
    BuildLeaderboardScreen(scene, canvasRoot, ui);

    // Starts fully transparent (alpha 0) and takes no touches, so although it lies on top it does
    // not block the buttons beneath.
    Image* ring = UIFactory::CreateSliced(scene, "FocusRing", canvasRoot,
                                          UILayout::At({0.5f, 0.5f}, {0, 0}, {100, 100}),
                                          SpriteLibrary::Get("ui/focus"), Color{1, 1, 1, 0}, 0.4f, 1.0f);
    ring->raycastTarget = false;
    ui.gameObject->AddComponent<KeyboardFocus>()->ring = ring;
    // The player's UI scale, followed from the settings.
    ui.gameObject->AddComponent<UIScale>()->canvasRoot = canvasRoot->gameObject;
}
