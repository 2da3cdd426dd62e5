#pragma once

#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Object.h"

class ScrollingBackgroundController;

// Drives every background layer together: the picture set shown and the overall speed factor
// (1 normal, 0 stopped) that scales each layer's own speed. Started once and kept for the whole run.
// While an opaque layer covers the whole view at the screens (the menu's backdrop) the layers are switched
// off: they are neither drawn nor scrolled, and carry on from where they were once the view is uncovered.
// In play they always stay on (the ground carries things that take part in the game).
class BackgroundsController : public MyBehaviour {
public:
    float speed = 1;
    std::vector<Ref<ScrollingBackgroundController>> backgrounds;
    int spriteId = 0;  // the picture set last asked for

    // Starts every layer at the current speed, then activates them when `activate`.
    void ManualStart(bool activate);
    void Activate();
    void Deactivate();
    void SetSpriteId(int id);
    void SetSpriteId(int id, bool activate);
    void SetSpeed(float speed);
    // Whether the layers are switched off under a covered view.
    bool hidden() const { return hidden_; }

    // After the screens' fades of this frame have moved.
    void LateUpdate() override;

private:
    bool hidden_ = false;
    template <typename F>
    void ForEachLayer(F&& f);
};
