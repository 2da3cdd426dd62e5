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
        if (temp >= count || temp < 0) temp = Mathf::Repeat(temp, count);
    } else if (temp > count - 1) {
        temp = count - 1;
    }
    size_t index = size_t(temp);
    if (index >= sprites.size()) index = sprites.size() - 1;  // float rounding at the wrap
    sr->sprite = sprites[index];
}
