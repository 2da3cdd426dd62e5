#include "backgrounds/BackgroundsControllerGetter.h"

#include "core/GameController.h"

BackgroundsController* BackgroundsControllerGetter::Get() {
    GameController* game = GameController::Current();
    return game ? game->backgroundController : nullptr;
}

BackgroundsController* GameBackgroundsControllerGetter::Get() {
    if (BackgroundsController* b = result.get()) return b;
    result = BackgroundsControllerGetter::Get();
    return result.get();
}
