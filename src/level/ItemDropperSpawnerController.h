#pragma once

#include "core/MyBehaviour.h"
#include "platform/Object.h"

class Countdown;
class ItemManagerController;
class LevelController;

// The wave's timer that now and then sends the item-carrying dropper: first after `dropperTime`, then
// every spawnDropperDeltaTime seconds, retrying every second while a dropper or an item is on screen.
class ItemDropperSpawnerController : public MyBehaviour {
public:
    static constexpr float kRetryTime = 1;

    ItemManagerController* itemManagerController = nullptr;
    Ref<Countdown> spawnDropperCountdown;

    void ManualStart(float dropperTime);
    // Halts the timer for good: its wave is being destroyed.
    void Stop();

private:
    void TrySpawnDropper();
    Ref<LevelController> level_;
    bool stopped_ = false;
};
