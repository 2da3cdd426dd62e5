#pragma once

#include <functional>

#include "toolkit/Smooth.h"

// Smooths that hand a value to a callback instead of touching a component.

// Hands the eased value (0..1) to the callback.
class LerpSmooth : public Smooth {
public:
    using VoidFloat = std::function<void(float)>;
    VoidFloat function;

    LerpSmooth* SetAttributes(VoidFloat callback);
    void DOExecute(float l) override {
        if (function) function(l);
    }
};

// The same as LerpSmooth; a separate kind so that callers can tell the two uses apart.
class PercentSmooth : public Smooth {
public:
    using VoidFloat = std::function<void(float)>;
    VoidFloat function;

    PercentSmooth* SetAttributes(VoidFloat callback);
    void DOExecute(float l) override {
        if (function) function(l);
    }
};

// Hands lerp(start, destination) to the callback.
class FloatSmooth : public Smooth {
public:
    using VoidFloat = std::function<void(float)>;
    float startFloat = 0;
    float destinationFloat = 0;
    VoidFloat function;

    FloatSmooth* SetAttributes(VoidFloat callback, float start, float destination);
    void DOExecute(float l) override {
        if (function) function(Lerp(startFloat, destinationFloat, l));
    }
};

// Hands the rounded lerp(start, destination) to the callback.
class IntSmooth : public Smooth {
public:
    using VoidInt = std::function<void(int)>;
    using VoidRound = int (*)(float);
    float startFloat = 0;
    float destinationFloat = 0;
    VoidInt function;
    VoidRound roundFunction = nullptr;

    // Without a rounding callback values are rounded to the nearest integer.
    IntSmooth* SetAttributes(VoidInt callback, float start, float destination, VoidRound round);
    IntSmooth* ReSetAttributes(float start, float destination);
    void DOExecute(float l) override;
};
