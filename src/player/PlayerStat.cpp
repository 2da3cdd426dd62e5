/*
 * Passes the work to the statistics controller in a fixed order; without one, each of these calls
 * does nothing.
 */
#include "player/PlayerStat.h"

#include "data/GameStatsController.h"
#include "player/PlayerEffect.h"

void PlayerStat::UpdateTankStat() {
    GameStatsController* s = GameStatsController::Instance();
    if (!s) return;
    s->UpdateBulletDamage();
    s->UpdateBulletRate();
    s->UpdateBulletRays();
    s->UpdateTankSpeed();
    s->UpdateShieldSkill();
    s->UpdateMissileSkill();
    s->UpdateLaserSkill();
    s->UpdateExtraMissileSkill();
    s->UpdateLightningSkill();
    s->UpdateExplodeSkill();
}

void PlayerStat::UpdateSprites() {
    GameStatsController* s = GameStatsController::Instance();
    if (!s) return;
    s->UpdateMissileSprite();
    s->UpdateLaserSprites();
    s->UpdateExtraMissileSprites();
    s->UpdateLightningSprites();
    s->UpdateExplodeSprites();
}

// Stores before colouring because PlayerEffect::SetShield takes no argument and reads the count
// back. `n` is not limited here, so callers keep it in range; ItemShieldAffect, for one, tests
// maxShield first.
void PlayerStat::SetShield(int n) {
    GameStatsController* s = GameStatsController::Instance();
    if (!s) return;
    s->tempProgress.shield = n;
    PlayerEffect::SetShield();
}
