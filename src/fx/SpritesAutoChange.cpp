/*
 * Advances a picture position each frame and shows the sprite it falls on.
 */
#include "fx/SpritesAutoChange.h"

#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"

void SpritesAutoChange::Update() {
    SpriteRenderer* sr = spriteRenderer.get();
    if (!sr || sprites.empty()) {
        missing_.Report(this, sr ? "sprites" : "spriteRenderer");
        return;
    }
    missing_.Found();
    float count = float(sprites.size());
    temp += speed * Time::timeScale();
    if (isLoop) {
        // With 4 pictures, 4.5 wraps to 0.5 and, at a negative speed, -0.25 wraps to 3.75.
        if (temp >= count || temp < 0) temp = Mathf::Repeat(temp, count);
    } else if (temp > count - 1) {
        temp = count - 1;
    }
    Show();
}

void SpritesAutoChange::ManualReuse() {
    temp = 0;
    if (spriteRenderer && !sprites.empty()) Show();
}

// Needs a renderer and a non-empty list, which both callers check; on an empty list size() - 1
// would wrap around.
void SpritesAutoChange::Show() {
    size_t index = temp > 0 ? size_t(temp) : 0;
    if (index >= sprites.size()) index = sprites.size() - 1;  // float rounding at the wrap
    spriteRenderer->sprite = sprites[index];
}
