/*
 * Passes each command on to the layers in the list, skipping empty entries. The speed and picture
 * set are stored before they are handed out, so a later ManualStart starts the layers at the speed
 * last asked for. Separately, LateUpdate compares the view's state with the remembered one and
 * switches the layers' objects on or off.
 */
#include "backgrounds/BackgroundsController.h"

#include "backgrounds/ScrollingBackgroundController.h"
#include "core/BaseGameController.h"
#include "platform/GameObject.h"
#include "platform/render/RenderContext.h"

template <typename F>
void BackgroundsController::ForEachLayer(F&& f) {
    for (const Ref<ScrollingBackgroundController>& b : backgrounds)
        if (ScrollingBackgroundController* layer = b.get()) f(*layer);
}

void BackgroundsController::ManualStart(bool activate) {
    ForEachLayer([this](ScrollingBackgroundController& l) { l.ManualStart(speed); });
    if (activate) Activate();
}

void BackgroundsController::Activate() {
    ForEachLayer([](ScrollingBackgroundController& l) { l.Activate(); });
}

void BackgroundsController::Deactivate() {
    ForEachLayer([](ScrollingBackgroundController& l) { l.Deactivate(); });
}

void BackgroundsController::SetSpriteId(int id) {
    spriteId = id;
    ForEachLayer([id](ScrollingBackgroundController& l) { l.SetSpriteId(id); });
}

void BackgroundsController::SetSpriteId(int id, bool activate) {
    SetSpriteId(id);
    if (activate) Activate();
}

void BackgroundsController::SetSpeed(float s) {
    speed = s;
    ForEachLayer([s](ScrollingBackgroundController& l) { l.ApplySpeed(s); });
}

void BackgroundsController::LateUpdate() {
    // In play the ground carries riders and roadside props that take part in the game, so the layers
    // stay on there even under a cover; at the screens nothing rides them.
    BaseGameController* game = BaseGameController::instance;
    // Without a game controller this counts as not playing, so a cover still hides the layers.
    bool playing = game && game->InPlay();
    bool covered = !playing && Graphics::ViewCovered();
    // Only a change reaches the layers; between changes their active state is left alone.
    if (covered == hidden_) return;
    hidden_ = covered;
    ForEachLayer([covered](ScrollingBackgroundController& l) { l.gameObject->SetActive(!covered); });
}
