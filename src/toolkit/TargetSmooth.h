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
};

// Tints r, g and b only; the target's alpha is left as it is.
template <class T>
class ColorSmoothOf : public Smooth {
  public:
    Ref<T> target;
    Color startColor{0, 0, 0, 0};
    Color destinationColor{0, 0, 0, 0};
};
