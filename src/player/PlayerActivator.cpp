#include "player/PlayerActivator.h"

#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "player/PlayerController.h"

void PlayerActivator::ActivateShoot() {
    PlayerController* p = PlayerController::instance;
    if (!p) return;
    p->gunActive = true;
    GameController* gc = MyBehaviour::gameController();
    GameStatsController* stats = GameStatsController::Instance();
    if ((gc && gc->IsTutorial()) || !stats) return;
    const std::vector<int>& skills = stats->tempProgress.skills;
    if (skills[1] > 0) p->missileActive = true;
    if (skills[2] > 0) p->laserActive = true;
    if (skills[3] > 0) p->extraMissileActive = true;
    if (skills[4] > 0) p->lightningActive = true;
    if (skills[5] > 0) p->explodeActive = true;
}

void PlayerActivator::DeactivateShoot() {
    PlayerController* p = PlayerController::instance;
    if (!p) return;
    p->gunActive = p->missileActive = p->laserActive = false;
    p->extraMissileActive = p->lightningActive = p->explodeActive = false;
}

void PlayerActivator::OnClickChangeTouch(int id) {
    GameStatsController* stats = GameStatsController::Instance();
    if (!stats) return;
    if (id < 1 || id > BaseGameStatsController::Config::kTouchSchemes) {
        Log::Line("Unknown control scheme " + std::to_string(id));
        return;
    }
    stats->config.touchId = id;
    stats->SaveGameConfig();
}
