#pragma once

#include "components/BaseExecutor.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

class BossAimAtPlayer;
class SpriteRenderer;

// The tell before a heavy gun fires: when a volley is scheduled the gun stops turning (it holds the aim
// it had, so a player who sees the tell can drive out of that line) and a glow at the muzzle grows
// from nothing to full over the wind-up; when the volley fires, or is cancelled, the glow goes out and
// the gun turns again.
class BossGunWindUp : public MyBehaviour {
public:
    Ref<BossAimAtPlayer> aim;
    Ref<SpriteRenderer> glow;
    // Seconds from the tell to the shot: the pattern's delayShoot.
    float windUpTime = 0.7f;
    // The glow's scale at full charge; it starts at half of it.
    float glowScale = 1;

    void Begin();
    void End();
    bool charging() const { return charging_; }
    // Seconds until the shot, while charging.
    float timeLeft() const { return charging_ ? windUpTime - elapsed_ : 0; }

    void Awake() override;
    void Update() override;

private:
    void Show(float fraction);

    bool charging_ = false;
    float elapsed_ = 0;
};

// One step of a wind-up, for a pattern's executor slots: Begin in preDelayExecute, End in
// preShootExecute and cancelShootExecute.
class BossGunWindUpExecutor : public BaseExecutor {
public:
    Ref<BossGunWindUp> windUp;
    bool begin = true;

    void Execute() override;
};
