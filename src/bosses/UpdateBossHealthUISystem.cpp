/*
 * Passes reported health, divided by the linked maximum, to the current HUD.
 */
#include "bosses/UpdateBossHealthUISystem.h"

#include "level/HudView.h"
#include "platform/Log.h"
#include "toolkit/Helpers.h"

void UpdateBossHealthUISystem::UpdateHealth(float health) {
    MaxHealth* max = maxHealth.get();
    if (!max || max->maxHealth <= 0) {
        Log::Line("Boss health bar: no max health in " + Helpers::GoInfo(this));
        return;
    }
    // The quotient is not clamped: 30 of 120 gives 0.25. With no current HUD the update is dropped
    // silently.
    if (HudView* screen = HudView::current) screen->UpdateHealthBoss(health / max->maxHealth);
}
