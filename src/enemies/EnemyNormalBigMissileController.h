#pragma once

#include "components/BaseExecutor.h"
#include "enemies/EnemyController.h"

class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
class VelocityExecutor2;

// A ballistic missile: launched from below, it rises unhittable past the top of the screen, then turns
// into a falling warhead that can be shot down.
class EnemyNormalBigMissileController : public NormalEnemyController {
public:
    static constexpr float kStartDrop = 4;
    static constexpr float kTurnAboveTop = 1.3f;

    Ref<SpriteRenderer> firstSprite;  // rising look
    Ref<ParticleSystem> firstTrail;
    Ref<SpriteRenderer> secondSprite;  // falling look
    Ref<ParticleSystem> secondTrail;
    Ref<BoxCollider2D> collider;
    Ref<VelocityExecutor2> velocityExecutor;
    bool showState = false;

    void ManualStartAttributes_NormalEnemyController() override;
    void Update() override;
    // The turn at the top: falling look, hittable, heading down.
    void ShowState();
};

// The big missile's reuse: rising look, unhittable, heading up.
class EnemyNormalBigMissileReuseExtraExecutor : public BaseExecutor {
public:
    Ref<EnemyNormalBigMissileController> controller;
    Ref<VelocityExecutor2> velocityExecutor;

    void Execute() override;
};
