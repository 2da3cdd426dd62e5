/*
 * Works out how long a list of particle systems stays visible and prunes its empty entries.
 */
#include "fx/ParticleLifetime.h"

#include <algorithm>

#include "platform/render/ParticleSystem.h"

float ParticleLifetime(const std::vector<Ref<ParticleSystem>>& particles) {
    float longest = 0;
    // Lifetimes of 1 to 2 s with a duration of 3 s give 5 s, since a particle may start at the
    // very end.
    for (const Ref<ParticleSystem>& p : particles)
        if (ParticleSystem* ps = p.get())
            longest = std::max(longest, std::max(ps->main.startLifetime.min, ps->main.startLifetime.max) +
                                            ps->main.duration);
    return longest;
}

void RemoveEmptyParticles(std::vector<Ref<ParticleSystem>>& particles) {
    particles.erase(
        std::remove_if(particles.begin(), particles.end(), [](const Ref<ParticleSystem>& p) { return !p; }),
        particles.end());
}
