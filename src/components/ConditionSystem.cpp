/*
 * Answers yes/no questions from touches, a joystick or a list of other conditions; the touch
 * answer is refreshed in Update, the others are worked out when asked.
 */
#include "components/ConditionSystem.h"

#include <string>

#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Joystick.h"
#include "toolkit/Helpers.h"

// Recomputed from scratch, so a manually set flag lasts only until the next Update.
void IsTouchingConditionSystem::Update() {
    // Any finger still down counts: with two down, the first one lifting leaves the other in charge.
    isTouching = false;
    for (int i = 0; i < Input::touchCount(); ++i) {
        TouchPhase phase = Input::GetTouch(i).phase;
        if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) isTouching = true;
    }
}

bool JoystickConditionSystem::Result() {
    Joystick* j = joystick.get();
    if (!j) {
        missing_.Report(this, "joystick");
        return false;
    }
    missing_.Found();
    return j->isHeld();
}

bool MultiConditionSystem::Result() {
    for (size_t i = 0; i < conditions.size(); ++i) {
        BaseConditionSystem* c = conditions[i].get();
        if (!c) {
            if (!nullReported_) Log::Line("Null element: " + name() + " " + Helpers::GoInfo(this));
            nullReported_ = true;
            continue;
        }
        // Conditions after the first no are not called, so they must not rely on being asked.
        if (!c->Result()) return false;
    }
    return true;
}
