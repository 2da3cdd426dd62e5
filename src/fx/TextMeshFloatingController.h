#pragma once

#include <string>
#include <type_traits>

#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

class Countdown;
class TextMesh;

// A text in the world that lives `time` seconds: the floating score over a destroyed enemy, the text
// over the tank when it picks something up. Each life (Reuse, at every hand-out; for an unpooled text
// once on its first frame) it shows opaque, optionally drifts by `translateDistance` with quintic
// easing, fades out during its last `fadeOutTime` seconds, and is then returned to the pool or
// destroyed. Every timer is made on the first life and restarted on later ones.
//
// Colour flashing (between `a` and `b`, 0.05 s per step) is switched by SetColorFlashing, which starts
// or stops the flash at once. Each pooled life starts with the template's choice, so a flash turned on
// for one text ends with that text.
class TextMeshFloatingController : public MyBehaviour {
public:
    static constexpr float kFlashStepTime = 0.05f;

    Ref<TextMesh> textMeshText;
    bool pool = true;
    float time = 1;  // seconds the text lives
    bool fadeOut = true;
    float fadeOutTime = 0.5f;  // the last seconds of the life, fading
    bool colorFlashing = false;
    Color a{1, 1, 1, 1}, b{1, 1, 1, 1};
    bool translate = false;
    Vector3 translateDistance;
    // Keeps the whole text (centred across on its position) inside the camera's view across, moved in
    // no further than needed: a text over the tank at a side of the field would run off the screen.
    bool keepInView = false;
    Ref<Countdown> fadeOutCountdown, colorFlashingCountdown, translateCountdown, destroyCountdown;

    TextMeshFloatingController* SetText(const std::string& text);
    TextMeshFloatingController* SetText(const char* text) { return SetText(std::string(text ? text : "")); }
    // The value's text form: integers in plain digits, other numbers as short as they print.
    template <class T>
    requires std::is_arithmetic_v<T> TextMeshFloatingController* SetText(T value) {
        if constexpr (std::is_integral_v<T>)
            return SetText(std::to_string(value));
        else
            return SetText(FloatText(double(value)));
    }
    // Starts (or restarts) the flash, or stops it and gives the text back its own colour.
    TextMeshFloatingController* SetColorFlashing(bool flag);

    // Starts a life.
    void Reuse();

    void Start() override;
    void LateUpdate() override;

private:
    static std::string FloatText(double value);
    // Remembers the template's own colour and flashing choice, before any caller changes them.
    void CaptureTemplate();
    void StartFlash();
    void StopFlash();

    Color baseColor_{1, 1, 1, 1};  // the text's own colour, for the end of a flash
    bool templateColorFlashing_ = false;
    bool captured_ = false;
};
