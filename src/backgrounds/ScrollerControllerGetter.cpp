/*
 * Looks up the ground scroller on each call, giving null without a controller.
 */
#include "backgrounds/ScrollerControllerGetter.h"

#include "core/GameController.h"

ScrollerController* GroundScrollerGetter::Get() {
    GameController* game = gameController();
    return game ? game->groundScrollerController : nullptr;
}
