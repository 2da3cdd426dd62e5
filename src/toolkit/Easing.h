#pragma once

// Easing curves over a fraction s (normally 0..1): linear, sine and the powers 2 to 5, each as ease-in,
// ease-out and ease-in-out. Every curve maps 0 to 0 and 1 to 1.
struct Easing {
    enum InOutType : int { InOut = 0, Out = 1, In = 2 };
    enum EasingType : int {
        _0_Linear = 0,
        _1_Sine = 1,
        _2_Quadratic = 2,
        _3_Cubic_Default = 3,
        _4_Quartic = 4,
        _5_Quintic = 5,
    };

    // Pi / 2 as a single-precision float.
    static constexpr float HalfPi = 1.5707963705062866f;

    // An easing type outside 0..5 logs "EaseIn error" (or the Out / InOut text) and answers 0.
    static float EaseIn(float linearStep, EasingType type);
    static float EaseOut(float linearStep, EasingType type);
    static float EaseInOut(float linearStep, EasingType type);
    // The first half follows `easeInType`'s in-out curve, the second half `easeOutType`'s.
    static float EaseInOut(float linearStep, EasingType easeInType, EasingType easeOutType);
    // Blends the linear step toward the ease-in curve (acceleration > 0) or the ease-out curve
    // (acceleration < 0) by |acceleration|, clamped to 0..1.
    static float Ease(float linearStep, float acceleration, EasingType type);

    struct Sine {
        static float EaseIn(float s);
        static float EaseOut(float s);
        static float EaseInOut(float s);
    };

    struct Power {
        static float EaseIn(float s, int power);
        static float EaseOut(float s, int power);
        static float EaseInOut(float s, int power);
    };
};
