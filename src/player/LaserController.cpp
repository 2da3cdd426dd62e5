/*
 * Runs a beam frame by frame and hands its hits to pluggable executors. Update settles whether the
 * beam fires, then calls Targeting, Texture and Points in that order: the first sets
 * targetPosition, which the other two measure and draw to. Two separate clocks are at work:
 * executeWait spaces the hits, jumpCountdown the zig-zag redraws. Reuse has to run before the
 * first Update, since it sizes points_; Awake sees to that. The condition and executors at the end
 * plug into a beam to pulse it and to pass the player's laserDamage to enemies and their bullets.
 */
#include "player/LaserController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/LoopingSound.h"
#include "audio/Sound.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerController.h"
#include "player/PlayerWeapons.h"
#include "toolkit/Countdowns.h"

namespace {
void Play(const Ref<Sound>& s) {
    if (Sound* x = s.get()) x->Play();
}
Vector3 PositionOf(const TransformRef& t, Vector3 fallback) {
    Transform* tr = t.get();
    return tr ? tr->position() : fallback;
}
}  // namespace

bool LaserController::ValidateSettings() {
    bool ok = true;
    if (pointCount < 2) {
        Log::Line("Laser " + name() + ": pointCount " + std::to_string(pointCount) + " is below 2, 2 used");
        pointCount = 2;
        ok = false;
    }
    // Equal means both set or both clear; either way the beam falls back to stopping at its first
    // hit.
    if (firstTarget == multiTarget) {
        Log::Line("Laser " + name() +
                  ": exactly one of firstTarget and multiTarget must be set; firstTarget used");
        firstTarget = true;
        multiTarget = false;
        ok = false;
    }
    return ok;
}

void LaserController::Awake() {
    if (!startTransform) startTransform = transform;
    awake_ = true;
    Reuse();
}

void LaserController::Reuse() {
    // Comes first because the sizing of points_ and the division in StraightPoints below rely on a
    // pointCount of at least 2.
    ValidateSettings();
    isFiring = firingState = false;
    StopFiring();
    ApplyLine();
    // StraightPoints writes pointCount entries without resizing, so a larger pointCount set later
    // needs another Reuse before the next draw.
    points_.assign(size_t(pointCount), Vector3{});
    hits_.reserve(32);
    Countdowns::Destroy(jumpCountdown);
    Countdowns::Destroy(durationCountdown);
    durationCountdown.reset();
    executeWait = executeCarry_ = 0;
    jumpCountdown = Countdown::New(gameObject, jumpTime)->SetCountdownName("Jump")->ReadyAtStart();
    if (autoStart) {
        Activate();
    } else {
        isActivating = false;
    }
    targetPosition = PositionOf(endTransform, transform->position());
    StraightPoints();
    if (LineRenderer* line = lineRenderer.get()) line->SetPositions(points_);
}

void LaserController::ApplyLine() {
    LineRenderer* line = lineRenderer.get();
    if (!line) return;
    line->SetPositionCount(pointCount);
    line->sortingOrder = layerOrder;
    if (material) line->material.mainTexture = material;
    line->SetEnabled(firingState);
}

void LaserController::Activate() {
    isActivating = true;
    if (!hasDuration) return;
    // An earlier timer must go first, or its AutoStop would end the new run too soon.
    Countdowns::Destroy(durationCountdown);
    LineRenderer* line = lineRenderer.get();
    if (canFadeOut && line) {
        durationCountdown =
            Countdowns::Fade(line, 1, 0, duration)->SetCompleteFunction([this] { AutoStop(); });
    } else {
        durationCountdown = Countdowns::Function(
            this, [this] { AutoStop(); }, duration);
    }
}

void LaserController::AutoStop() {
    // Only the request is cleared here; the next Update sees isFiring turn false and calls
    // StopFiring.
    isActivating = false;
    if (alsoDestroyObject)
        if (DestroyExecutor* d = destroyExecutor.get()) d->Execute();
}

void LaserController::SetDuration(float seconds, bool destroyObject) {
    // Read by Activate, so a countdown already running keeps its old length.
    duration = seconds;
    alsoDestroyObject = destroyObject;
    hasDuration = true;
}

void LaserController::SetWidth(float startWidth, float endWidth) {
    if (LineRenderer* line = lineRenderer.get()) line->SetWidth(startWidth, endWidth);
}

void LaserController::StartFiring() {
    firingState = true;
    Play(startFireSound);
    if (LineRenderer* line = lineRenderer.get()) line->SetEnabled(true);
    if (ParticleSystem* p = startTransformParticle.get()) p->Play();
}

void LaserController::StopFiring() {
    firingState = false;
    if (LineRenderer* line = lineRenderer.get()) line->SetEnabled(false);
    if (ParticleSystem* p = startTransformParticle.get()) p->Stop();
}

void LaserController::Update() {
    if (!awake_) return;
    // Runs before the firing test, so the wait goes on running out while the beam is off.
    TickExecuteWait();
    BaseConditionSystem* fire = extraFireCondition.get();
    // The extra condition is asked only while the laser is active. That matters for
    // PlayerLaserCondition, whose Result can start a new pulse.
    isFiring = isActivating && (!fire || fire->Result());
    if (isFiring && !firingState) StartFiring();
    if (!isFiring && firingState) StopFiring();
    // While play is paused the beam is neither drawn nor heard, and hits nothing. The firing state is
    // kept, so a beam still firing on resume comes back without a second start sound.
    bool paused = Time::timeScale() == 0;
    bool shown = isFiring && !paused;
    if (LineRenderer* line = lineRenderer.get(); line && firingState && line->enabled() != shown)
        line->SetEnabled(shown);
    if (LoopingSound* loop = loopingSound.get()) {
        if (shown && !loop->IsPlaying()) loop->Play();
        if (!shown && loop->IsPlaying()) loop->Stop();
    }
    if (!shown) return;
    Targeting();
    Texture();
    Points();
}

void LaserController::TickExecuteWait() {
    executeCarry_ = 0;
    if (!(executeWait > 0)) return;
    executeWait -= Time::deltaTime();
    if (executeWait > 0) return;
    // With 0.01 s left and a 0.016 s frame, executeWait reaches -0.006 and 0.006 is carried; at an
    // executeDeltaTime of 0.3 the next wait is then 0.294 s. The carry lasts for this frame only,
    // so time spent ready without a hit is not saved up.
    executeCarry_ = -executeWait;
    executeWait = 0;
}

bool LaserController::HitCondition() {
    if (executeWait > 0) return false;
    // The wait is set before the extra condition is asked, so a refusal also costs a full wait.
    // The lower limit of 0 covers a frame that overshoots by more than executeDeltaTime.
    executeWait = std::max(executeDeltaTime - executeCarry_, 0.f);
    executeCarry_ = 0;
    BaseConditionSystem* extra = extraExecuteCondition.get();
    return !extra || extra->Result();
}

void LaserController::HitActions(Collider2D* collider, Vector2 point) {
    if (BaseExecutor* e = executor.get()) e->Execute();
    if (BasePositionExecutor* fx = hitFxExecutor.get()) fx->Execute({point.x, point.y, 0});
    if (BaseColliderExecutor* c = hitColliderExecutor.get()) c->Execute(collider);
    Play(excuteSound);
}

void LaserController::Targeting() {
    Vector3 s = PositionOf(startTransform, transform->position());
    Vector3 e = PositionOf(endTransform, s);
    // Without a raycast or a hit the beam reaches the end point.
    targetPosition = e;
    if (!raycast) return;
    Vector2 origin{s.x, s.y}, direction{e.x - s.x, e.y - s.y};
    float distance = direction.magnitude();
    if (distance <= 0) return;
    Physics2D& physics = gameObject->scene()->physics();
    if (multiTarget) {
        int n = physics.RaycastAll(origin, direction, distance, hitLayerMasks, hits_);
        // One HitCondition covers the whole frame's hits, so everything in the beam is struck
        // together; asking per hit would let only the first through.
        if (n > 0 && HitCondition())
            for (int i = 0; i < n; ++i) HitActions(hits_[size_t(i)].collider, hits_[size_t(i)].point);
        return;
    }
    // The first of all hits, through the laser's own buffer (no allocation per frame).
    if (physics.RaycastAll(origin, direction, distance, hitLayerMasks, hits_) == 0) return;
    const RaycastHit2D& hit = hits_.front();
    if (HitCondition()) HitActions(hit.collider, hit.point);
    // The beam is cut at the hit even in frames where HitCondition holds the actions back.
    targetPosition = {hit.point.x, hit.point.y, 0};
}

void LaserController::Texture() {
    LineRenderer* line = lineRenderer.get();
    if (!line) return;
    line->SetWidth(startLaserWidth, differentEndLaserWidth ? endLaserWidth : startLaserWidth);
    Vector3 s = PositionOf(startTransform, transform->position());
    float length = (targetPosition - s).magnitude();
    // At a textureScale of 10, a beam 20 units long shows the texture twice; scaling with length
    // keeps it from stretching.
    line->material.mainTextureScale = {length * textureScale / 100, 1};
    if (canOffset) {
        offsetValue -= Time::deltaTime() * offsetSpeed.value();
        // Wraps the offset into 0 to 1, for either sign of speed: -0.05 has floor -1 and becomes
        // 0.95.
        offsetValue -= std::floor(offsetValue);
        line->material.mainTextureOffset = {offsetValue, 0};
    }
}

void LaserController::StraightPoints() {
    Vector3 s = PositionOf(startTransform, transform->position());
    // There is one gap fewer than points, so the first point lies on the start and the last on the
    // target: 5 points give steps of a quarter.
    Vector3 step = (targetPosition - s) / float(pointCount - 1);
    for (int k = 0; k < pointCount; ++k) points_[size_t(k)] = s + step * float(k);
}

void LaserController::Points() {
    LineRenderer* line = lineRenderer.get();
    if (!line) return;
    if (!canJump) {
        StraightPoints();
        line->SetPositions(points_);
        return;
    }
    Countdown* jump = jumpCountdown.get();
    // Between jumps the last shape stays as drawn, so a jittering beam follows its transforms only
    // once every jumpTime.
    if (!jump || !jump->IsReadyAndRestart()) return;
    StraightPoints();
    Vector3 s = points_.front();
    Vector3 d = targetPosition - s;
    // As long as the beam itself, so maxJumpRange is a fraction of beam length: at 0.3, a 10 unit
    // beam bends by up to 3 units either way. The loop leaves both end points in place, so a beam
    // of two points stays straight.
    Vector3 perpendicular{d.y, -d.x, 0};
    for (int k = 1; k < pointCount - 1; ++k)
        points_[size_t(k)] = points_[size_t(k)] + perpendicular * Random::Range(-maxJumpRange, maxJumpRange);
    line->SetPositions(points_);
}

void LaserController::LaserPointProcessingEditor() {
    targetPosition = PositionOf(endTransform, transform->position());
    Points();
}

bool PlayerLaserCondition::Result() {
    Countdown* c = countdown.get();
    if (!c) {
        c = Countdown::New(gameObject, deltaTime)->SetCountdownName("Laser")->ReadyAtStart();
        countdown = c;
    }
    // A pulse under way is answered before the shoot condition is looked at. With a deltaTime of 1
    // it fires for 0.5 s, then rests until the countdown is ready.
    if (c->isActivate && c->percent() < 0.5f) return true;
    PlayerShootConditionSystem* shoot = shootCondition.get();
    // The shoot condition is tested first, so the countdown stays ready while the player may not
    // shoot.
    if (shoot && shoot->Result() && c->IsReadyAndRestart()) return true;
    return false;
}

void PlayerLaserHitEnemyColliderExecutor::Execute(Collider2D* other) {
    PlayerController* p = PlayerController::instance;
    if (EnemyController* enemy = EnemyController::Find(other); enemy && p)
        enemy->PlayerBulletHit_FromPlayerBullet(p->laserDamage);
}

void PlayerLaserHitEnemyBulletExecutor::Execute(Collider2D* other) {
    PlayerController* p = PlayerController::instance;
    EnemyBulletController* bullet =
        other ? other->gameObject->GetComponent<EnemyBulletController>() : nullptr;
    if (bullet && p && bullet->CanHitByBullets()) bullet->PlayerBulletHit_FromPlayerBullets(p->laserDamage);
}
