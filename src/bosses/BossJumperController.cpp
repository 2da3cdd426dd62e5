/*
 * Runs the jumper as a loop of physics and countdowns: a landing stops the body and starts the
 * head bob, the end of the bob launches the next leap, and a contact with the bottom border while
 * falling closes the circle. isGoingDown_ is the gate shared by landing and crushing, and
 * pendingStatic_ carries the stop from the contact to the next FixedUpdate. Take-off fixes the
 * landing point and flight time that the marker then follows. Once the boss is dying, a landing
 * plays a last head move with no callback, so the loop ends there.
 */
#include "bosses/BossJumperController.h"

#include <algorithm>
#include <cmath>

#include "audio/Sound.h"
#include "core/GameController.h"
#include "core/PlayZone.h"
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
#include "toolkit/Easing.h"

void BossJumperController::Start() {
    const PlayZone& zone = BaseGameController::instance->playZone;
    transform->SetPosition({zone.right - 2.2f, zone.top + 6.5f, 0});
    isGoingDown_.True();  // falling in from the start, without arming
    jumperIsReady_ = false;
    HideLandingMarker();
}

void BossJumperController::Update() {
    // A leap is armed at take-off, and only a downward velocity seen here makes it count as
    // falling, so touching the ground it is just leaving does not land it.
    if (Rigidbody2D* body = rb.get()) isGoingDown_.TurnOnResultWhenActivate(body->velocity().y < 0);
    UpdateLandingMarker();
}

void BossJumperController::FixedUpdate() {
    if (pendingStatic_ == 0) return;
    // Cleared as it is used, so one landing switches the body once and a later launch is not
    // undone.
    pendingStatic_ = 0;
    if (Rigidbody2D* body = rb.get()) {
        body->SetVelocity({0, 0});
        body->SetBodyType(RigidbodyType2D::Static);
    }
}

void BossJumperController::CheckHitGround() {
    if (isGoingDown_.ResultIsTrueAndTurnOff()) HitGround();
}

void BossJumperController::HitGround() {
    // Only the first landing reports the boss ready; the flag keeps later ones from doing it
    // again.
    if (!jumperIsReady_) {
        jumperIsReady_ = true;
        MoveInPositionReady();
    }
    HideLandingMarker();
    inLeap_ = false;
    // Called from the ground contact: the body stops at the next step.
    pendingStatic_ = 1;
    if (Rigidbody2D* body = rb.get()) body->SetVelocity({0, 0});
    if (GameController* game = GameController::Current()) game->CameraShake(game->shakeRadius);
    if (Sound* s = hitGroundSound.get()) s->Play();
    if (isBossDieExecuted)
        TranslateHeadEnd();
    else
        TranslateHead();
}

void BossJumperController::TranslateHead() {
    Transform* head = headTransform.get();
    Transform* p0 = headPosition0.get();
    Transform* p1 = headPosition1.get();
    if (!head || !p0 || !p1) return;
    // The head goes to headPosition1 and back to headPosition0, headDeltaTime1 seconds each way,
    // so at 0.32 the leap comes about 0.64 seconds after landing. The callback looks the
    // transforms up again because they may have gone in the meantime.
    Ref<BossJumperController> self(this);
    Countdowns::FollowTransform(head, p0, p1, headDeltaTime1)->SetCompleteFunction([self] {
        if (!self) return;
        BossJumperController* j = self.get();
        Transform* h = j->headTransform.get();
        Transform* a = j->headPosition1.get();
        Transform* b = j->headPosition0.get();
        if (!h || !a || !b) return;
        Countdowns::FollowTransform(h, a, b, j->headDeltaTime1)
            ->SetInOut(Easing::In)
            ->SetCompleteFunction([self] {
                if (self) self->TranslateHeadComplete();
            });
    });
}

float BossJumperController::SideSpeed(float bossX, float playerX, bool playerInAction) const {
    const PlayZone& zone = BaseGameController::instance->playZone;
    // A player who is not in action sends it right. With zone.right at 8, a boss at 5 is short of
    // 5.4 and gets 2.4, while at 6 it gets 0 and jumps straight up.
    bool right = playerInAction ? playerX > bossX : true;
    if (right && bossX < zone.right - sideDistance) return horizontalForce;
    if (!right && bossX > zone.left + sideDistance) return -horizontalForce;
    return 0;
}

void BossJumperController::TranslateHeadComplete() {
    Rigidbody2D* body = rb.get();
    if (!body) return;
    // Drops a stop still waiting for its physics step, which would otherwise cancel the launch.
    // The body has to be dynamic before it gets a velocity, since a static one does not move.
    pendingStatic_ = 0;
    body->SetBodyType(RigidbodyType2D::Dynamic);
    PlayerController* player = PlayerController::instance;
    bool action = player && player->playerState == PlayerController::PlayerState::ACTION;
    // The speed is trimmed before it is used, so the body and the landing point below work from
    // the same value.
    float h = KeepLeapOnScreen(
        transform->position().x,
        SideSpeed(transform->position().x, PlayerController::instance->transform->position().x, action));
    if (Sound* s = jumpSound.get()) s->Play();
    body->SetVelocity({h, jumpForce});
    isGoingDown_.Activate();
    inLeap_ = true;
    takeOffY_ = transform->position().y;
    landingX_ = LandingX(transform->position().x, h);
    ShowLandingMarker();
}

float BossJumperController::FlightTime() const {
    float g = std::fabs(gameObject->scene()->physics().gravity().y) * (rb ? rb->gravityScale() : 1.f);
    // jumpForce acts as an upward speed, so rising and falling back take 2 * v / g: 12 against a
    // gravity of 24 gives 1 second. Without gravity the result is 0, and KeepLeapOnScreen then
    // leaves the speed as it is.
    return g > 0 ? 2 * jumpForce / g : 0;
}

float BossJumperController::LandingX(float bossX, float side) const {
    return bossX + side * FlightTime();
}

float BossJumperController::KeepLeapOnScreen(float bossX, float side) const {
    const float t = FlightTime();
    if (t <= 0) return side;
    const PlayZone& zone = BaseGameController::instance->playZone;
    // The room left divided by the flight time is the fastest allowed speed: with zone.right at 8,
    // a margin of 1.3, the boss at 5.7 and 1 second of flight, 2.4 drops to 1. A boss already past
    // the margin gets 0.
    if (side > 0) return std::min(side, std::max(0.f, (zone.right - landingMargin - bossX) / t));
    if (side < 0) return std::max(side, std::min(0.f, (zone.left + landingMargin - bossX) / t));
    return side;
}

void BossJumperController::ShowLandingMarker() {
    SpriteRenderer* marker = landingMarker.get();
    if (!marker) return;
    // The clock is reset and the marker made active before the first update, which skips an
    // inactive marker and would otherwise go on from the last leap's time.
    flightTime_ = FlightTime();
    airborne_ = 0;
    marker->gameObject->SetActive(true);
    UpdateLandingMarker();
}

void BossJumperController::UpdateLandingMarker() {
    SpriteRenderer* marker = landingMarker.get();
    if (!marker || !marker->gameObject->activeSelf()) return;
    airborne_ += Time::deltaTime();
    // Faint and narrow at take-off, full size and dark just before the feet come down.
    float k = flightTime_ > 0 ? std::clamp(airborne_ / flightTime_, 0.f, 1.f) : 1.f;
    marker->transform->SetPosition(
        {landingX_, BaseGameController::instance->playZone.bottom + landingMarkerHeight, 0});
    // Halfway through the flight k = 0.5 gives a size of 0.925 and an alpha of 0.775.
    float size = 0.85f + 0.15f * k;
    marker->transform->localScale = {size, size, 1};
    marker->color.a = 0.55f + 0.45f * k;
}

void BossJumperController::HideLandingMarker() {
    if (SpriteRenderer* marker = landingMarker.get()) marker->gameObject->SetActive(false);
}

void BossJumperController::TranslateHeadEnd() {
    Transform* head = headTransform.get();
    Transform* p0 = headPosition0.get();
    Transform* p2 = headPosition2.get();
    if (!head || !p0 || !p2) return;
    Countdowns::FollowTransform(head, p0, p2, headDeltaTimeEnd)
        ->SetEasing(Easing::_1_Sine)
        ->SetInOut(Easing::Out);
}

void BossJumperController::CheckHitPlayer() {
    // Reads the falling result without turning it off, so touching the player leaves the coming
    // ground contact able to land the boss.
    if (!isReady || isBossDieExecuted || !isGoingDown_.result) return;
    if (PlayerController* p = PlayerController::instance) p->PlayerDie_FromBigBullet_Dozer();
}

float BossJumperController::HeightAboveTakeOff() const {
    return inLeap_ ? transform->position().y - takeOffY_ : 0;
}

bool BossJumperHighInLeapCondition::Result() {
    BossJumperController* j = jumper.get();
    // inLeap is asked separately because the height reads 0 on the ground, which would satisfy a
    // minHeight of 0.
    return j && j->inLeap() && j->HeightAboveTakeOff() >= minHeight;
}

void BossJumper_HitGround_ColliderExecutor::Execute(Collider2D* other) {
    if (!other || other->gameObject->name != "BorderBottom") return;
    if (BossJumperController* j = bossJumperController.get()) j->CheckHitGround();
}

void BossJumper_FootHitPlayer_ColliderExecutor::Execute(Collider2D* other) {
    if (!other || other->gameObject->name != "Player") return;
    if (BossJumperController* j = bossJumperController.get()) j->CheckHitPlayer();
}
