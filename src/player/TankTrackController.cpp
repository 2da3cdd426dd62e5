/*
 * Keeps the ground track near the tank, turns its wheels and toggles radar glitches. The track
 * joins the ground scroller once in Start; after that Update only corrects its position.
 * WheelSpinner pulls a rate from its getter each frame, and WheelSpriteFloatGetter computes such a
 * rate from the player's velocity and the background speed.
 */
#include "player/TankTrackController.h"

#include <cmath>

#include "backgrounds/BackgroundsController.h"
#include "backgrounds/ScrollerController.h"
#include "core/BaseGameController.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "player/PlayerController.h"

void TankTrackController::Start() {
    BaseGameController* gc = BaseGameController::instance;
    if (gc && gc->groundScrollerController) gc->groundScrollerController->AddTransform(transform);
}

void TankTrackController::Update() {
    PlayerController* p = PlayerController::instance;
    if (!p || minimal <= 0) return;
    float ahead = p->transform->position().x + extraX;
    Vector3 t = transform->position();
    if (ahead <= t.x + minimal) return;
    // With minimal 2, the track at 10 and ahead at 15.5, floor(5.5 / 2) gives 2 tiles: the track
    // moves to 14, within one tile again.
    float tiles = std::floor((ahead - t.x) / minimal);
    transform->SetPosition({t.x + tiles * minimal, t.y, t.z});
}

void TankTrackController::Reset() {
    PlayerController* p = PlayerController::instance;
    if (!p) return;
    Vector3 t = transform->position();
    // Leaves extraX out and starts a new grid: later jumps count whole tiles from this x.
    transform->SetPosition({p->transform->position().x, t.y, t.z});
}

float WheelSpriteFloatGetter::Get() {
    PlayerController* p = PlayerController::instance;
    Rigidbody2D* body = p ? p->rigidbody.get() : nullptr;
    BaseGameController* gc = BaseGameController::instance;
    float vx = body ? body->velocity().x : 0;
    float bg = gc && gc->backgroundController ? gc->backgroundController->speed : 0;
    // Velocity 3 and background speed 2, with both factors 1, give -5 at normal time and -2.5 at
    // half speed.
    return Time::timeScale() * (-(vx * velocityFactor) - bg * bgFactor);
}

void WheelSpinner::Update() {
    // The speed already carries the time scale, so the frame's real time is used: a paused game stops it.
    if (BaseFloatGetter* s = speed.get())
        transform->SetRotationZ(transform->rotationZ() + s->Get() * Time::unscaledDeltaTime());
}

namespace {
// Shared by enter and exit, so both apply the same tag filter.
void SetGlitch(Collider2D* other, bool on) {
    if (!other || other->gameObject->tag != "GlitchRadar") return;
    if (Animator* a = other->gameObject->GetComponent<Animator>()) a->SetBool("bool", on);
}
}  // namespace

void RadarGlitchCollider::OnTriggerEnter2D(Collider2D* other) {
    SetGlitch(other, true);
}
void RadarGlitchCollider::OnTriggerExit2D(Collider2D* other) {
    SetGlitch(other, false);
}
