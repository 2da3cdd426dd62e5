#pragma once

#include "core/MyBehaviour.h"
#include "platform/Object.h"

class Collider2D;
class Countdown;
class RotateByAngleSpeedExecutor;
class Sound;
class SpriteRenderer;

// One shield orb circling the tank. While shown it stops enemy bullets it touches (the bullet decides
// its own fate), flashes and chimes; it is never used up.
class ShieldOrbController : public MyBehaviour {
public:
    static constexpr float kFlashTime = 2;  // seconds the hit glow takes to fade

    Ref<SpriteRenderer> orbRenderer, orbEffectRenderer;
    Ref<RotateByAngleSpeedExecutor> rotateExecutor;  // turns the orb's pivot about the tank
    Ref<Collider2D> collider;
    Ref<Sound> sound;
    bool isActivating = false;
    Ref<Countdown> rendererCountdown;

    void Show();
    void Hide();
    void Hit();
    void OnTriggerEnter2D(Collider2D* other) override;
};

// The shield-orb skill: one to three orbs, dealt evenly round the tank, the more of them the slower
// they spin.
class SkillShieldOrbController : public MyBehaviour {
public:
    Ref<ShieldOrbController> orb0, orb1, orb2;
    float speed1 = 12, speed2 = 8, speed3 = 4;  // degrees per physics step
    float orbCount = 0;

    // Hides all three, then shows orbCount of them (none for any other count).
    void Activate();
    void Deactivate();
    void UpdateOrb(float count) { orbCount = count; }

    void Start() override { Deactivate(); }

private:
    void Deal(ShieldOrbController* orb, float pivotAngle, bool setAngle, float speed);
};
