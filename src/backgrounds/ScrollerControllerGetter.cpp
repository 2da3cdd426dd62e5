/*
 * Answers with the current game controller's ground scroller, or null when there is no game
 * controller.
 */
#include "backgrounds/ScrollerControllerGetter.h"

#include "core/BaseGameController.h"

ScrollerController* GroundScrollerGetter::Get() {
    BaseGameController* game = BaseGameController::instance;
    return game ? game->groundScrollerController : nullptr;
}
