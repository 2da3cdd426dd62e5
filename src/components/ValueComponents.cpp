/*
 * Takes the current health as the new maximum, and only when both links are set.
 */
#include "components/ValueComponents.h"

void SetMaxHealthExecutor::Execute() {
    Health* h = health.get();
    MaxHealth* m = maxHealth.get();
    if (!h || !m) {
        missing_.Report(this, h ? "maxHealth" : "health");
        return;
    }
    missing_.Found();
    m->maxHealth = h->health;
}
