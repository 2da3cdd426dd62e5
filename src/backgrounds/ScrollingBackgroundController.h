#pragma once

#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Object.h"

class ScrollerController;
struct Sprite;

// One background layer: a tile scroller with a picture for each picture set and its own speed at the
// overall speed factor 1 (nearer layers move faster).
class ScrollingBackgroundController : public MyBehaviour {
public:
    float baseSpeed = 0;  // world units per second at speed factor 1
    Ref<ScrollerController> scrollerController;
    std::vector<Sprite*> sprites;  // indexed by picture-set id; owned by the sprite library

    // Puts the layer at the bottom-left corner of the play zone, starts its scroller and sets its speed.
    void ManualStart(float speed);
    void ApplySpeed(float speed);
    // Shows picture set `id`; an id without a picture is logged and the current picture stays.
    void SetSpriteId(int id);
    void Activate();
    void Deactivate();
};
