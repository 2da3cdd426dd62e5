#pragma once

#include <vector>

#include "components/MissingLink.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

class Joystick;

// Answers a yes/no question (is the screen touched, may the player shoot). The base answers yes.
class BaseConditionSystem : public MyBehaviour {
public:
    virtual bool Result() { return true; }
};

// Whether a finger is on the screen: each frame the flag is set while any touch has neither ended nor
// been cancelled, so a lost touch never reads as held and a second finger keeps it when the first
// lifts. Widgets that see the press themselves can call ManualOnTouchDown /
// ManualOnTouchUp.
class IsTouchingConditionSystem : public BaseConditionSystem {
public:
    bool isTouching = false;

    bool Result() override { return isTouching; }
    void ManualOnTouchDown() { isTouching = true; }
    void ManualOnTouchUp() { isTouching = false; }
    void Update() override;
};

// Whether the on-screen `joystick` is held. Without a joystick it logs and answers no.
class JoystickConditionSystem : public BaseConditionSystem {
public:
    Ref<Joystick> joystick;

    bool Result() override;

private:
    MissingLink missing_;
};

// Whether every one of `conditions` holds, asked in order and stopping at the first no; yes for an
// empty list. An empty entry is passed over, as an unset optional condition is; it logs "Null element: "
// once (conditions are asked every step).
class MultiConditionSystem : public BaseConditionSystem {
public:
    std::vector<Ref<BaseConditionSystem>> conditions;

    bool Result() override;

private:
    bool nullReported_ = false;
};
