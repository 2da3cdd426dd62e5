#include "backgrounds/ScrollerControllerGetter.h"

#include "core/GameController.h"

ScrollerController* GroundScrollerGetter::Get() {
    GameController* game = GameController::Current();
    return game ? game->groundScrollerController : nullptr;
}
