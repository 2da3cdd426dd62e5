/*
 * Passes eased values to callbacks, as they are, interpolated between two floats, or rounded to an
 * int. SetAttributes takes over the callback and restores the default easing, so custom easing has
 * to be set after it. An empty callback is skipped at each call.
 */
#include "toolkit/ValueSmooths.h"

#include <utility>

#include "toolkit/Helpers.h"

LerpSmooth* LerpSmooth::SetAttributes(VoidFloat callback) {
    function = std::move(callback);
    DefaultAttributes();
    return this;
}

PercentSmooth* PercentSmooth::SetAttributes(VoidFloat callback) {
    function = std::move(callback);
    DefaultAttributes();
    return this;
}

FloatSmooth* FloatSmooth::SetAttributes(VoidFloat callback, float start, float destination) {
    function = std::move(callback);
    startFloat = start;
    destinationFloat = destination;
    DefaultAttributes();
    return this;
}

IntSmooth* IntSmooth::SetAttributes(VoidInt callback, float start, float destination, VoidRound round) {
    function = std::move(callback);
    startFloat = start;
    destinationFloat = destination;
    // The cast fixes which signature of Round is meant, since the conditional needs one pointer
    // type.
    roundFunction = round ? round : static_cast<VoidRound>(&Helpers::Round);
    DefaultAttributes();
    return this;
}

IntSmooth* IntSmooth::ReSetAttributes(float start, float destination) {
    startFloat = start;
    destinationFloat = destination;
    return this;
}

void IntSmooth::DOExecute(float l) {
    if (!function) return;
    float v = Lerp(startFloat, destinationFloat, l);
    // `roundFunction` is public and starts null, so it is checked again here.
    function(roundFunction ? roundFunction(v) : Helpers::Round(v));
}
