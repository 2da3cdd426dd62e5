/*
 * Runs the worm's repeated jumps and pulls its body along behind. Timers carry the cycle: NewJump
 * fixes the spot in x and shows the warning, HeadJump launches the head there, and contact with
 * the worm border leads to HitWormBorder, which schedules NewJump again. In between, FixedUpdate
 * steers the head and applies waiting physics switches, while Update turns it and watches for the
 * landing. These steps share pendingPhysics_, goingUp and checkLanding. Each segment follows its
 * own chain link in its own physics step.
 */
#include "bosses/BossWormController.h"

#include <algorithm>
#include <cmath>

#include "audio/Sound.h"
#include "components/PositionExecutor.h"
#include "core/BaseGameController.h"
#include "core/PlayZone.h"
#include "level/SpawnerController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"

namespace {

// Also false when there is no player instance, so code that runs after a true answer can use
// PlayerController::instance without testing it again.
bool PlayerInAction() {
    PlayerController* p = PlayerController::instance;
    return p && p->playerState == PlayerController::PlayerState::ACTION;
}

constexpr float kRadToDeg = 57.29578f;

}  // namespace

// `force` is a launch speed, set directly as the velocity: angle 90 with 17 gives about (0, 17),
// straight up. Physics goes on at once instead of through RequestPhysics, so this is for callers
// outside contact handlers.
void BossWormController::DoJump(Transform* tf, Rigidbody2D* rb, float x, float y, float angle, float force) {
    if (!tf || !rb) return;
    rb->SetSimulated(true);
    tf->SetPosition({x, y, 0});
    float a = angle / kRadToDeg;
    rb->SetVelocity({std::cos(a) * force, std::sin(a) * force});
}

void BossWormController::ManualStart_Attributes() {
    BossController::ManualStart_Attributes();
    // The segments and the border must not ride along with the head.
    Transform* holder = transform->parent();
    for (const Ref<GameObject>& g : detached)
        if (GameObject* o = g.get()) o->transform->SetParent(holder, true);
    // Moving the head comes after the detaching, or the children would be carried down too.
    // Physics stays off so that the head waits here until the first jump, and a switch left in
    // pendingPhysics_ is dropped because FixedUpdate would still apply it.
    transform->SetPosition({0, -15, 0});
    pendingPhysics_ = -1;
    if (Rigidbody2D* body = rb.get()) {
        body->SetVelocity({0, 0});
        body->SetSimulated(false);
    }
    Ref<BossWormController> self(this);
    Countdowns::Function(
        this,
        [self] {
            if (self && !self->isBossDieExecuted) self->MoveInPositionReady();
        },
        moveInPositionReadyTime);
    for (const Ref<BossWorm_PartJump>& p : partJumps)
        if (BossWorm_PartJump* part = p.get()) part->transform->SetPosition({0, -15, 0});
    goingUp = false;
    checkLanding = false;
}

void BossWormController::MoveInPositionReady() {
    BossController::MoveInPositionReady();
    NewJump();
}

// While the tank is not in action this tries again every 0.3 s without showing a warning; the
// retries end once the boss is dying.
void BossWormController::NewJump() {
    if (isBossDieExecuted) return;
    Ref<BossWormController> self(this);
    if (!PlayerInAction()) {
        Countdowns::Function(
            this,
            [self] {
                if (self) self->NewJump();
            },
            0.3f);
        return;
    }
    // The spot is fixed now, delayJumpFX (1.35 s) before the head comes out, so a tank that drives
    // on is no longer straight above it.
    x = PlayerController::instance->transform->position().x;
    if (BasePositionExecutor* fx = jumpFXExecutor.get())
        fx->Execute({x, BaseGameController::instance->playZone.bottom + distanceJumpFX, 0});
    ShowWarning(true);
    if (Sound* s = jumpSound.get()) s->Play();
    Countdowns::Function(
        this,
        [self] {
            if (self) self->HeadJump();
        },
        delayJumpFX);
}

// Runs from NewJump's timer, so death is tested again here. HitWormBorder left the collider off,
// and it must be on again for this flight.
void BossWormController::HeadJump() {
    if (isBossDieExecuted) return;
    if (BoxCollider2D* c = collider.get()) c->SetEnabled(true);
    pendingPhysics_ = -1;  // a switch-off still waiting must not cancel this jump
    DoJump(transform, rb.get(), x, BaseGameController::instance->playZone.bottom - 1, 90, jumpForce);
    goingUp = true;
    checkLanding = true;
    Ref<BossWormController> self(this);
    Countdowns::Function(
        this,
        [self] {
            if (self) self->ShowWarning(false);
        },
        warningLinger);
}

void BossWormController::ShowWarning(bool on) {
    GameObject* marker = warningMarker.get();
    if (!marker) return;
    // The scale is reset on showing because Update's throb can leave it anywhere from 0.92 to
    // 1.08.
    if (on) {
        marker->transform->SetPosition({x, BaseGameController::instance->playZone.bottom + warningHeight, 0});
        marker->transform->localScale = {1, 1, 1};
    }
    marker->SetActive(on);
}

void BossWormController::RequestPhysics(bool on) {
    pendingPhysics_ = on ? 1 : 0;
}

// A waiting request outranks the body's real state: right after HitWormBorder this answers false
// although the body is still simulated until the next FixedUpdate.
bool BossWormController::physicsOn() const {
    if (pendingPhysics_ >= 0) return pendingPhysics_ == 1;
    Rigidbody2D* body = rb.get();
    return body && body->simulated();
}

void BossWormController::FixedUpdate() {
    Rigidbody2D* body = rb.get();
    if (!body) return;
    // The switch is applied before the steering, so a head that has just been switched off gets no
    // more force in this step.
    if (pendingPhysics_ >= 0) {
        body->SetSimulated(pendingPhysics_ == 1);
        if (pendingPhysics_ == 0) body->SetVelocity({0, 0});
        pendingPhysics_ = -1;
    }
    // Steering, once per physics step so the pull does not depend on the frame rate.
    if (isBossDieExecuted || !body->simulated() || !PlayerInAction()) return;
    Vector2 v = body->velocity();
    float s = PlayerController::instance->transform->position().x > body->position().x ? 1.f : -1.f;
    // The limit works in the direction of the tank only. At v.x = 1.5 with the tank to the right
    // no force is added, but with the tank to the left the full -5 is, which brakes and turns the
    // head.
    bool fastToward = (v.x > maxXVelocity && s > 0) || (v.x < -maxXVelocity && s < 0);
    if (!fastToward) body->AddForce({horizontalForce * s, 0});
}

void BossWormController::Update() {
    // The warning throbs while it stands.
    if (GameObject* marker = warningMarker.get(); marker && marker->activeSelf()) {
        float pulse = 1 + 0.08f * std::sin(Time::time() * 16);
        marker->transform->localScale = {pulse, pulse, 1};
    }
    Rigidbody2D* body = rb.get();
    if (!body) return;
    // The head points where it flies.
    if (body->simulated() && !isBossDieExecuted) {
        Vector2 v = body->velocity();
        // Below a speed of 0.1 (0.01 squared) the head keeps its last angle, since a tiny velocity
        // gives no steady direction. Falling straight down gives -90.
        if (v.x * v.x + v.y * v.y > 0.01f) transform->SetRotationZ(std::atan2(v.y, v.x) * kRadToDeg);
    }
    if (checkLanding) CheckLanding();
}

// Needs rb, which Update has tested before the call. It waits first for the vertical speed to turn
// negative, then, from a later call on, for the head to be below y = -2.
void BossWormController::CheckLanding() {
    Rigidbody2D* body = rb.get();
    Vector2 v = body->velocity();
    if (goingUp) {
        if (v.y < 0) goingUp = false;
        return;
    }
    Vector3 p = transform->position();
    if (p.y >= -2) return;
    // Cleared before the ray is cast, so each jump gets one try, hit or miss; HeadJump sets it
    // again.
    checkLanding = false;
    float len = std::sqrt(v.x * v.x + v.y * v.y);
    if (len < 1e-4f) return;
    // The ground is where the ray enters a collider of the mask: volumes the head is already inside
    // (the screen area shares the borders' layer) are not ground. Only a ray that meets the ground shows
    // the landing; a miss shows nothing.
    std::vector<RaycastHit2D>& hits = hits_;
    gameObject->scene()->physics().RaycastAll({p.x, p.y}, {v.x / len, v.y / len}, 5, groundLayerMask, hits);
    const RaycastHit2D* ground = nullptr;
    for (const RaycastHit2D& h : hits)
        if (h.distance > 1e-4f) {
            ground = &h;
            break;
        }
    if (!ground) return;
    if (BasePositionExecutor* fx = landingFXExecutor.get())
        fx->Execute({ground->point.x, ground->point.y, 0});
    if (Sound* s = endJumpSound.get()) s->Play();
}

void BossWormController::HitWormBorder() {
    if (isBossDieExecuted) return;
    // Called from a contact: the physics goes off at the next step, not in the middle of this one.
    RequestPhysics(false);
    // The collider goes off at once, while the physics waits for the next step. With 1.4 s here
    // and the 1.35 s warning in NewJump, the head is out again about 2.75 s after this contact if
    // the tank is in action.
    if (BoxCollider2D* c = collider.get()) c->SetEnabled(false);
    goingUp = false;
    checkLanding = false;
    Ref<BossWormController> self(this);
    Countdowns::Function(
        this,
        [self] {
            if (self) self->NewJump();
        },
        deltaJumpTime);
}

void BossWormController::HeadHitPlayer() {
    if (isBossDieExecuted || !isReady) return;
    if (PlayerController* p = PlayerController::instance) p->PlayerDie_FromBigBullet_Dozer();
}

// Clears what a jump in progress may have left behind. NewJump and HeadJump timers that are still
// running need no cancelling, because both methods return on isBossDieExecuted.
void BossWormController::BossDie_Extra() {
    ShowWarning(false);
    RequestPhysics(false);  // the killing hit may come from inside a contact
    goingUp = false;
    checkLanding = false;
    Countdowns::Move(transform, {0, 0, 0}, 5);
    if (Rigidbody2D* body = rb.get()) {
        Vector3 p = transform->position();
        body->SetVelocity({-p.x, -p.y});
    }
    for (const Ref<BossWorm_PartJump>& p : partJumps)
        if (BossWorm_PartJump* part = p.get()) part->startCloseDown = true;
}

void BossWormController::OnDestroy() {
    // Objects still under the head are skipped because they go with it; those handed to the head's
    // parent at the start would otherwise stay in the scene.
    for (const Ref<GameObject>& g : detached)
        if (GameObject* o = g.get(); o && o->transform->parent() != transform)
            gameObject->scene()->Destroy(o);
    BossController::OnDestroy();
}

void BossWorm_PartJump::Start() {
    transform->SetPosition({0, -10, 0});
    positions_.clear();
}

void BossWorm_PartJump::FixedUpdate() {
    Follow();
}

// With isNew the segment replays the link's recorded positions some steps late; otherwise it is
// dragged as if on a rope. maxDistance and startCloseDown matter to the second way alone.
void BossWorm_PartJump::Follow() {
    Transform* link = chain.get();
    if (!link) return;
    Vector3 c = link->position();
    Vector3 p = transform->position();
    if (isNew) {
        positions_.push_back(c);
        // The lag is maxSaves steps of 0.02 s, whatever the physics step.
        int saves = std::max(1, int(std::lround(float(maxSaves) / Time::tuningSteps())));
        // With 8 saves the ninth recorded position starts the replay. From then on each step adds
        // one position and takes one, so the lag stays the same.
        if (int(positions_.size()) > saves) startFollow_ = true;
        if (!startFollow_) return;
        Vector3 next = positions_.front();
        positions_.pop_front();
        float dx = p.x - next.x, dy = p.y - next.y;
        if (dx * dx + dy * dy > 1e-8f) transform->SetRotationZ(std::atan2(dy, dx) * kRadToDeg);
        transform->SetPosition(next);
        return;
    }
    // The segments draw together gradually: 50 steps of 0.02 s bring 0.7 down to about 0.57, and
    // 250 steps to about 0.26.
    if (startCloseDown) maxDistance *= std::pow(0.996f, Time::tuningSteps());  // 0.4 % each 0.02 s
    float dx = p.x - c.x, dy = p.y - c.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // Segments that sit on their link (all of them at the start) have no direction yet: they hang down
    // from it rather than dividing by zero.
    float nx = 0, ny = -1;
    if (len > 1e-4f) {
        nx = dx / len;
        ny = dy / len;
    }
    // With the link at (0, 0), the segment at (1, 0) and maxDistance 0.7, the segment lands on
    // (0.7, 0). One that is already closer keeps its place and is just turned.
    if (len > maxDistance) transform->SetPosition({c.x + nx * maxDistance, c.y + ny * maxDistance, p.z});
    transform->SetRotationZ(std::atan2(ny, nx) * kRadToDeg);
}

bool BossWorm_Part_ExtraSpawnCondition::Result() {
    return transform->position().y > activateHeight;
}

void BossWorm_HeadHitPlayer_ColliderExecutor::Execute(Collider2D* other) {
    if (!other || other->gameObject->name != "Player") return;
    if (BossWormController* w = bossWormController.get()) w->HeadHitPlayer();
}

void BossWorm_HitWormBorder_CollirderExecutor::Execute(Collider2D* other) {
    // The match is by object name, so renaming the border object would keep HitWormBorder from
    // running and the next jump from being scheduled.
    if (!other || other->gameObject->name != "WormBorder") return;
    if (BossWormController* w = bossWormController.get()) w->HitWormBorder();
}

void BossWorm_WormBorderSet::Start() {
    BoxCollider2D* c = collider.get();
    if (!c) return;
    // At twice the camera width the border also catches a head that was steered sideways; one that
    // missed it would go on falling.
    c->size = {Helpers::CameraWidth() * widthMultiply, 2};
    transform->SetPosition({0, BaseGameController::instance->playZone.bottom - y, 0});
}

// The effect plays even when `part` is not set. The segment object itself is kept, so the segments
// behind it still have their link.
void BossWormSegmentBreakExecutor::Execute() {
    if (BaseExecutor* fx = fxExecutor.get()) fx->Execute();
    BossPartController* p = part.get();
    if (!p) return;
    if (BoxCollider2D* c = p->collider.get()) c->SetEnabled(false);
    if (SpawnerController* s = p->spawner.get()) s->Deactivate();
    if (SpriteRenderer* r = picture.get()) r->SetSprite(brokenSprite);
    if (BossController* boss = bossController.get())
        std::erase_if(boss->defaultBossParts, [p](const Ref<BossPartController>& r) { return r.get() == p; });
    // Cleared last, because the Deactivate call above reaches the spawner through this reference.
    p->spawner = Ref<SpawnerController>();
}
