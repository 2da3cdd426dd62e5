/*
 * Runs a gun's charge between Begin and End: both set the charging state and the aim's hold
 * together, and Update turns elapsed time into the glow's strength.
 */
#include "bosses/BossGunWindUp.h"

#include <algorithm>

#include "bosses/BossGroundBosses.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"

void BossGunWindUp::Awake() {
    Show(0);
}

void BossGunWindUp::Begin() {
    charging_ = true;
    elapsed_ = 0;
    if (BossAimAtPlayer* a = aim.get()) a->holding = true;
    Show(0);
}

void BossGunWindUp::End() {
    charging_ = false;
    if (BossAimAtPlayer* a = aim.get()) a->holding = false;
    Show(0);
}

void BossGunWindUp::Update() {
    if (!charging_) return;
    elapsed_ += Time::deltaTime();
    // The floor of 0.01 avoids dividing by a zero windUpTime. Once the time is up the glow stays
    // full until End.
    Show(std::min(1.f, elapsed_ / std::max(0.01f, windUpTime)));
}

void BossGunWindUp::Show(float fraction) {
    SpriteRenderer* g = glow.get();
    if (!g) return;
    g->SetEnabled(fraction > 0);
    g->color.a = fraction;
    // At half charge with glowScale 1 the size is 0.75.
    float s = glowScale * (0.5f + 0.5f * fraction);
    g->transform->localScale = {s, s, 1};
}

void BossGunWindUpExecutor::Execute() {
    BossGunWindUp* w = windUp.get();
    if (!w) return;
    begin ? w->Begin() : w->End();
}
