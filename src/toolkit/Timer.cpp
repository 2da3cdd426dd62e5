/*
 * Gathers frame time while running, scaled or unscaled as chosen, and attaches new timers to game
 * objects.
 */
#include "toolkit/Timer.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "toolkit/Helpers.h"

std::string Timer::ToTime() const {
    // Narrowed to float only for display; the running sum stays double.
    return Helpers::ToTime(float(time));
}

float Timer::deltaTime() const {
    return overrideTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void Timer::Update() {
    if (isActivating) time += deltaTime();
}

Timer* Timers::NewTimer(GameObject* sceneObject) {
    if (!sceneObject) {
        Log::Line("NewTimer: no object");
        return nullptr;
    }
    return sceneObject->AddComponent<Timer>();
}
