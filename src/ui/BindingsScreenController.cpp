/*
 * Lets the player rebind an action by clicking its key or pad button and pressing the replacement.
 * A click starts a capture in Input and notes the waiting action; Update polls for the captured
 * press, tries it on a copy of the bindings and, if it is accepted, hands them to Input and the
 * stored config. Each outcome ends in a message and a Refresh, which draws the rows from Input's
 * live bindings.
 */
#include "ui/BindingsScreenController.h"

#include "components/LocalizedText.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "player/ControlTexts.h"
#include "toolkit/Helpers.h"

namespace {
// Indexed by the number of the InputAction, so the order here has to follow that enum.
constexpr const char* kActionKeys[kInputActionCount] = {
    "STEER LEFT", "STEER RIGHT", "AIM LEFT", "AIM RIGHT", "FIRE", "BOMB", "PAUSE", "CONFIRM", "BACK"};
}  // namespace

const char* BindingsScreenController::ActionKey(InputAction action) {
    return action == InputAction::Count ? "" : kActionKeys[int(action)];
}

std::string BindingsScreenController::KeysText(const std::vector<KeyCode>& keys) {
    return ControlTexts::KeysLabel(keys);
}

std::string BindingsScreenController::PadsText(const std::vector<PadButton>& pads) {
    return ControlTexts::PadsLabel(pads);
}

void BindingsScreenController::Say(const std::string& key, const std::string& suffix) {
    LocalizedText* m = message.get();
    if (!m) return;
    m->key = key;
    m->suffix = suffix;
    m->Refresh();
}

void BindingsScreenController::Capture(int action, bool pad) {
    if (action < 0 || action >= kInputActionCount) {
        Log::Line("No such action to bind: " + std::to_string(action));
        return;
    }
    // A click during an earlier wait replaces it: one action at most is waiting, and -1 means
    // none.
    waitingAction_ = action;
    waitingPad_ = pad;
    Input::BeginCapture(pad ? Input::Capture::Pad : Input::Capture::Key);
    Say(pad ? "PRESS A BUTTON" : "PRESS A KEY");
    Refresh();
}

void BindingsScreenController::OnClickKey(int action) {
    Capture(action, false);
}
void BindingsScreenController::OnClickPad(int action) {
    Capture(action, true);
}

void BindingsScreenController::OnClickDefaults() {
    // Ended first, so a press still awaited can't be bound over the defaults.
    Input::EndCapture();
    waitingAction_ = -1;
    if (GameStatsController* stats = GameStatsController::Instance()) {
        stats->config.SetBindings(InputBindings::Defaults());
        stats->SaveGameConfig();
    }
    Input::SetBindings(InputBindings::Defaults());
    Say("");
    Refresh();
}

void BindingsScreenController::OnClickBack() {
    Input::EndCapture();
    waitingAction_ = -1;
    if (GameController* gc = GameController::Current()) gc->OnClickBack_BindingsScreen();
}

void BindingsScreenController::Update() {
    Input::Captured got;
    if (waitingAction_ < 0 || !Input::TakeCaptured(got)) return;
    const auto action = InputAction(waitingAction_);
    // Cleared before the result is handled, so each path is back to not waiting and Refresh lights
    // no row; `action` keeps the number for the binding below.
    waitingAction_ = -1;
    if (got.cancelled) {
        Say("NOTHING CHANGED. ESCAPE AND START ALWAYS PAUSE.");
        Refresh();
        return;
    }
    // A copy, so a refused press leaves the live bindings untouched. `other` is read only for
    // Taken, to name the action that holds the key or button.
    InputBindings b = Input::bindings();
    InputAction other = InputAction::Count;
    const InputBindings::Bind result =
        waitingPad_ ? b.BindPad(action, got.pad, &other) : b.BindKey(action, got.key, &other);
    if (result == InputBindings::Bind::Taken) {
        Say("ALREADY USED BY", ": " + Helpers::Localize(ActionKey(other)));
    } else if (result == InputBindings::Bind::Reserved) {
        Say("NOTHING CHANGED. ESCAPE AND START ALWAYS PAUSE.");
    } else {
        Input::SetBindings(b);
        if (GameStatsController* stats = GameStatsController::Instance()) {
            stats->config.SetBindings(b);
            stats->SaveGameConfig();
        }
        Say("");
    }
    Refresh();
}

void BindingsScreenController::Refresh() {
    const InputBindings& b = Input::bindings();
    for (int a = 0; a < kInputActionCount; ++a) {
        if (UIButtonController* k = rows[a].key.get()) {
            if (Text* t = k->text.get()) t->SetText(KeysText(b.keys[a]));
            // With action 4 waiting for a pad button, only rows[4].pad is lit: its key button
            // fails the waitingPad_ test and the other rows fail the number.
            k->Switch(waitingAction_ == a && !waitingPad_);
        }
        if (UIButtonController* p = rows[a].pad.get()) {
            if (Text* t = p->text.get()) t->SetText(PadsText(b.pads[a]));
            p->Switch(waitingAction_ == a && waitingPad_);
        }
    }
}

void BindingsScreenController::ShowUI_Start_Extra() {
    waitingAction_ = -1;
    Say("");
    Refresh();
}

void BindingsScreenController::ShowUI_EnableExtraButtons() {
    for (Row& r : rows)
        for (UIButtonController* b : {r.key.get(), r.pad.get()})
            if (b) b->Enable();
}

void BindingsScreenController::HideUI_DisableExtraButtons() {
    // The base calls this on every hide, so a page closed by another route than Back stops waiting
    // for a press too.
    Input::EndCapture();
    waitingAction_ = -1;
    for (Row& r : rows)
        for (UIButtonController* b : {r.key.get(), r.pad.get()})
            if (b) b->Disable();
}
