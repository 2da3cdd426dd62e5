#pragma once

#include "components/BaseExecutor.h"
#include "platform/Object.h"

class BoxCollider2D;
class CircleCollider2D;
class Countdown;
class EnemyController;
class EnemyNormalFlightController;
class Health;
class Instantiator;
class NormalEnemyReuse;
class RedSpriteFXExecutor;
class TakeDamageSystem;

// The executors that turn a plain flight into its variants.

// Strafer: noses down 30 degrees in its travel direction and sinks 3 units over 2.25 seconds while it
// crosses. One kept timer serves every life.
class EnemyNormalFlightStraferExtraStartExecutor : public BaseExecutor {
public:
    static constexpr float kSink = 3;
    static constexpr float kSinkTime = 2.25f;

    Ref<EnemyNormalFlightController> flightController;
    Ref<Countdown> translateCountdown;

    void Execute() override;
};

// Shielded jet, first creation: the reuse executor remembers the shield's full health.
class EnemyNormalFlightJet4ExtraInitExecutor : public BaseExecutor {
public:
    Ref<class EnemyNormalFlightJet4ExtraReuseExecutor> extraReuse;

    void Execute() override;
};

// Shielded jet, every reuse: the shield is whole, unflashed, takes every hit first, and full size.
class EnemyNormalFlightJet4ExtraReuseExecutor : public BaseExecutor {
public:
    static constexpr float kShieldRadius = 0.5f;

    Ref<EnemyController> enemyController;
    Ref<Health> healthComponent;
    Ref<RedSpriteFXExecutor> redSpriteExecutor;
    Ref<TakeDamageSystem> shieldTakeDamageSystem;
    Ref<CircleCollider2D> shieldCollider;
    float health = 0;

    void Execute() override;
};

// Each hit on the shield: a spark at a random point inside it.
class EnemyNormalFlightJet4ExtraShieldHitExecutor : public BaseExecutor {
public:
    Ref<Instantiator> instantiator;
    Ref<CircleCollider2D> circleCollider;

    void Execute() override;
};

// The shield broke: hits hurt the jet from now on; the bubble vanishes and its collider shrinks away.
class EnemyNormalFlightJet4ShieldDestroyExecutor : public BaseExecutor {
public:
    static constexpr float kBrokenRadius = 0.1f;

    Ref<EnemyController> enemyController;
    Ref<TakeDamageSystem> basicDamageSystem;
    Ref<RedSpriteFXExecutor> shieldRedSpriteExecutor;
    Ref<CircleCollider2D> shieldCollider;

    void Execute() override;
};

// Blimp's death: `num` explosions at random points of its envelope.
class EnemyNormalFlightBlimpExtraDieExecutor : public BaseExecutor {
public:
    int num = 0;
    Ref<Instantiator> instantiator;
    Ref<BoxCollider2D> collider;

    void Execute() override;
};
