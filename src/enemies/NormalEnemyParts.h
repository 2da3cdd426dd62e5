#pragma once

#include "components/BaseColliderExecutor.h"
#include "components/BaseExecutor.h"
#include "components/ListSystem.h"
#include "platform/Object.h"
#include "pool/PoolReuse.h"

class Collider2D;
class DestroySystem;
class Health;
class NormalEnemyController;
class Score;

// The pool participation of a normal enemy: captures the template's health at first creation and
// resets the enemy's life on every hand-out.
class NormalEnemyReuse : public PoolReuse {
public:
    Ref<NormalEnemyController> enemyController;
    Ref<Health> healthComponent;
    Ref<DestroySystem> destroySystem;
    Ref<BaseExecutor> extraExecutor;      // optional, every hand-out
    Ref<BaseExecutor> extraInitExecutor;  // optional, first creation
    // The template's starting health, captured at first creation.
    float health = 0;

    void ExtraFirstInstantiateInit() override;
    // Side, retreat and screen-entry flags cleared, full health, alive again, facing right.
    void ExtraReuse() override;
};

// Lists a normal enemy in the level (and a ground unit as its current one). Without a live level (the
// tutorial, a test bench) it lists nowhere.
class NormalEnemyListSystem : public ListSystem {
public:
    Ref<NormalEnemyController> normalEnemyController;

    void AddList() override;
    bool TryRemoveList() override;
};

// The enemy came onto the screen (its trigger met "BorderScreen").
class NormalEnemyEnteredBorderScreen : public BaseExecutor {
public:
    Ref<NormalEnemyController> normalEnemyController;

    void Execute() override;
};

// The enemy left the screen after having entered it (its trigger lost "BorderScreen"): removed silently.
class NormalEnemyExitedBorderScreen : public BaseExecutor {
public:
    Ref<NormalEnemyController> normalEnemyController;

    void Execute() override;
};

// Stops the guns when the enemy reaches the near border on the far side of its crossing.
class NormalEnemyHitNearColliderStopShooting : public BaseColliderExecutor {
public:
    Ref<NormalEnemyController> normalEnemyController;

    void Execute(Collider2D* other) override;
};

// The kill step of an enemy's death: the level counts it.
class EnemyKilledExecutor : public BaseExecutor {
public:
    void Execute() override;
};

// The floating-score step of an enemy's death: the score floats up here, is added to the game's
// score and the HUD counts up to it.
class FloatingScoreExecutor : public BaseExecutor {
public:
    Ref<Score> scoreComponent;

    void Execute() override;
};

// Aims its own transform across the screen from the side its enemy came from: `angle` degrees above
// the ground toward the far side (angle when it came from the left, 180 - angle otherwise), plus a
// spread drawn in [-spread, spread]. Run before each shot of a ground gun.
class EnemyAimAcrossExecutor : public BaseExecutor {
public:
    Ref<NormalEnemyController> enemyController;
    float angle = 60;
    float spread = 0;

    void Execute() override;
};
