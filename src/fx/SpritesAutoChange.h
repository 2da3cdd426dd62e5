#pragma once

#include <vector>

#include "components/MissingLink.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

class SpriteRenderer;
struct Sprite;

// A flip-book: each frame advances `temp` by `speed` pictures (times the time scale, so it stops while
// paused) and shows `sprites[whole part of temp]`. Looping, it wraps past the last picture keeping the
// fraction, so every picture shows equally long (4 pictures at speed 0.5: two frames each); otherwise
// it stays on the last picture.
class SpritesAutoChange : public MyBehaviour {
public:
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Sprite*> sprites;  // owned by the sprite library
    float speed = 1;               // pictures advanced per frame
    bool isLoop = true;
    float temp = 0;  // current position in the list

    // A pooled flip-book starts again from its first picture.
    void ManualReuse() override;
    void Update() override;

private:
    void Show();
    MissingLink missing_;
};
