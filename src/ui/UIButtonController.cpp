/*
 * Alpha reaches the screen as a product: the setters store a factor, and the private update
 * methods recompute images and label from the stored factors. Awake finds the button, label and
 * images, then turns input off; Enable and Disable later move the raycast flag, the interactable
 * flag and isEnabled together. Press goes through IsPressable before it fires the button's click
 * event. The rest is a click handler that reads a number from its label, and a group that shows
 * one switch button as on.
 */
#include "ui/UIButtonController.h"

#include <charconv>

#include "backgrounds/BackgroundsController.h"
#include "core/BaseGameController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toolkit/Helpers.h"

void UIButtonController::Awake() {
    if (awoken_) return;
    awoken_ = true;
    if (!uiButton) uiButton = GetComponent<Button>();
    if (!text) text = gameObject->GetComponentInChildren<Text>(true);
    if (buttonImages.empty()) CollectImages();
    // Needs uiButton from above, since SetHitTesting does nothing without a button. The images are
    // listed before Switch, so the alphas recorded are not ones it has just changed.
    Disable();
    if (isSwitch) Switch(false);
}

void UIButtonController::CollectImages() {
    std::vector<Image*> found = gameObject->GetComponentsInChildren<Image>(true);
    std::vector<ButtonImage> next;
    for (Image* i : found) {
        ButtonImage entry{i->color.a, i->color, i};
        // An image listed before keeps its first record: one recorded at 0.8 and now faded to 0
        // would otherwise get 0 as its base and stay invisible at every later factor.
        for (const ButtonImage& old : buttonImages)
            if (old.image.get() == i) entry = old;
        next.push_back(entry);
    }
    buttonImages = std::move(next);
}

void UIButtonController::SetHitTesting(bool on) {
    Button* b = uiButton.get();
    if (!b) return;
    if (Graphic* g = b->targetGraphic.get() ? b->targetGraphic.get() : b->GetComponent<Graphic>())
        g->raycastTarget = on;
    b->interactable = on;
}

void UIButtonController::Enable() {
    SetHitTesting(true);
    isEnabled = true;
}

void UIButtonController::Disable() {
    SetHitTesting(false);
    isEnabled = false;
}

void UIButtonController::EnableAndAlpha() {
    Enable();
    alpha = 1;
    CheckAlpha();
}

void UIButtonController::DisableAndAlpha() {
    Disable();
    alpha = 0;
    CheckAlpha();
}

// Lasts only until the next CheckAlpha, which recomputes from the untouched factors.
void UIButtonController::AlphaZeroAndDisable() {
    if (Text* t = text.get()) t->color.a = 0;
    for (ButtonImage& b : buttonImages)
        if (Image* i = b.image.get()) i->color.a = 0;
    if (Button* b = uiButton.get()) b->interactable = false;
}

void UIButtonController::SetAlpha(float value) {
    alpha = value;
    CheckAlpha();
}

void UIButtonController::SetButtonAlpha(float value) {
    buttonAlpha = value;
    UpdateImagesAlpha();
}

void UIButtonController::SetTextAlpha(float value) {
    textAlpha = value;
    UpdateTextAlpha();
}

void UIButtonController::CheckAlpha() {
    UpdateImagesAlpha();
    UpdateTextAlpha();
}

void UIButtonController::UpdateImagesAlpha() {
    // Computed from baseAlpha, not from the current value: a base of 0.8 with buttonAlpha 0.5 and
    // alpha 0.5 gives 0.2 however often this runs.
    for (ButtonImage& b : buttonImages)
        if (Image* i = b.image.get()) i->color.a = b.baseAlpha * buttonAlpha * alpha;
}

void UIButtonController::UpdateTextAlpha() {
    if (Text* t = text.get()) t->color.a = textAlpha * alpha;
}

void UIButtonController::Switch(bool on) {
    if (Image* i = onState.get()) i->color.a = on ? 1.f : 0.f;
    if (Image* i = offState.get()) i->color.a = on ? 0.f : 1.f;
}

void UIButtonController::ChechColor() {
    for (ButtonImage& b : buttonImages)
        if (Image* i = b.image.get()) i->color = {b.color.r, b.color.g, b.color.b, i->color.a};
}

bool UIButtonController::IsPressable() const {
    Button* b = uiButton.get();
    return isEnabled && alpha > 0.01f && b && gameObject->activeInHierarchy() && b->IsInteractable() &&
           CanvasGroup::Of(gameObject).alpha > 0.01f;
}

bool UIButtonController::Press() {
    if (!IsPressable()) return false;
    uiButton->onClick.Invoke();
    return true;
}

void SetSpriteIdButton::OnClick() {
    Text* label = text.get();
    if (!label) {
        Log::Line("missing element: " + Helpers::GoInfo(this));
        return;
    }
    int id = 0;
    const std::string& s = label->text;
    auto r = std::from_chars(s.data(), s.data() + s.size(), id);
    // Both checks are needed: "abc" or an empty label sets ec, as does a number too big for int,
    // while "12a" parses as 12 and is caught only because ptr stops at the a.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        Log::Line("Not a picture set number: \"" + s + "\"");
        return;
    }
    BaseGameController* gc = BaseGameController::instance;
    if (gc && gc->backgroundController) gc->backgroundController->SetSpriteId(id);
}

void RadioButtonGroup::Switch(int id) {
    for (auto& b : buttons)
        if (b) b->Switch(false);
    // With three buttons the valid ids are 0 to 2. The test for a negative id must come before the
    // cast, which would turn -1 into a huge index.
    if (id < 0 || id >= int(buttons.size())) {
        Log::Line("RadioButtonGroup: no button " + std::to_string(id));
        return;
    }
    if (buttons[size_t(id)]) buttons[size_t(id)]->Switch(true);
}

void RadioButtonGroup::Enable() {
    for (auto& b : buttons)
        if (b) b->Enable();
}

void RadioButtonGroup::Disable() {
    for (auto& b : buttons)
        if (b) b->Disable();
}
