#pragma once

#include <vector>

#include "bosses/BossController.h"
#include "components/BaseExecutor.h"
#include "components/ConditionSystem.h"
#include "components/TakeDamageSystem.h"
#include "platform/BezierPath.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class Countdown;
class Health;
class MaxHealth;
class ParticleFXExecutor;
class Rigidbody2D;
class SpawnerController;

// The last boss: three forms one after another on the same boss, each with its own health and damage
// system. Emptying a form swaps in the next with an explosion; the third form's end is the boss's death.
// Its centre of circling lives beside it (not under it) and goes with it.
class BossFinalController : public BossController {
public:
    std::vector<Ref<GameObject>> detached;

    void ManualStart_Attributes() override;
    void OnDestroy() override;
};

// Which form is showing: 0, 1 or 2.
class BossFinal_State : public MyBehaviour {
public:
    int state = 0;
};

// The boss's extra start: the first form shows, and the boss comes down from above the screen to its
// place, where it becomes ready.
class BossFinal_ExtraStartExecutor : public BaseExecutor {
public:
    Ref<GameObject> object1, object2, object3;
    Ref<BossController> bossController;
    float moveInTime = 4;

    void Execute() override;
};

// The health bar's maximum: the three pools together.
class BossFinal_MaxHealthExecutor : public BaseExecutor {
public:
    Ref<Health> health1, health2, health3;
    Ref<MaxHealth> maxHealth;

    void Execute() override;
};

// The bar shows what is left of all three pools, so it falls steadily across the form changes.
class BossFinal_UpdateHealthUISystem : public BaseUpdateHealthSystem {
public:
    Ref<MaxHealth> maxHealth;
    Ref<Health> health2, health3;
    Ref<BossFinal_State> state;

    void UpdateHealth(float _input) override;
    float Fraction(float _input);
};

class BossFinal_1_Movement;
class BossFinal_2_Movement;

// Run by a form's damage system when that form is emptied. It acts only for the form showing: a stray
// hit on a form already emptied changes nothing, so no form is ever skipped.
class BossFinal_ZeroHealthExecutor : public BaseExecutor {
public:
    int form = 0;  // the form whose damage system runs this executor
    Ref<BossController> bossController;
    Ref<TakeDamageSystem> takeDamage2, takeDamage3;
    Ref<BossFinal_ExtraStartExecutor> extraStartInfo;
    Ref<BaseExecutor> explodeExecutor;
    Ref<BossFinal_1_Movement> phase1Movement;
    Ref<BossFinal_State> state;
    TransformRef center23;
    Ref<BossFinal_2_Movement> phase2Movement;

    void Execute() override;
};

// The first form's flights: from one random point to the next, its guns restarted at each.
class BossFinal_1_Movement : public BaseExecutor {
public:
    float flyTime = 1.6f, reFlyTime = 1.2f;
    TransformRef bossTransform;
    Ref<BossController> bossController;
    std::vector<Ref<SpawnerController>> spawners;
    Ref<Countdown> moveCountdown;

    void Execute() override;
    void NewRun();
};

// The second and third forms circle along a closed path around a centre that drifts to stay across
// from the tank; the path blends in over 5 seconds from wherever the boss was.
class BossFinal_2_Movement : public MyBehaviour {
public:
    BezierPath path;
    TransformRef objectTransform;
    TransformRef center23;
    float speed = 2.2f;
    Vector3 startPoint;
    Ref<Countdown> goToPositionCountdown;

    void ApplyToPath();
    void FixedUpdate() override;
    bool applyPath() const { return applyPath_; }

private:
    bool applyPath_ = false;
    float startTime_ = 0;
};

class BossFinal_23_CenterMovement : public MyBehaviour {
public:
    Ref<Rigidbody2D> rigidbody;
    float force = 30;
    float distanceFromBorder = 2.5f;
    bool startMoving = false;

    void FixedUpdate() override;
};

// The guns fire while the tank is in action and the boss is not dying.
class BossFinal_IsPlayerAction_ConditionSystem : public BaseConditionSystem {
public:
    Ref<BossController> bossController;

    bool Result() override;
};
