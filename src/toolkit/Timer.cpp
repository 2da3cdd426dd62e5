#include "toolkit/Timer.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "toolkit/_F.h"

std::string Timer::ToTime() const {
    return _F::ToTime(float(time));
}

float Timer::deltaTime() const {
    return overrideTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void Timer::Update() {
    if (isActivating) time += deltaTime();
}

Timer* _Timer::NewTimer(GameObject* sceneObject) {
    if (!sceneObject) {
        Log::Line("NewTimer: no object");
        return nullptr;
    }
    return sceneObject->AddComponent<Timer>();
}
