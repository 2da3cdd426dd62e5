#pragma once

#include <vector>

#include "components/BaseColliderExecutor.h"
#include "components/BaseExecutor.h"
#include "components/ConditionSystem.h"
#include "components/DestroyExecutor.h"
#include "components/PositionExecutor.h"
#include "components/ValueHolders.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"
#include "platform/physics/Physics2D.h"
#include "toolkit/TransformRef.h"

class Countdown;
class LineRenderer;
class LoopingSound;
class ParticleSystem;
class Sound;
struct Sprite;

// A beam drawn from a start point towards an end point, cut short at the first thing it hits (or
// passing through everything), applying its hit actions to what it touches at most once every
// executeDeltaTime seconds while it fires. Optional zig-zag jitter, scrolling texture, fixed duration
// and fade-out. The player's laser skill and the mega laser are configurations of it. The beam never
// moves its transforms; it follows them.
class LaserController : public MyBehaviour {
public:
    Ref<LineRenderer> lineRenderer;
    TransformRef startTransform, endTransform;
    Sprite* material = nullptr;  // the beam's texture
    int layerOrder = 0;
    Ref<BaseConditionSystem> extraFireCondition;
    Ref<ParticleSystem> startTransformParticle;
    bool raycast = true;
    int hitLayerMasks = ~0;
    bool firstTarget = true, multiTarget = false;
    float executeDeltaTime = 0.3f;
    Ref<BaseConditionSystem> extraExecuteCondition;
    Ref<BaseExecutor> executor;
    Ref<BasePositionExecutor> hitFxExecutor;
    Ref<BaseColliderExecutor> hitColliderExecutor;
    bool autoStart = false;
    bool hasDuration = false;
    float duration = 0;
    bool canFadeOut = false;
    bool alsoDestroyObject = false;
    Ref<DestroyExecutor> destroyExecutor;
    Ref<Sound> startFireSound, excuteSound;
    Ref<LoopingSound> loopingSound;
    float startLaserWidth = 0.2f;
    bool differentEndLaserWidth = false;
    float endLaserWidth = 0.2f;
    int pointCount = 2;
    float textureScale = 10;  // texture repeats per 100 units of beam
    bool canOffset = false;
    MyFloat offsetSpeed;
    bool canJump = false;
    float maxJumpRange = 0.3f;
    float jumpTime = 0.1f;
    bool showDebug = false;

    // Run time.
    bool isActivating = false;
    bool isFiring = false;
    bool firingState = false;
    Vector3 targetPosition;
    float offsetValue = 0;
    Ref<Countdown> jumpCountdown, durationCountdown;
    // Seconds until the next hit may land (0: ready).
    float executeWait = 0;

    // Checks the authored values; a point count below 2 (which would divide by zero) becomes 2, after a
    // log line. Answers whether everything was valid.
    bool ValidateSettings();

    // Back to the configured start: not firing, timers fresh, active only with autoStart.
    void Reuse();
    void Activate();
    void Deactivate() { isActivating = false; }
    void SetDuration(float seconds, bool destroyObject);
    void SetWidth(float startWidth, float endWidth);
    // Redraws the points once (a preview of the beam without firing).
    void LaserPointProcessingEditor();

    void Awake() override;
    void Start() override { ApplyLine(); }
    void Update() override;

private:
    // The line's point count, sorting order and texture, hidden unless firing.
    void ApplyLine();
    void StartFiring();
    void StopFiring();
    void Targeting();
    void Texture();
    void Points();
    void StraightPoints();
    bool HitCondition();
    void HitActions(Collider2D* collider, Vector2 point);
    void AutoStop();

    // Counts executeWait down by this frame's time; the part past zero, when it ran out this frame, is
    // kept for the next wait so the hit rate does not round up to whole frames.
    void TickExecuteWait();

    std::vector<Vector3> points_;
    std::vector<RaycastHit2D> hits_;
    float executeCarry_ = 0;
    bool awake_ = false;
};

// The pulse of the player's laser: fires for the first half of each deltaTime cycle, while the player
// may shoot; a pulse once begun runs its first half even if aiming stops.
class PlayerShootConditionSystem;
class PlayerLaserCondition : public BaseConditionSystem {
public:
    float deltaTime = 1;
    Ref<PlayerShootConditionSystem> shootCondition;
    Ref<Countdown> countdown;

    bool Result() override;
};

// Damages the enemy the player's laser touches.
class PlayerLaserHitEnemyColliderExecutor : public BaseColliderExecutor {
public:
    void Execute(Collider2D* other) override;
};

// Damages the enemy bullet the player's laser touches, unless it is proof against bullets.
class PlayerLaserHitEnemyBulletExecutor : public BaseColliderExecutor {
public:
    void Execute(Collider2D* other) override;
};

// Resets a laser (for pooled laser objects).
class LaserReuseExecutor : public BaseExecutor {
public:
    Ref<LaserController> laserController;
    void Execute() override {
        if (LaserController* l = laserController.get()) l->Reuse();
    }
};

// A scene link to a laser.
class LaserControllerHelper : public MyBehaviour {
public:
    Ref<LaserController> laserController;
};
