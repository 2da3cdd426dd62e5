#pragma once

#include <string>

#include "core/MyBehaviour.h"

// A stopwatch on its host: while running, adds each frame's time (1/60 s per frame with
// overrideTimeScale). Starts stopped at 0 and never resets itself.
class Timer : public MyBehaviour {
public:
    // Seconds. Summed in double: a float sum of 1/60 s frames is seconds off after an hour (each add
    // rounds to the float's step, which grows with the sum), minutes off after six.
    double time = 0;

    void SetActive(bool flag) { isActivating = flag; }
    void SetOverrideTimeScale(bool flag) { overrideTimeScale = flag; }
    bool isRunning() const { return isActivating; }
    // "m:ss".
    std::string ToTime() const;

    void Update() override;

private:
    float deltaTime() const;
    bool overrideTimeScale = false;
    bool isActivating = false;
};

struct Timers {
    // A new stopped timer at 0 on the object (none for none, after a log line).
    static Timer* NewTimer(GameObject* sceneObject);
};
