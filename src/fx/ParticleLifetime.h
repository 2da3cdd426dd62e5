#pragma once

#include <vector>

#include "platform/Object.h"

class ParticleSystem;

// How long a group of particle systems keeps showing something: the largest, over the list, of the
// system's maximum start lifetime plus its duration (seconds). Empty entries count for nothing.
float ParticleLifetime(const std::vector<Ref<ParticleSystem>>& particles);

// Drops the entries whose system is gone, keeping the order of the others.
void RemoveEmptyParticles(std::vector<Ref<ParticleSystem>>& particles);
