/*
 * Finds the backgrounds controller through the game controller; the caching variant asks again
 * while its result is empty, so an early miss is not final.
 */
#include "backgrounds/BackgroundsControllerGetter.h"

#include "core/BaseGameController.h"

BackgroundsController* BackgroundsControllerGetter::Get() {
    BaseGameController* game = BaseGameController::instance;
    return game ? game->backgroundController : nullptr;
}

BackgroundsController* GameBackgroundsControllerGetter::Get() {
    if (BackgroundsController* b = result.get()) return b;
    result = BackgroundsControllerGetter::Get();
    return result.get();
}
