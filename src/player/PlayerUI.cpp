/*
 * Copies the tank's and the working progress's current numbers to the HUD, and skips the update
 * when the HUD or the source of the number is missing, so it can be called at any stage.
 */
#include "player/PlayerUI.h"

#include "data/GameStatsController.h"
#include "level/HudView.h"
#include "player/PlayerController.h"

namespace {
HudView* Hud() {
    return HudView::current;
}
}  // namespace

void PlayerUI::UpdateTankLiveUI() {
    HudView* hud = Hud();
    PlayerController* p = PlayerController::instance;
    if (hud && p) hud->UpdateTankUI(p->lives);
}

void PlayerUI::UpdateBombUI() {
    HudView* hud = Hud();
    Progress* progress = GameStatsController::TempProgress();
    if (hud && progress) hud->UpdateBombUI(progress->bomb);
}

void PlayerUI::UpdateScore() {
    HudView* hud = Hud();
    Progress* progress = GameStatsController::TempProgress();
    if (hud && progress) hud->UpdateScore(progress->score, true);
}

void PlayerUI::UpdateMegaLaserUI(bool instantly) {
    HudView* hud = Hud();
    GameStatsController* stats = GameStatsController::Instance();
    if (!hud || !stats) return;
    int maxPart = stats->playerStatsData.megaLaserMaxPart;
    // The cast comes before the division, so 3 of 12 parts gives 0.25 and not 0. A maximum of 0
    // shows an empty gauge instead of dividing by zero.
    float fill = maxPart > 0 ? float(stats->tempProgress.megaLaserPart) / float(maxPart) : 0.f;
    hud->UpdateMegaLaser(fill, instantly);
}

void PlayerUI::ShowReady() {
    if (HudView* hud = Hud()) hud->ShowReady();
}
