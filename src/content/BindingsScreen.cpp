/*
 * Lays out the pop-up page on which keys and gamepad buttons are shown and chosen for the game's
 * actions. A loop makes one row per input action, with a name and two choice buttons that report
 * their row number to the screen controller. The controller also receives the row buttons, the
 * message line and the two bottom buttons, so it can update them after the layout is done.
 */
#include "components/LocalizedText.h"
#include "content/ArtPalette.h"
#include "content/ScreenBuilder.h"
#include "content/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BindingsScreenController.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

using namespace ArtPalette;
using namespace ScreenKit;

namespace {
// Offsets down from the panel's top edge: row 2 sits at -285 - 2 * 118 = -521. Buttons 104 high
// leave a gap of 14 between rows, so a taller button needs a larger step.
constexpr float kHeadingY = -175, kFirstRowY = -285, kRowStep = 118;
}  // namespace

void BuildBindingsScreen(Scene& scene, Transform* canvasRoot, UIController& ui) {
    RectTransform* root = ScreenRoot(scene, canvasRoot, "Bindings", Entrance::Pop);
    auto* s = root->gameObject->AddComponent<BindingsScreenController>();
    ui.bindingsScreen = s;
    Transform* p = PopUpPanel(scene, root, {980, 1760}, 0, "KEYS AND BUTTONS", kSky);
    // The columns: what the action is, its keys, its gamepad buttons.
    Label(scene, p, "KeysHeading", UILayout::At({0.5f, 1}, {75, kHeadingY}, {270, 60}), "KEYBOARD",
          FontFace::Body, 32, kSteel);
    Label(scene, p, "PadHeading", UILayout::At({0.5f, 1}, {340, kHeadingY}, {240, 60}), "GAMEPAD",
          FontFace::Body, 32, kSteel);
    for (int a = 0; a < kInputActionCount; ++a) {
        const float y = kFirstRowY - kRowStep * float(a);
        // The cast relies on InputAction values running from 0 to kInputActionCount - 1 without
        // gaps.
        const std::string name = BindingsScreenController::ActionKey(InputAction(a));
        Text* label =
            Label(scene, p, "Action" + std::to_string(a), UILayout::At({0, 1}, {230, y}, {360, 100}), name,
                  FontFace::Display, 40, kCreamHighlight, TextAnchor::MiddleLeft);
        label->bestFit = true;
        // The widest names a row shows, until the page fills them in.
        UIButtonController* key =
            Choice(scene, p, "Keys" + std::to_string(a), UILayout::At({0.5f, 1}, {75, y}, {270, 104}),
                   "RIGHT / D", false, [s, a] { s->OnClickKey(a); });
        // The row number is captured by value, since a click comes after the loop variable is
        // gone.
        UIButtonController* pad =
            Choice(scene, p, "Pad" + std::to_string(a), UILayout::At({0.5f, 1}, {340, y}, {240, 104}),
                   "D-PAD RIGHT", false, [s, a] { s->OnClickPad(a); });
        for (UIButtonController* b : {key, pad}) {
            b->text->bestFit = true;
            b->text->bestFitMinSize = 22;
        }
        s->rows[a] = {key, pad};
    }
    // Takes the slot one step below the last row, so adding an action moves it down toward the
    // bottom buttons, which are anchored to the panel's lower edge.
    Text* message = Label(scene, p, "Message",
                          UILayout::At({0.5f, 1}, {0, kFirstRowY - kRowStep * kInputActionCount}, {900, 100}),
                          "", FontFace::Body, 34, kFireHighlight);
    message->bestFit = true;
    message->lineSpacing = 1.05f;
    // The controller is given the LocalizedText beside the Text, so this depends on Label having
    // added one.
    s->message = message->GetComponent<LocalizedText>();
    s->defaultButtons.push_back(TextButton(
        scene, p, "DefaultsButton", UILayout::At({0.5f, 0}, {-215, 150}, {400, 160}), kFire, "DEFAULTS",
        [s] { s->OnClickDefaults(); }, 54));
    s->defaultButtons.push_back(TextButton(scene, p, "BackButton",
                                           UILayout::At({0.5f, 0}, {215, 150}, {400, 160}), kOlive, "BACK",
                                           [s] { s->OnClickBack(); }));
}
