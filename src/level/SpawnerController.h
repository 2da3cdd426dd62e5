#pragma once

#include <vector>

#include "components/ConditionSystem.h"
#include "components/MissingLink.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

class WaveInstantiator;

// Decides when a gun fires. Every `spawningRate` seconds (plus a jitter in [-randomInterval,
// +randomInterval] and the length of one burst) it asks its volley sequence for a burst, provided it is on
// and its optional extra condition holds. Created off unless the template switches it on; its owner
// switches it with Activate / ActivateRestart / Deactivate.
class SpawnerController : public MyBehaviour {
public:
    // The volley sequence this spawner triggers (usually on the same object).
    Ref<WaveInstantiator> waveInstantiator;
    // Must hold for a burst or a volley to fire; none means always.
    Ref<BaseConditionSystem> extraSpawnCondition;
    // Base time between two bursts (seconds; a period, not a frequency).
    float spawningRate = 0.5f;
    // Each period gets a uniform jitter in [-randomInterval, +randomInterval] seconds.
    float randomInterval = 0;
    // First wait: a full period; else half of one with initialHalfAsRate; else minInitialCountdownTime,
    // or uniform in [minInitialCountdownTime, maxInitialCountdownTime] with randomInitial (which is
    // forced off while initialSameAsRate is on).
    bool initialSameAsRate = true;
    bool initialHalfAsRate = false;
    float minInitialCountdownTime = 0;
    bool randomInitial = false;
    float maxInitialCountdownTime = 0;
    // Switches itself off after one burst (or when its condition fails at the end of the countdown).
    bool autoDeactivate = false;
    // Every wait (period, jitter, first wait; not the burst itself) is multiplied by this: below 1 the
    // gun fires more often. Set by the level for normal enemies' guns (1 / the level's enemyFireRate).
    float periodScale = 1;
    // Seconds left until the next burst.
    float countdown = 0;
    // The spawner is on.
    bool isActivating = false;

    // On: the countdown continues from where it was.
    void Activate();
    // On, and the first wait starts again.
    void ActivateRestart();
    // Off; the pattern's scheduled (wound-up) volleys are cancelled. The countdown and a burst under way
    // are kept and resume on the next Activate.
    void Deactivate();
    // Starts a burst at once, whatever the countdown (a burst already under way just continues).
    void Spawn();
    // On, and the extra condition holds.
    bool SpawningCondition();
    // Sets the first wait.
    void ResetInitialCountdown();
    // Called by the volley sequence when a burst has fired its last volley.
    void WaveInstantiateComplete();

    void Start() override;
    void Update() override;

private:
    friend class WaveInstantiator;
    // The extra condition's answer, or true without one.
    bool ExtraShootingCondition();
    // A full period: rate + jitter + the length of one burst.
    void SetCountdown();
    float FullPeriod();
    void CheckSpawn();

    MissingLink missing_;
};

// Switches lists of spawners together. Empty entries are skipped.
struct SpawnerControllers {
    static void Activate(const std::vector<Ref<SpawnerController>>& spawners);
    static void Deactivate(const std::vector<Ref<SpawnerController>>& spawners);
};
