#pragma once

#include <functional>
#include <memory>

#include "core/MyBehaviour.h"
#include "platform/Object.h"
#include "toolkit/Executor.h"
#include "toolkit/Helpers.h"

class Image;
class RectTransform;

// A horizontal drag slider reporting 0..1. A press that begins inside the slider's rectangle enlarged
// by outSizeTouch (canvas units, in width and in height) grabs it; while held, the knob follows the
// first touch between the two track ends and the value goes to the executor every frame; the release
// calls stopDragFunction once. Only a slider whose screen takes input answers touches.
class SliderController : public MyBehaviour {
public:
    Transform* button = nullptr;  // the knob
    Transform* left = nullptr;
    Transform* right = nullptr;
    float outSizeTouch = 15;
    // Optional: a filled image along the track that follows the knob.
    Ref<Image> fill;
    bool draging = false;
    std::unique_ptr<IParaExecutor<float>> executor;
    Helpers::Void stopDragFunction;

    // Places the knob for `percent` and keeps the callbacks; reports nothing itself.
    void SetAttributes(float percent, std::function<void(float)> valueCallback,
                       Helpers::Void stopDragCallback);
    // The knob's place along the track, 0..1.
    float Percent() const;
    // Moves the knob by `delta` (keyboard and gamepad), reports the value and ends it like a release.
    void Step(float delta);
    // Whether a view point lies in the enlarged touch area.
    bool InTouchArea(Vector2 screen) const;
    // Touches reach the slider only while its screen is shown with its buttons on: the slider's own
    // button (its keyboard focus) pressable, or without one, its view visible and not fading.
    bool TakesInput() const;
    void Update() override;

private:
    void PlaceKnob(float percent);
    // The knob's percent for a world x.
    float PercentAt(float x) const;
};
