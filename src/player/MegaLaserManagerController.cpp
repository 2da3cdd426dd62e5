/*
 * Runs the mega laser from the drop of a part to the end of the beam. Eat counts collected parts
 * in the temporary progress, and a full count starts a chain of countdowns: Eat schedules Fire,
 * and Fire schedules End. megaLaserCountdown holds the step now waiting, which is how IsBusy knows
 * of a pending or firing beam. Start has to run before a part can drop, because it creates the
 * spacing timer. The executors further down tie the beam and the drops to enemies, projectiles and
 * screen effects.
 */
#include "player/MegaLaserManagerController.h"

#include "audio/Sound.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyController.h"
#include "items/ItemManagerController.h"
#include "level/HudView.h"
#include "level/LevelController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/physics/Collider2D.h"
#include "player/LaserController.h"
#include "player/MegaLaserItemController.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "player/PlayerUI.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"
#include "toolkit/Wiggler.h"

void MegaLaserManagerController::Start() {
    spawnPartCountdown = Countdown::New(gameObject, deltaSpawnTime)->SetCountdownName("MegaLaserPart");
    // The same timer is restarted after each drop, by End and by LevelStartReset, so it must
    // outlive its own completion.
    spawnPartCountdown->SetDestroyOnComplete(false);
    if (LaserController* beam = Beam()) beam->SetDuration(megaLaserTime, false);
}

void MegaLaserManagerController::OnDestroy() {
    GameController* gc = GameController::Current();
    // Cleared only while it still points here, so a manager that has already taken the slot stays
    // registered.
    if (gc && gc->megaLaserManagerController == this) gc->megaLaserManagerController = nullptr;
}

LaserController* MegaLaserManagerController::Beam() const {
    PlayerController* p = PlayerController::instance;
    return p ? p->megaLaserController.get() : nullptr;
}

bool MegaLaserManagerController::LevelAllowsPart() const {
    GameController* gc = GameController::Current();
    if (!gc || gc->mode != GameController::Mode::NORMAL) return true;
    LevelController* level = LevelController::Current();
    if (!level) return true;
    Countdown* length = level->levelLengthCountdown.get();
    // With the default 6 seconds of beam and 5 of margin, more than 11 seconds must be left;
    // exactly 11 is refused, and so is a level without a length countdown.
    return length && length->countdown > megaLaserTime + kLevelEndMargin;
}

void MegaLaserManagerController::TrySpawnMegaLaserPart(Vector3 position) {
    if (!canSpawnPart) return;
    if (!LevelAllowsPart()) return;
    if (!(Random::value() < spawnRate)) return;
    Countdown* spacing = spawnPartCountdown.get();
    // Asking the timer also restarts it, so this comes after the random draw: a lost draw does not
    // cost the next attempt a full deltaSpawnTime of waiting.
    if (!spacing || !spacing->IsReadyAndRestart()) return;
    if (!megaLaserPartPrefab) {
        Log::Line("Can't find prefab: megaLaserPartPrefab");
        return;
    }
    LevelController* level = LevelController::Current();
    GameObject* part = Instantiate(megaLaserPartPrefab, position, 0, level ? level->transform : nullptr);
    if (showDebug) Log::Line("Mega laser part dropped at x " + std::to_string(position.x));
    if (auto* item = part ? part->GetComponent<MegaLaserItemController>() : nullptr) item->ManualStart();
}

void MegaLaserManagerController::Eat() {
    if (Sound* s = eatSound.get()) s->Play();
    if (GameController* gc = GameController::Current())
        gc->FloatingPlayerText(Helpers::Localize("MEGA LASER UP"));
    Progress* progress = GameStatsController::TempProgress();
    GameStatsController* stats = GameStatsController::Instance();
    if (!progress || !stats) return;
    progress->megaLaserPart += 1;
    PlayerUI::UpdateMegaLaserUI(false);
    // With a maximum of 5, the fourth part stops here and the fifth goes on to charge the beam.
    if (progress->megaLaserPart < stats->playerStatsData.megaLaserMaxPart) return;
    // The gauge stays full on screen while the stored count starts again.
    canSpawnPart = false;
    progress->megaLaserPart = 0;
    if (Sound* s = chargeSound.get()) s->Play();
    // Parts dropped earlier can still be collected while drops are off, so a step may already be
    // scheduled; it is cancelled before megaLaserCountdown is overwritten.
    DiscardBeam();
    megaLaserCountdown = Countdowns::Function(
                             this,
                             [self = Ref<MegaLaserManagerController>(this)] {
                                 // The Ref is tested when the delay is over, so a manager
                                 // destroyed in the meantime is not called.
                                 if (self) self->Fire();
                             },
                             kStartDelay)
                             ->SetCountdownName("MegaLaserPending");
}

void MegaLaserManagerController::Fire() {
    // Set again because LevelStartReset may have allowed drops during the start delay.
    canSpawnPart = false;
    if (LaserController* beam = Beam()) beam->Activate();
    if (BaseExecutor* fx = fireExecutor.get()) fx->Execute();
    // Taking the place of the finished start delay keeps IsBusy true through the firing, and lets
    // OnMegaLaserInGame cancel the scheduled End.
    megaLaserCountdown = Countdowns::Function(
                             this,
                             [self = Ref<MegaLaserManagerController>(this)] {
                                 if (self) self->End();
                             },
                             megaLaserTime)
                             ->SetCountdownName("MegaLaserFiring");
    // Empties the gauge in step with the beam: after 1.5 of 6 seconds percent is 0.25 and the
    // gauge shows 0.75. Linear easing keeps it proportional to the time left.
    drainCountdown_ = Countdowns::Percent(
                          this,
                          [](float percent) {
                              if (HudView* hud = HudView::current) hud->UpdateMegaLaser(1 - percent, true);
                          },
                          megaLaserTime)
                          ->SetEasing(Easing::_0_Linear);
}

// Reached from the firing countdown or early through OnMegaLaserInGame. The drain must go too, or
// after an early end it would keep redrawing the gauge. Drops are allowed again here, but the
// restarted spacing timer still holds the next one back.
void MegaLaserManagerController::End() {
    if (LaserController* beam = Beam()) beam->isActivating = false;
    Countdowns::Destroy(drainCountdown_);
    drainCountdown_ = nullptr;
    megaLaserCountdown = nullptr;
    canSpawnPart = true;
    if (Countdown* spacing = spawnPartCountdown.get()) spacing->RestartCountdown();
    if (BaseExecutor* fx = endExecutor.get()) fx->Execute();
}

// Cancels only the scheduled Fire or End. Switching the beam off and stopping the drain is left to
// End.
void MegaLaserManagerController::DiscardBeam() {
    Countdowns::Destroy(megaLaserCountdown);
    megaLaserCountdown = nullptr;
}

bool MegaLaserManagerController::IsBusy() const {
    Countdown* c = megaLaserCountdown.get();
    return c && !c->isRemoved();
}

// Without the IsBusy test, End would play the closing effects and restart the spacing timer when
// no beam was due. The scheduled step is discarded first so that it cannot run later on its own.
void MegaLaserManagerController::OnMegaLaserInGame() {
    if (!IsBusy()) return;
    DiscardBeam();
    End();
}

// The parts spent on a cancelled beam are not given back, since Eat set the count to 0 when the
// gauge filled.
void MegaLaserManagerController::PlayerDie() {
    OnMegaLaserInGame();
}

void MegaLaserManagerController::LevelStartReset() {
    if (Countdown* spacing = spawnPartCountdown.get()) spacing->RestartCountdown();
    canSpawnPart = true;
}

bool MegaLaserShootCondition::Result() {
    return PlayerActivator::CanShootMegaLaser();
}

void MegaLaserHitEnemyColliderExecutor::Execute(Collider2D* other) {
    EnemyController* victim = EnemyController::Find(other);
    if (!victim) return;
    GameController* gc = GameController::Current();
    ItemManagerController* items = gc ? gc->itemManagerController : nullptr;
    // The name is searched for the prefab's name rather than compared, so a clone whose name
    // carries an addition is still recognised.
    if (items && items->itemDropperPrefab &&
        victim->gameObject->name.find(items->itemDropperPrefab.name()) != std::string::npos)
        return;
    victim->MegaLaserHit();
}

void MegaLaserHitEnemyBulletColliderExecutor::Execute(Collider2D* other) {
    EnemyBulletController* bullet =
        other ? other->gameObject->GetComponent<EnemyBulletController>() : nullptr;
    if (bullet) bullet->PlayerBulletHit_FromPlayerBullets(99999);
}

void TrySpawnMegaLaserPartExecutor::Execute() {
    GameController* gc = GameController::Current();
    MegaLaserManagerController* manager = gc ? gc->megaLaserManagerController : nullptr;
    if (!manager) return;
    Transform* at = dropPoint.get();
    manager->TrySpawnMegaLaserPart((at ? at : transform)->position());
}

void MegaLaserFireFXExecutor::Execute() {
    GameController* gc = GameController::Current();
    if (!gc) return;
    gc->Flash(flashTime);
    // One long tremor, hardest at ignition and settling as the beam runs out: a single shake rather
    // than one every few frames, so firing adds no timers per frame.
    PlayerController* p = PlayerController::instance;
    LaserController* beam = p ? p->megaLaserController.get() : nullptr;
    // A beam with a set duration gives the shake its length; otherwise the game's usual shake time
    // is used.
    gc->CameraShake(shakeRadius, beam && beam->hasDuration ? beam->duration : gc->shakeTime);
}

void MegaLaserBurnFXExecutor::Execute(Vector3 position) {
    // The gate is created at the first contact and ready at once, so the first touch burns
    // immediately. Later contacts inside the interval are dropped, not queued: 0.05 seconds allows
    // at most about 20 bursts a second. The interval is read only here, so changing it afterwards
    // has no effect on an existing gate.
    if (!gate_)
        gate_ = Countdown::New(gameObject, interval)->SetCountdownName("MegaLaserBurn")->ReadyAtStart();
    Countdown* gate = gate_.get();
    if (!gate || !gate->IsReadyAndRestart()) return;
    if (BasePositionExecutor* fx = fxExecutor.get()) fx->Execute(position);
}
