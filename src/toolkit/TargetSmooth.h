#pragma once

#include "platform/Math.h"
#include "platform/Object.h"
#include "toolkit/Smooth.h"

// Fields shared by the smooths that fade or tint one component (a renderer, UI image or text). The
// target is held weakly: a destroyed one is skipped.
template <class T>
class FadeSmoothOf : public Smooth {
public:
    Ref<T> target;
    float startAlpha = 0;
    float destinationAlpha = 0;

protected:
    // Sets the target and the alpha range, with the default timing attributes.
    void Init(T* t, float start, float destination) {
        target = t;
        startAlpha = start;
        destinationAlpha = destination;
        DefaultAttributes();
    }
    float AlphaAt(float l) const { return Mathf::Lerp(startAlpha, destinationAlpha, l); }
};

// Tints r, g and b only; the target's alpha is left as it is.
template <class T>
class ColorSmoothOf : public Smooth {
public:
    Ref<T> target;
    Color startColor{0, 0, 0, 0};
    Color destinationColor{0, 0, 0, 0};

protected:
    // Sets the target and the colour range, with the default timing attributes.
    void Init(T* t, Color start, Color destination) {
        target = t;
        startColor = start;
        destinationColor = destination;
        DefaultAttributes();
    }
    // The tint at `l`, keeping `alpha`.
    Color ColorAt(float l, float alpha) const {
        return {Mathf::Lerp(startColor.r, destinationColor.r, l),
                Mathf::Lerp(startColor.g, destinationColor.g, l),
                Mathf::Lerp(startColor.b, destinationColor.b, l), alpha};
    }
};
