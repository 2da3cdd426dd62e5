/*
 * Builds the backdrop screen and the main menu, and publishes their controllers through the
 * UIController. The menu holds two button sets in the same three rows: the main choices and the
 * continue choices, which have a controller of their own on a child object but are also listed in
 * the menu's controller. The continue buttons start hidden, and a full-screen radial fade is
 * created last to cover everything.
 */
#include "content/ArtPalette.h"
#include "content/ScreenBuilder.h"
#include "content/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "ui/BaseScreenController.h"
#include "ui/MenuScreenController.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

using namespace ArtPalette;
using namespace ScreenKit;

void BuildBlackScreen(Scene& scene, Transform* canvasRoot, UIController& ui) {
    RectTransform* root = ScreenRoot(scene, canvasRoot, "BlackScreen", Entrance::Fade);
    // ScreenRoot must already have added the UIView, as the result is used unchecked.
    root->GetComponent<UIView>()->hideAnimation.fade.duration = 0.4f;
    Picture(scene, root->transform, "Backdrop", UILayout::Fill(), "ui/backdrop", Color::white(), false)
        ->SetOpaque(true);
    // The base controller is enough, since this screen has no buttons or text to drive.
    ui.blackScreen = root->gameObject->AddComponent<BaseScreenController>();
}

void BuildMenuScreen(Scene& scene, Transform* canvasRoot, UIController& ui) {
    RectTransform* root = ScreenRoot(scene, canvasRoot, "Menu", Entrance::Fade);
    Transform* r = root->transform;
    auto* menu = root->gameObject->AddComponent<MenuScreenController>();
    ui.menuScreen = menu;

    // The emblem: the tank under a pulsing radar.
    Image* scanner = Picture(scene, r, "Scanner", UILayout::At({0.5f, 0.5f}, {0, 230}, {760, 760}),
                             "ui/scanner", Hex(0x5CF4FF, 1));
    menu->scannerImg = scanner;
    Picture(scene, r, "Tank", UILayout::At({0.5f, 0.5f}, {0, 150}, {420, 262}), "player/tank");
    Image* gun = Picture(scene, r, "Gun", {{0.5f, 0.5f}, {0.5f, 0.5f}, {-30, 196}, {260, 62}, {0.12f, 0.5f}},
                         "player/gun");
    // The pivot at 0.12 of the width makes the barrel turn about a point some 31 units from its
    // left end, so it tilts at its mount and not around its middle.
    gun->transform->localEulerAngles.z = 35;
    Text* title = Value(scene, r, "Title", UILayout::At({0.5f, 1}, {0, -250}, {1040, 220}), FontFace::Display,
                        190, kFireHighlight);
    title->SetText("FLAKSTORM");
    title->shadowOffset = {0, -10};
    Label(scene, r, "Tagline", UILayout::At({0.5f, 1}, {0, -390}, {1000, 80}),
          "Hold the skies. Hold the line.", FontFace::Body, 46, kCreamHighlight);

    // Both button sets use these rows. The third row is split: OPTIONS covers -320 to 130 and the
    // trophy 150 to 320, which leaves a gap of 20 and adds up to the full 640.
    const Vector2 size{640, 170};
    const float rows[] = {-300, -500, -700};
    menu->menuButtons = {
        TextButton(scene, r, "MissionButton", UILayout::At({0.5f, 0.5f}, {0, rows[0]}, size), kFire,
                   "MISSION", [menu] { menu->OnClickMission(); }),
        TextButton(scene, r, "SurvivalButton", UILayout::At({0.5f, 0.5f}, {0, rows[1]}, size), kSky,
                   "SURVIVAL", [menu] { menu->OnClickSurvival(); }),
        TextButton(scene, r, "OptionButton", UILayout::At({0.5f, 0.5f}, {-95, rows[2]}, {450, size.y}),
                   kSteelShade, "OPTIONS", [menu] { menu->OnClickOption(); }),
        // The best scores, beside the options: the row keeps the column's width.
        IconButton(scene, r, "LeaderboardButton",
                   UILayout::At({0.5f, 0.5f}, {235, rows[2]}, {size.y, size.y}), kSkyShade, "ui/trophy",
                   [menu] { menu->OnClickLeaderboard(); }),
    };
    // The continue choice takes the main set's place.
    GameObject* choice = UIFactory::CreateRect(scene, "ContinueSet", r, UILayout::Fill())->gameObject;
    // These buttons report to their own controller, not to the menu's.
    auto* cont = choice->AddComponent<ContinuePopUpScreenController>();
    ui.continuePopUpScreen = cont;
    menu->continueButtons = {
        TextButton(scene, choice->transform, "ContinueButton", UILayout::At({0.5f, 0.5f}, {0, rows[0]}, size),
                   kOlive, "CONTINUE", [cont] { cont->OnClickContinue(); }),
        TextButton(scene, choice->transform, "NewGameButton", UILayout::At({0.5f, 0.5f}, {0, rows[1]}, size),
                   kFire, "NEW GAME", [cont] { cont->OnClickNewGame(); }),
        TextButton(scene, choice->transform, "CancelButton", UILayout::At({0.5f, 0.5f}, {0, rows[2]}, size),
                   kSteelShade, "CANCEL", [cont] { cont->OnClickCancel(); }),
    };
    // Each button is hidden by itself while the parent stays active, so showing the set means
    // activating the buttons. Main and continue buttons overlap if both sets are active.
    for (auto& b : menu->continueButtons) b->gameObject->SetActive(false);

    // The sweep that opens and closes the menu, above everything on it.
    Image* fade = UIFactory::CreateImage(scene, "Fade", r, UILayout::Fill(), nullptr, Hex(0x0E0C18));
    fade->type = Image::Type::Filled;
    fade->fillMethod = Image::FillMethod::Radial360;
    fade->fillOrigin = Image::Origin::RadialTop;
    // The image covers the whole screen, so it would otherwise take the touches meant for the
    // buttons.
    fade->raycastTarget = false;
    menu->fadeImage = fade;
    // Comes after fadeImage is assigned, so that the menu starts with its sweep at the closed
    // size.
    menu->SetFadeSize(MenuScreenController::kClosedSize);
}
