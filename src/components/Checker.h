#pragma once

// A one-shot latch. Arm it with Activate(); feed it a condition every frame with
// TurnOnResultWhenActivate(); the reader calls ResultIsTrueAndTurnOff(), which answers true once per latch.
class Checker {
public:
    bool result = false;

    void Activate() { isActivating_ = true; }
    // When armed and `condition` holds: disarms and latches.
    void TurnOnResultWhenActivate(bool condition) {
        if (isActivating_ && condition) True();
    }
    // Disarms and latches.
    void True() {
        isActivating_ = false;
        result = true;
    }
    // Clears the latch; the arm is unchanged.
    void False() { result = false; }
    bool ResultIsTrueAndTurnOff() {
        if (!result) return false;
        result = false;
        return true;
    }
    bool isActivating() const { return isActivating_; }

private:
    bool isActivating_ = false;
};
