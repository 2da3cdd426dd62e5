/*
 * On each update, looks up the scheme for the last used device and selects it only when it is
 * nonzero and differs from the current one, unless touchChosen is set.
 */
#include "player/ControlSchemeChooser.h"

#include "data/GameStatsController.h"
#include "platform/input/Input.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"

void ControlSchemeChooser::Update() {
    PlayerController* p = PlayerController::instance;
    GameStatsController* stats = GameStatsController::Instance();
    if (!following || !p || !stats || stats->config.touchChosen) return;
    int id = PlayerActivator::SchemeForDevice(Input::lastDevice(), p->currentControlId);
    if (id != p->currentControlId && id != 0) PlayerActivator::SelectScheme(id);
}
