/*
 * Turns changes of the shield and uses of the bomb into colours, effects and sounds on the current
 * tank, and does nothing when there is none. SetShield and ShieldUp read the count from the
 * working progress instead of taking it as an argument, so a caller must store the new count
 * first.
 */
#include "player/PlayerEffect.h"

#include "audio/Sound.h"
#include "components/BaseExecutor.h"
#include "core/GameController.h"
#include "core/MyBehaviour.h"
#include "data/GameStatsController.h"
#include "data/Progress.h"
#include "player/ForceFieldController.h"
#include "player/PlayerController.h"
#include "toolkit/Colors.h"

namespace {
void Run(const Ref<BaseExecutor>& e) {
    if (BaseExecutor* x = e.get()) x->Execute();
}
void Play(const Ref<Sound>& s) {
    if (Sound* x = s.get()) x->Play();
}
int Shield() {
    // Without a progress record the count is 0, which gives a black bubble and no burst.
    Progress* p = GameStatsController::TempProgress();
    return p ? p->shield : 0;
}
}  // namespace

void PlayerEffect::SetShield() {
    PlayerController* p = PlayerController::instance;
    if (!p) return;
    ForceFieldController* bubble = p->shieldController.get();
    if (!bubble) return;
    switch (Shield()) {
        case 3:
            bubble->SetColor(Colors::dark_green);
            break;
        case 2:
            bubble->SetColor(Colors::dark_yellow);
            break;
        case 1:
            bubble->SetColor(Colors::dark_light_red);
            break;
        // This takes 0 and also counts above 3, so raising maxShield to 4 would need a colour of
        // its own here and a burst in ShieldUp.
        default:
            bubble->SetColor(Colors::black);
            break;
    }
}

void PlayerEffect::ShieldUp() {
    PlayerController* p = PlayerController::instance;
    if (!p) return;
    Play(p->shieldRecharge);
    switch (Shield()) {
        case 3:
            Run(p->shieldGreenExecutor);
            break;
        case 2:
            Run(p->shieldYellowExecutor);
            break;
        case 1:
            Run(p->shieldRedExecutor);
            break;
        default:
            break;
    }
}

void PlayerEffect::ShieldHit() {
    PlayerController* p = PlayerController::instance;
    if (!p) return;
    // The bubble is not recoloured here. PlayerStat::SetShield has done that by the time
    // EnemyBulletHit_FromEnemyBullet calls this.
    Run(p->shieldExplodeExecutor);
    Play(p->shieldBreak);
}

void PlayerEffect::Bomb() {
    PlayerController* p = PlayerController::instance;
    if (!p) return;
    Run(p->bombFXExecutor);
    Play(p->bombSound);
}

void PlayerBombFXExecutor::Execute() {
    if (GameController* gc = GameController::Current()) gc->Flash(flashTime);
}
