/*
 * Answers yes/no conditions about touch and joystick state, and combines several into one. The
 * touch flag is maintained by Update() and merely read by Result(), while the other two work out
 * their answer when asked.
 */
#include "components/ConditionSystem.h"

#include <string>

#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Joystick.h"
#include "toolkit/_F.h"

void IsTouchingConditionSystem::Update() {
    if (Input::touchCount() == 0) {
        isTouching = false;
        return;
    }
    switch (Input::GetTouch(0).phase) {
        case TouchPhase::Began:
            isTouching = true;
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            isTouching = false;
            break;
        // Other phases keep the flag, so a finger that moves or rests stays held, as does a press
        // set by hand.
        default:
            break;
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
            // One log covers the component for good, however many entries are empty.
            if (!nullReported_) Log::Line("Null element: " + name() + " " + _F::GoInfo(this));
            nullReported_ = true;
            continue;
        }
        if (!c->Result()) return false;
    }
    return true;
}
