/*
 * Moves the octopus, the pieces that hang on anchors and the lightning glow, mostly through
 * countdowns. The boss glides in, then bobs without end while a sideways force tracks the player;
 * the pieces drift about their anchors in a similar chain. The lightning executors share one glow
 * sprite: the pre-delay one brightens it, the shoot and cancel ones dim it, and each keeps its own
 * countdown to restart instead of making a new one. The bullet executor decides what a bolt's
 * contact sets off.
 */
#include "bosses/BossOctopusController.h"

#include <algorithm>

#include "bosses/BossTracking.h"
#include "core/BaseGameController.h"
#include "level/InstantiateTypeSingle.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "toolkit/Countdown.h"
#include "toolkit/CountdownKinds.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Easing.h"

void BossOctopusController::BossDie_Extra() {
    // The sink and the tilt both last deathSinkTime, so they finish together.
    Countdowns::TranslateY(transform, -deathSink, deathSinkTime)
        ->SetEasing(Easing::_2_Quadratic)
        ->SetInOut(Easing::In);
    Countdowns::Rotate180(transform, -12, deathSinkTime)->SetEasing(Easing::_1_Sine)->SetInOut(Easing::Out);
}

void BossOctopusMovementController::StartMovement() {
    Transform* t = objectTransform.get();
    if (!t) return;
    startPoint = {0, BaseGameController::instance->playZone.top + 3, 0};
    t->SetPosition(startPoint);
    if (Transform* o = octopus.get()) o->SetPosition(startPoint);
    Ref<BossOctopusMovementController> self(this);
    // Moving by the negative of the start point ends at the origin whatever the zone's height:
    // with zone.top at 5 it starts at y = 8 and travels -8.
    Countdowns::Translate(t, -startPoint, goToPositionTime)
        ->SetEasing(Easing::_2_Quadratic)
        ->SetInOut(Easing::Out)
        ->SetCompleteFunction([self] {
            if (self) self->Bob(true);
        });
}

void BossOctopusMovementController::Bob(bool up) {
    Transform* t = objectTransform.get();
    if (!t) return;
    Ref<BossOctopusMovementController> self(this);
    // Each move is relative and the next goes the other way by the same distance, so the bob keeps
    // returning to its starting height instead of drifting.
    Countdowns::TranslateY(t, up ? distance : -distance, floatTime)
        ->SetEasing(Easing::_3_Cubic_Default)
        ->SetInOut(Easing::InOut)
        ->SetCompleteFunction([self, up] {
            if (self) self->Bob(!up);
        });
}

void BossOctopusMovementController::FixedUpdate() {
    Rigidbody2D* body = rigidbody.get();
    if (!body) return;
    body->AddForce({BossTrackingForceX(BaseGameController::instance->playZone,
                                       PlayerController::instance->transform->position().x,
                                       body->position().x, distanceFromBorder, force),
                    0});
}

Transform* BossOctopusCanDamageTransformGetter::GetTransformCode() {
    BossController* boss = bossController.get();
    if (!boss) return bossTransform.get();
    std::vector<Ref<BossPartController>>& parts = boss->defaultBossParts;
    // This prunes the boss's own list, not a copy: a missing or inactive part drops out of it, and
    // being switched on later does not by itself bring the part back. The null test comes first
    // because the second test reads through the reference.
    std::erase_if(parts,
                  [](const Ref<BossPartController>& p) { return !p || !p->gameObject->activeInHierarchy(); });
    // With no part left the body is the target, which also keeps RandomElement from getting an
    // empty list.
    if (parts.empty()) return bossTransform.get();
    return Helpers::RandomElement(parts)->transform;
}

void BossOctopusDesController::Start() {
    if (Transform* anchor = partPos.get()) {
        Vector3 p = anchor->position();
        // Takes the anchor's x and y but keeps its own z.
        transform->SetPosition({p.x, p.y, transform->position().z});
    }
    Ref<BossOctopusDesController> self(this);
    Countdowns::Function(
        this,
        [self] {
            if (self) self->NextMove();
        },
        0.2f);
}

void BossOctopusDesController::NextMove() {
    Transform* anchor = partPos.get();
    if (!anchor) return;
    int n = Random::Range(-1, 1);  // -1 or 0
    Ref<BossOctopusDesController> self(this);
    // The goal is the anchor itself or, for a positive maxRange, a point that far below it. The
    // same one can come up twice running.
    Countdowns::MoveAroundTransform(transform, anchor, {0, n * maxRange, 0}, time)
        ->SetEasing(Easing::_1_Sine)
        ->SetInOut(Easing::InOut)
        ->SetCompleteFunction([self] {
            if (self) self->NextMove();
        });
}

void BossOctopusLightningPreDelayExecutor::Execute() {
    // The dimming left from the last shot has to stop first, or two countdowns would write the
    // same alpha.
    if (BossOctopusLightningPreShootExecutor* post = postExecutor.get())
        if (Countdown* c = post->countdown.get()) c->Deactivate();
    if (FadeSpriteRendererCountdown* c = countdown.get()) {
        // Later calls reuse the countdown built below, so delayShoot is read only while none
        // exists yet.
        c->RestartCountdown();
        return;
    }
    SpriteRenderer* glow = glowSprite.get();
    if (!glow) return;
    InstantiateTypeSingle* type = instantiateType.get();
    float delay = type ? type->delayShoot : 0.5f;
    FadeSpriteRendererCountdown* c = Countdowns::Fade(glow, 0, 1, delay);
    // A steady build-up, so the brightness tells how soon the bolt comes.
    c->SetEasing(Easing::_0_Linear);
    // Kept after it completes, so that the stored reference can restart it for the next volley.
    c->SetDestroyOnComplete(false);
    countdown = c;
}

void BossOctopusLightningPreShootExecutor::Execute() {
    BossOctopusLightningPreDelayExecutor* pre = preDelayExecutor.get();
    if (!pre) return;
    // Stops the build-up before the glow dims from full brightness over half a second, whether or
    // not the build-up had finished.
    if (Countdown* c = pre->countdown.get()) c->Deactivate();
    if (FadeSpriteRendererCountdown* c = countdown.get()) {
        c->RestartCountdown();
        return;
    }
    if (SpriteRenderer* glow = pre->glowSprite.get()) {
        FadeSpriteRendererCountdown* c = Countdowns::Fade(glow, 1, 0, 0.5f);
        c->SetDestroyOnComplete(false);
        countdown = c;
    }
}

void BossOctopusLightningCancelShootExecutor::Execute() {
    BossOctopusLightningPreDelayExecutor* pre = preDelayExecutor.get();
    if (!pre) return;
    if (Countdown* c = pre->countdown.get()) c->Deactivate();
    SpriteRenderer* glow = pre->glowSprite.get();
    if (!glow) return;
    // Always from the brightness reached so far, also the first time: a glow cut short never flares up.
    float from = glow->color.a;
    if (FadeSpriteRendererCountdown* c = countdown.get()) {
        // The start value is passed in because the stored countdown was built with an earlier one:
        // cut short at 0.4, the glow fades from 0.4 to 0.
        c->RestartCountdown(from, 0);
        return;
    }
    FadeSpriteRendererCountdown* c = Countdowns::Fade(glow, from, 0, 0.5f);
    c->SetDestroyOnComplete(false);
    countdown = c;
}

void BossOctopusLightningBulletColliderExecutor::Execute(Collider2D* other) {
    if (!other) return;
    // The player is matched by tag, the ground by name. The player takes a bullet hit and
    // raycastExecutor runs, the ground only runs raycastExecutor, and other colliders do nothing.
    if (other->gameObject->tag == "Player") {
        if (PlayerController* player = PlayerController::instance) player->EnemyBulletHit_FromEnemyBullet();
        if (BaseExecutor* fx = raycastExecutor.get()) fx->Execute();
    } else if (other->gameObject->name == "BorderBottom") {
        if (BaseExecutor* fx = raycastExecutor.get()) fx->Execute();
    }
}
