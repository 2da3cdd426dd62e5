#pragma once

#include "components/BaseExecutor.h"
#include "components/MissingLink.h"
#include "platform/Object.h"

class ParticleSystem;

// Plays `particle` (and the systems below it). Without one it logs once and does nothing.
class PlayParticleExecutor : public BaseExecutor {
public:
    Ref<ParticleSystem> particle;

    void Execute() override;

private:
    MissingLink missing_;
};
