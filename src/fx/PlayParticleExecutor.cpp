/*
 * Starts a linked particle system on request, and reports the link when it is missing.
 */
#include "fx/PlayParticleExecutor.h"

#include "platform/render/ParticleSystem.h"

void PlayParticleExecutor::Execute() {
    ParticleSystem* ps = particle.get();
    if (!ps) {
        missing_.Report(this, "particle");
        return;
    }
    missing_.Found();
    ps->Play();
}
