#pragma once

#include "components/MissingLink.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

class InstantiateTypeSingle;
class Sound;
class SpawnerController;

// A burst of `quantity` volleys, `shiftTime` seconds apart, fired through the shot pattern
// `instantiateType`. Idle until its spawner starts a burst; the first volley fires on the next tick (the
// countdown starts at 0). Nothing fires while the spawner is off; the burst is paused, not reset.
class WaveInstantiator : public MyBehaviour {
public:
    Ref<InstantiateTypeSingle> instantiateType;
    // Several volleys per burst; when off, shiftTime is 0 and quantity 1.
    bool many = false;
    // Seconds between two volleys of a burst.
    float shiftTime = 0;
    // Volleys per burst; 0 or less counts as 1.
    int quantity = 0;
    // Played at each volley when set.
    Ref<Sound> sound;
    // Index of the next volley of the current burst.
    int iWave = 0;

    // Binds the sequence to its spawner and settles its values. Called by the spawner on its first frame.
    virtual void ManualStart(SpawnerController* spawnController);
    // Per-kind set-up after ManualStart has settled many/quantity; the base does nothing.
    virtual void ManualStartAttributes() {}
    // Volleys per burst from now on (0 or less counts as 1).
    virtual void SetQuantity(int newQuantity);
    // Fires one volley through the pattern.
    virtual void DoSpawn();

    // Starts a burst (a burst already under way continues).
    void Spawn();
    // Length of one burst in seconds: shiftTime * (quantity - 1).
    float GetDuration() const;
    // A burst is under way.
    bool firing() const { return firing_; }
    SpawnerController* spawnController() const;

    void Update() override;

protected:
    MissingLink missingPattern_;

private:
    void SpawnAWave();

    Ref<SpawnerController> spawnController_;
    float countdown_ = 0;
    bool firing_ = false;
};
