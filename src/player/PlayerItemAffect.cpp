/*
 * Applies a picked-up item to the working progress and the tank. Shield, bombs and the four
 * numeric upgrades check their cap here, then store the new value and show a floating text. The
 * skill items are passed whole to the statistics controller. All of them go through WithStats, so
 * a pick-up without statistics does nothing.
 */
#include "player/PlayerItemAffect.h"

#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "platform/Log.h"
#include "player/PlayerController.h"
#include "player/PlayerEffect.h"
#include "player/PlayerStat.h"
#include "toolkit/Helpers.h"

namespace {
void FloatingText(const char* key) {
    if (GameController* gc = GameController::Current()) gc->FloatingPlayerText(Helpers::Localize(key));
}

// Raises one upgrade level (below the cap), re-applies its number and shows `key`.
void Upgrade(int& level, void (GameStatsController::*update)(), const char* key) {
    // Level 3 still rises to 4, while level 4 is refused before anything changes.
    if (level > PlayerItemAffect::kMaxUpgradeLevel - 1) {
        Log::Line("Error: >= 4");
        return;
    }
    // The level is a reference into the working progress and the update takes no argument, so the
    // new level must be stored before the update looks it up. Instance() is not checked again
    // because callers reach this through WithStats.
    level += 1;
    (GameStatsController::Instance()->*update)();
    FloatingText(key);
}

template <class F>
void WithStats(F f) {
    if (GameStatsController* s = GameStatsController::Instance()) f(*s);
}
}  // namespace

void PlayerItemAffect::ItemShieldAffect() {
    WithStats([](GameStatsController& s) {
        PlayerController* p = PlayerController::instance;
        // The cap belongs to the tank, so without a tank the item has no effect.
        if (!p || s.tempProgress.shield >= p->maxShield) return;
        // This has to come before ShieldUp, which picks its burst from the stored count: going
        // from 1 to 2 must give the yellow one.
        PlayerStat::SetShield(s.tempProgress.shield + 1);
        PlayerEffect::ShieldUp();
        FloatingText("SHIELD UP");
    });
}

void PlayerItemAffect::ItemBombAffect() {
    WithStats([](GameStatsController& s) {
        // With 2 bombs the pick-up gives a third, and with 3 it is refused.
        if (s.tempProgress.bomb > kMaxBombs - 1) {
            Log::Line("tempProgress.bomb >= 3");
            return;
        }
        // SetBomb also refreshes the display, so writing the count directly would leave the old
        // number on screen.
        if (PlayerController* p = PlayerController::instance) p->SetBomb(s.tempProgress.bomb + 1);
        FloatingText("NUKE UP");
    });
}

void PlayerItemAffect::ItemBulletDamageAffect() {
    WithStats([](GameStatsController& s) {
        Upgrade(s.tempProgress.bulletDamageLevel, &GameStatsController::UpdateBulletDamage, "DAMAGE UP");
    });
}

void PlayerItemAffect::ItemBulletRateAffect() {
    WithStats([](GameStatsController& s) {
        Upgrade(s.tempProgress.bulletRateLevel, &GameStatsController::UpdateBulletRate, "RATE UP");
    });
}

void PlayerItemAffect::ItemBulletRaysAffect() {
    WithStats([](GameStatsController& s) {
        Upgrade(s.tempProgress.bulletRaysLevel, &GameStatsController::UpdateBulletRays, "GUN UP");
    });
}

void PlayerItemAffect::ItemTankSpeedAffect() {
    WithStats([](GameStatsController& s) {
        Upgrade(s.tempProgress.tankSpeedLevel, &GameStatsController::UpdateTankSpeed, "TANK SPEED UP");
    });
}

void PlayerItemAffect::ItemShieldSkillAffect() {
    // The six skill items have no cap or text here. Whatever limits or messages they need belong
    // to the statistics controller's Eat methods.
    WithStats([](GameStatsController& s) { s.EatShieldSkill(); });
}
void PlayerItemAffect::ItemMissileSkillAffect() {
    WithStats([](GameStatsController& s) { s.EatMissileSkill(); });
}
void PlayerItemAffect::ItemLaserSkillAffect() {
    WithStats([](GameStatsController& s) { s.EatLaserSkill(); });
}
void PlayerItemAffect::ItemExtraMissileSkillAffect() {
    WithStats([](GameStatsController& s) { s.EatExtraMissileSkill(); });
}
void PlayerItemAffect::ItemLightningSkillAffect() {
    WithStats([](GameStatsController& s) { s.EatLightningSkill(); });
}
void PlayerItemAffect::ItemExplodeSkillAffect() {
    WithStats([](GameStatsController& s) { s.EatExplodeSkill(); });
}
