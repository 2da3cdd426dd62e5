#pragma once

#include "components/TakeDamageSystem.h"
#include "components/ValueComponents.h"
#include "platform/Object.h"

// Shows a boss's health on the in-game screen's boss bar, as a fraction of its max health.
class UpdateBossHealthUISystem : public BaseUpdateHealthSystem {
public:
    Ref<MaxHealth> maxHealth;

    // A boss without a max health (none linked, or 0) shows nothing, after a log line: the fraction
    // would have no meaning.
    void UpdateHealth(float health) override;
};
