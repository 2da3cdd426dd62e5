#pragma once

#include "backgrounds/BackgroundsController.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

// Hands the backgrounds controller to components that have no direct link to it.
class BackgroundsControllerGetter : public MyBehaviour {
public:
    // The game controller's backgrounds controller; none before the game controller exists.
    virtual BackgroundsController* Get();
};

// The same, kept after the first call.
class GameBackgroundsControllerGetter : public BackgroundsControllerGetter {
public:
    Ref<BackgroundsController> result;

    BackgroundsController* Get() override;
};
