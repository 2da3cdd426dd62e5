/*
 * Drives each orb through one state: Show and Hide switch renderer alpha, isActivating and
 * collider together, and OnTriggerEnter2D acts only while the orb is shown. A touched enemy bullet
 * is notified first, then Hit plays the orb's own feedback. SkillShieldOrbController deals orbs
 * from orbCount, which UpdateOrb merely stores, so a new count shows only at the next Activate.
 */
#include "player/ShieldOrbController.h"

#include "audio/Sound.h"
#include "components/TransformExecutors.h"
#include "enemies/EnemyBulletController.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "toolkit/Countdowns.h"

void ShieldOrbController::Show() {
    if (SpriteRenderer* r = orbRenderer.get()) r->color = Color{1, 1, 1, 1};
    isActivating = true;
    if (Collider2D* c = collider.get()) c->SetEnabled(true);
}

void ShieldOrbController::Hide() {
    if (SpriteRenderer* r = orbRenderer.get()) r->color = Color{1, 1, 1, 0};
    isActivating = false;
    if (Collider2D* c = collider.get()) c->SetEnabled(false);
}

void ShieldOrbController::OnTriggerEnter2D(Collider2D* other) {
    if (!isActivating || !other || other->gameObject->tag != "EnemyBullet") return;
    if (auto* bullet = other->gameObject->GetComponent<EnemyBulletController>())
        bullet->HitOrb_FromOrbColliderExecutor();
    Hit();
}

void ShieldOrbController::Hit() {
    // Drops the fade still running from an earlier hit, so that two fades don't pull at the same
    // glow.
    Countdowns::Destroy(rendererCountdown);
    if (SpriteRenderer* glow = orbEffectRenderer.get()) {
        glow->color = Color{1, 1, 1, 1};
        rendererCountdown = Countdowns::Fade(glow, 0, kFlashTime);
    }
    if (Sound* s = sound.get()) s->Play();
}

void SkillShieldOrbController::Deactivate() {
    for (ShieldOrbController* orb : {orb0.get(), orb1.get(), orb2.get()})
        if (orb) orb->Hide();
}

void SkillShieldOrbController::Deal(ShieldOrbController* orb, float pivotAngle, bool setAngle, float speed) {
    if (!orb) return;
    orb->Show();
    RotateByAngleSpeedExecutor* spin = orb->rotateExecutor.get();
    if (!spin) return;
    spin->speed = speed;
    if (Transform* pivot = spin->objectTransform.get(); pivot && setAngle) pivot->SetRotationZ(pivotAngle);
}

void SkillShieldOrbController::Activate() {
    Deactivate();
    int count = int(orbCount);
    // A fractional count shows no orb: 2.5 truncates to 2, which differs from 2.5, so the orbs
    // stay hidden.
    if (float(count) != orbCount) return;
    switch (count) {
        case 1:
            // A lone orb needs no spacing, so its pivot keeps the angle it had.
            Deal(orb0.get(), 0, false, speed1);
            break;
        case 2:
            Deal(orb0.get(), 0, true, speed2);
            Deal(orb1.get(), 180, true, speed2);
            break;
        case 3:
            Deal(orb0.get(), 0, true, speed3);
            Deal(orb1.get(), 120, true, speed3);
            Deal(orb2.get(), 240, true, speed3);
            break;
        default:
            break;
    }
}
