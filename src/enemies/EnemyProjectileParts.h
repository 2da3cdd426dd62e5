#pragma once

#include "components/BaseExecutor.h"
#include "components/BaseQuaternionGetter.h"
#include "components/BaseTransformGetter.h"
#include "components/ConditionSystem.h"
#include "platform/Object.h"
#include "toolkit/Rotation.h"
#include "toolkit/TransformRef.h"

class Instantiator;

// The heading of a homing bomb: -45 degrees (down-left) or +45, flipping only when the tank crosses the
// bomb's x. Read by the bomb's mover every step.
class EnemyHomingBombQuaternionGetter : public BaseQuaternionGetter {
public:
    TransformRef objectTransform;
    Ref<BaseTransformGetter> playerGetter;

    Rotation Get() override;
    void Start() override;

private:
    bool left = true;
    Rotation result = Rotation::AboutZ(-45);
};

// Gates a missile's turn toward the tank: it climbs to a random height first (bottom + a draw in
// [minHeight, maxHeight]) and turns only while the game runs and the tank is in action.
class EnemyMissileRotationConditionSystem : public BaseConditionSystem {
public:
    TransformRef objectTransform;
    float minHeight = 0;
    float maxHeight = 0;
    float y = 0;

    bool Result() override;
    void SetNewHeight();
    void Start() override { SetNewHeight(); }
};

// On reuse: the missile's condition draws a new climb height.
class EnemyMissileRotationHeightReuseExecutor : public BaseExecutor {
public:
    Ref<EnemyMissileRotationConditionSystem> condition;

    void Execute() override;
};

// Points the missile straight up.
class EnemyMissileStartingRotation : public BaseExecutor {
public:
    TransformRef objectTransform;

    void Execute() override;
};

// A big bomb reached the ground: the tank dies wherever it is, and the screen flashes.
class EnemyBigBombExtraHitGroundExecutor : public BaseExecutor {
public:
    static constexpr float kFlashTime = 0.2f;

    void Execute() override;
};

// A delta bomb's death: four burst bullets leave its position at 30, 70, 150 and 110 degrees.
class EnemyDeltaBombExtraDieExecutor : public BaseExecutor {
public:
    static constexpr float kBurstAngles[4] = {30, 70, 150, 110};

    Ref<Instantiator> instantiator;

    void Execute() override;
};

class EnemyBulletController;
class LineRenderer;
class TransformController;

// A timed fuse: every life, `fuseTime` seconds after the hand-out the projectile dies through its
// destroy executor (a flak bomb bursts). Listed in the projectile's reuse scripts.
class EnemyBulletFuse : public MyBehaviour {
public:
    Ref<EnemyBulletController> bullet;
    float fuseTime = 1;

    void ManualReuse() override;

private:
    Ref<class Countdown> countdown_;
};

// Stops a homing projectile's steering: it keeps its current heading.
class EnemyBulletStopChasingExecutor : public BaseExecutor {
public:
    Ref<TransformController> steering;

    void Execute() override;
};

// Draws a lightning bolt's tether: a jagged line from the satellite that fired it (the stored answer of
// `satelliteGetter`) to the bolt, redrawn every frame. Hidden while there is no satellite.
class EnemyLightningTether : public MyBehaviour {
public:
    static constexpr int kPoints = 8;

    Ref<BaseTransformGetter> satelliteGetter;
    Ref<LineRenderer> line;
    float jitter = 0.18f;

    void LateUpdate() override;
};
