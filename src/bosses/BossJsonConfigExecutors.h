#pragma once

#include <vector>

#include "bosses/BossController.h"
#include "components/ValueComponents.h"
#include "platform/Object.h"

// The per-level health writers, one per boss family. Each reads the row of its family's list in the
// bosses file whose index is the current level's tier, and writes it into the healths it holds. A tier
// with no row (or no level, or no loaded file) keeps the template's healths, after a log line naming
// the family and the tier.

class BossBlimp_JsonConfig_Executor : public BossJsonConfigExecutor {
public:
    Ref<Health> health;
    void Execute() override;
};

class BossAirship_JsonConfig_Executor : public BossJsonConfigExecutor {
public:
    Ref<Health> health;
    void Execute() override;
};

class BossGunTank_JsonConfig_Executor : public BossJsonConfigExecutor {
public:
    Ref<Health> health;
    void Execute() override;
};

class BossWrecker_JsonConfig_Executor : public BossJsonConfigExecutor {
public:
    Ref<Health> health;
    void Execute() override;
};

class BossHelicopter_JsonConfig_Executor : public BossJsonConfigExecutor {
public:
    Ref<Health> health;
    std::vector<Ref<Health>> missileHealth;
    void Execute() override;
};

class BossShip_JsonConfig_Executor : public BossJsonConfigExecutor {
public:
    Ref<Health> health;
    std::vector<Ref<Health>> missileHealth;
    std::vector<Ref<Health>> gunHealth;
    void Execute() override;
};

class BossOctopus_JsonConfig_Executor : public BossJsonConfigExecutor {
public:
    Ref<Health> health;
    std::vector<Ref<Health>> hands;
    void Execute() override;
};

class BossWorm_JsonConfig_Executor : public BossJsonConfigExecutor {
public:
    Ref<Health> health;
    std::vector<Ref<Health>> middleHealth;
    void Execute() override;
};

// The final boss keeps its template's healths; its row sets only how often its guns fire. No row: as built.
class BossFinal_JsonConfig_Executor : public BossJsonConfigExecutor {
public:
    void Execute() override;
};

class BossJumper_JsonConfig_Executor : public BossJsonConfigExecutor {
public:
    Ref<Health> health;
    std::vector<Ref<Health>> missileHealth;
    std::vector<Ref<Health>> handHealth;
    void Execute() override;
};
