/*
 * Turns a damage amount into a health change, then into either the hit or the destroy reaction,
 * and last into a display update.
 */
#include "components/TakeDamageSystem.h"

#include <string>

#include "platform/Log.h"
#include "toolkit/Helpers.h"

void TakeDamageSystem::TakeDamage(float amount) {
    Health* h = healthComponent.get();
    if (!h) {
        missing_.Report(this, "healthComponent");
        return;
    }
    missing_.Found();
    h->health -= amount;
    // With 3 health and 5 damage the result of -2 becomes 0, so the exact comparison below takes
    // the destroy branch.
    if (h->health < 0) h->health = 0;
    // Read once: the executors below may restore the health (a reuse inside a death sequence).
    float health = h->health;
    if (health != 0) {
        if (BaseExecutor* e = hitExecutor.get()) e->Execute();
        if (BaseExecutor* e = extraHitExecutor.get()) e->Execute();
    } else if (BaseExecutor* e = destroyExecutor.get()) {
        e->Execute();
    } else {
        Log::Line("No destroyExecutor (TakeDamageSystem) " + Helpers::GoInfo(this));
    }
    if (BaseUpdateHealthSystem* ui = updateUISystem.get()) ui->UpdateHealth(health);
}
