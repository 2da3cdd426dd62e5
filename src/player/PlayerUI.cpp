#include "player/PlayerUI.h"

#include "data/GameStatsController.h"
#include "player/PlayerController.h"
#include "ui/InGameScreenController.h"

namespace {
InGameScreenController* Hud() { return InGameScreenController::Current(); }
}  // namespace

void PlayerUI::UpdateTankLiveUI() {
    InGameScreenController* hud = Hud();
    PlayerController* p = PlayerController::instance;
    if (hud && p) hud->UpdateTankUI(p->lives);
}

void PlayerUI::UpdateBombUI() {
    InGameScreenController* hud = Hud();
    Progress* progress = GameStatsController::TempProgress();
    if (hud && progress) hud->UpdateBombUI(progress->bomb);
}

void PlayerUI::UpdateScore() {
    InGameScreenController* hud = Hud();
    Progress* progress = GameStatsController::TempProgress();
    if (hud && progress) hud->UpdateScore(progress->score, true);
}

void PlayerUI::UpdateMegaLaserUI(bool instantly) {
    InGameScreenController* hud = Hud();
    GameStatsController* stats = GameStatsController::Instance();
    if (!hud || !stats) return;
    int maxPart = stats->playerStatsData.megaLaserMaxPart;
    float fill = maxPart > 0 ? float(stats->tempProgress.megaLaserPart) / float(maxPart) : 0.f;
    hud->UpdateMegaLaser(fill, instantly);
}

void PlayerUI::ShowReady() {
    if (InGameScreenController* hud = Hud()) hud->ShowReady();
}
