/*
 * Runs the tank's life as a chain of timed steps: Prepare drives it in, Ready hands over the
 * controls, Action opens it to damage, and each schedules the next after checking that playerState
 * is the one it expects. The chain shares a single timer slot, so scheduling a step replaces
 * whatever was pending. Hits and bombs are judged against playerState and the flags vulnerable and
 * reactivateBomb, which separate timers turn back on. Death empties the slot, and the chain
 * resumes when TryNewLive_FromLevelController leads to DecideNewLife, which either reports the end
 * or schedules Prepare again. ManualStart must come before play because it saves the drag that
 * Ready restores.
 */
#include "player/PlayerController.h"

#include <iterator>
#include <string>

#include "audio/Sound.h"
#include "components/TransformController.h"
#include "components/ValueComponents.h"
#include "core/GameController.h"
#include "core/PlayZone.h"
#include "data/GameStatsController.h"
#include "level/InstantiateTypes.h"
#include "level/LevelController.h"
#include "level/SpawnerController.h"
#include "level/TutorialController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/LaserController.h"
#include "player/MegaLaserManagerController.h"
#include "player/PlayerActivator.h"
#include "player/PlayerEffect.h"
#include "player/PlayerStat.h"
#include "player/PlayerUI.h"
#include "player/ShieldOrbController.h"
#include "player/SwitchOnOff.h"
#include "player/TankTrackController.h"
#include "toolkit/Countdowns.h"

const char* PlayerController::PlayerStateName(PlayerState s) {
    // The names follow the enum's order, so a new state has to be inserted at the same position in
    // both. A value outside the table gives "?" instead of an out-of-range read.
    static const char* names[] = {"INGAME_STARTING", "PREPARING", "READY", "ACTION", "DIE",
                                  "NO_LIVE_LEFT",    "OUTGAME"};
    int i = int(s);
    return i >= 0 && i < int(std::size(names)) ? names[i] : "?";
}

bool PlayerController::InPlay() {
    GameController* gc = GameController::Current();
    return gc && gc->IsInGame();
}

bool PlayerController::InTutorial() {
    GameController* gc = GameController::Current();
    return gc && gc->IsTutorial();
}

bool PlayerController::Paused() {
    GameController* gc = GameController::Current();
    return gc && gc->IsPaused();
}

void PlayerController::PlaySound(const Ref<Sound>& sound) {
    if (Sound* s = sound.get()) s->Play();
}

void PlayerController::Run(const Ref<BaseExecutor>& executor) {
    if (BaseExecutor* e = executor.get()) e->Execute();
}

void PlayerController::Schedule(float seconds, void (PlayerController::*step)()) {
    // Cancelling first also drops a step held by a pause, so an old step cannot run beside the new
    // one.
    CancelSchedule();
    stepTimer_ = Countdowns::Function(
        this, [this, step] { RunStep(step); }, seconds);
}

void PlayerController::CancelSchedule() {
    // Only the life-cycle slot is emptied. The immunity and bomb cooldown timers are not stored in
    // stepTimer_ and keep running.
    Countdowns::Destroy(stepTimer_);
    stepTimer_.reset();
    heldStep_ = nullptr;
}

void PlayerController::RunStep(void (PlayerController::*step)()) {
    if (Paused()) {
        heldStep_ = step;
        return;
    }
    (this->*step)();
}

void PlayerController::Update() {
    if (!heldStep_ || Paused()) return;
    // The held step is taken out before the call, so it runs once and anything it schedules starts
    // from an empty slot.
    auto step = heldStep_;
    heldStep_ = nullptr;
    (this->*step)();
}

void PlayerController::SetDrag(float drag) {
    if (Rigidbody2D* body = rigidbody.get()) body->SetDrag(drag);
}

void PlayerController::Show(bool shown) {
    if (SpriteRenderer* r = tankSpriteRenderer.get()) r->SetEnabled(shown);
    if (SpriteRenderer* r = gunSpriteRenderer.get()) r->SetEnabled(shown);
    if (GameObject* body = bodyObject.get()) body->SetActive(shown);
}

void PlayerController::Park() {
    // Only x changes: with the play zone's left edge at -5, the tank is parked at -8. Its height
    // is kept, so the next drive-in starts on the line where it was hidden.
    Vector3 p = transform->position();
    transform->SetPosition({BaseGameController::instance->playZone.left - kParkOffset, p.y, p.z});
}

void PlayerController::Hide() {
    if (Collider2D* c = collider.get()) c->SetEnabled(false);
    Show(false);
    Park();
    // Without this, a tank hidden while moving would drift away from its parking place.
    if (Rigidbody2D* body = rigidbody.get()) body->SetVelocity({0, 0});
    SwitchOnOff(currentMovementController, false);
    SwitchOnOff(currentGunRotationController, false);
    shieldOrbsShown = false;
    if (SkillShieldOrbController* orbs = skillShieldOrbController.get()) orbs->Deactivate();
    PlayerActivator::DeactivateShoot();
}

void PlayerController::ManualStart() {
    PlayerActivator::SetActiveControlObject(1, false);
    GameStatsController* stats = GameStatsController::Instance();
    // Without statistics the search for a usable scheme starts from scheme 1.
    int selected =
        PlayerActivator::SelectScheme(PlayerActivator::SchemeInUse(stats ? stats->config.touchId : 1));
    // Only a saved id outside 1 to kSchemeCount is overwritten with the selected scheme. A valid
    // saved choice stays as it is, even if another scheme was selected for now.
    if (stats && (stats->config.touchId < 1 || stats->config.touchId > PlayerActivator::kSchemeCount))
        stats->config.touchId = selected;
    // This must be read before the first drive-in, because Prepare sets the drag to 0 and Ready
    // puts this value back.
    if (Rigidbody2D* body = rigidbody.get()) baseDrag = body->drag();
    playerState = PlayerState::OUTGAME;
    Hide();
    if (stats) megaLaserDamage = stats->playerStatsData.megaLaserDamage;
}

void PlayerController::OnPlayerInGame() {
    PlayerActivator::ResetJoysticks();
    if (LaserController* mega = megaLaserController.get()) mega->Deactivate();
    if (MegaLaserManagerController* manager = megaLaserManager.get()) manager->OnMegaLaserInGame();
    if (TankTrackController* track = tankTrack.get()) track->Reset();
    // A delayed Hide left by OnPlayerOutGame may still be waiting if a new game begins within half
    // a second. Dropping it keeps it from hiding the new tank.
    CancelSchedule();
    Hide();
    GameController* gc = GameController::Current();
    // Survival gives one life whatever baseLives says.
    lives = (gc && gc->mode == GameController::Mode::SURVIVAL) ? 1 : baseLives;
    PlayerUI::UpdateTankLiveUI();
    if (Progress* progress = GameStatsController::TempProgress()) {
        if (InTutorial()) {
            PlayerStat::SetShield(0);
            progress->bomb = 1;
        } else {
            // Storing the same number again looks idle, but SetShield also colours the bubble to
            // match it.
            PlayerStat::SetShield(progress->shield);
        }
    }
    PlayerUI::UpdateMegaLaserUI(true);
    PlayerUI::UpdateScore();
    PlayerUI::UpdateBombUI();
    vulnerable = true;
    reactivateBomb = true;
    // Prepare refuses to run in OUTGAME, so this state has to be set before its timer ends.
    playerState = PlayerState::INGAME_STARTING;
    PlayerStat::UpdateTankStat();
    PlayerStat::UpdateSprites();
    // With the default times the tank reaches ACTION 4 + 2 + 1.5 = 7.5 seconds after this call in
    // play, or 4 + 3 + 1.5 = 8.5 seconds in the tutorial.
    Schedule(preparingTime, &PlayerController::Prepare);
}

void PlayerController::Prepare() {
    // INGAME_STARTING leads here for the first life and DIE for a later one. In any other state
    // the timer is out of date and is ignored.
    if (playerState != PlayerState::INGAME_STARTING && playerState != PlayerState::DIE) return;
    bool inPlay = InPlay();
    if (!inPlay && !InTutorial()) {
        playerState = PlayerState::OUTGAME;
        return;
    }
    playerState = PlayerState::PREPARING;
    if (Collider2D* c = collider.get()) c->SetEnabled(true);
    Show(true);
    // Outside normal play the gun stays off here, and the tutorial turns it on through
    // ActivateShoot_FromTutorial.
    if (inPlay) {
        SwitchOnOff(currentGunRotationController, true);
        PlayerActivator::ActivateShoot();
    }
    Park();
    // Steering stays off during the drive-in so that it does not work against the velocity set
    // below.
    SwitchOnOff(currentMovementController, false);
    shieldOrbsShown =
        GameStatsController::TempProgress() && GameStatsController::TempProgress()->skills[0] > 0;
    if (SkillShieldOrbController* orbs = skillShieldOrbController.get()) orbs->Activate();
    // With no drag the drive-in keeps its speed: 2.5 units per second for 2 seconds covers 5
    // units, from 3 left of the edge to 2 inside it. The saved drag would shorten that distance.
    SetDrag(0);
    if (Rigidbody2D* body = rigidbody.get()) body->SetVelocity({readySpeed, 0});
    Schedule(inPlay ? readyTime : readyTimeInTutorial, &PlayerController::Ready);
}

void PlayerController::Ready() {
    if (playerState != PlayerState::PREPARING) return;
    if (!InPlay() && !InTutorial()) {
        playerState = PlayerState::OUTGAME;
        return;
    }
    playerState = PlayerState::READY;
    // The tutorial is told that the tank has arrived and decides itself when to allow movement. In
    // normal play the player can steer from here on, before the tank can be hurt.
    if (InTutorial()) {
        if (GameController* gc = GameController::Current())
            if (TutorialController* t = gc->tutorialController.get()) t->PlayerReady_FromPlayerController();
    } else {
        SwitchOnOff(currentMovementController, true);
    }
    SetDrag(baseDrag);
    Schedule(actionTime, &PlayerController::Action);
}

void PlayerController::Action() {
    if (playerState != PlayerState::READY) return;
    if (!InPlay() && !InTutorial()) {
        playerState = PlayerState::OUTGAME;
        return;
    }
    // Hits count only in ACTION, so the time between READY and this step works as protection for a
    // tank that can already move.
    vulnerable = true;
    reactivateBomb = true;
    playerState = PlayerState::ACTION;
    if (InPlay())
        if (LevelController* level = LevelController::Current()) level->PlayerAction_FromPlayerController();
}

void PlayerController::EnemyBulletHit_FromEnemyBullet() {
    if (!InPlay() || !vulnerable || playerState != PlayerState::ACTION) return;
    Progress* progress = GameStatsController::TempProgress();
    // A missing progress record counts as no shield. With 2 points, the first two hits outside the
    // immunity time take the shield to 1 and 0, and the third one kills.
    if (!progress || progress->shield <= 0) {
        Die();
        return;
    }
    PlayerStat::SetShield(progress->shield - 1);
    PlayerEffect::ShieldHit();
    // Several bullets may touch the tank at nearly the same moment. Only the first costs a shield
    // point, and the others are ignored until the timer ends.
    vulnerable = false;
    Countdowns::Function(
        this, [this] { vulnerable = true; }, kShieldImmuneTime);
}

void PlayerController::PlayerDie_FromBigBullet_Dozer() {
    // Neither the shield nor the immunity flag is consulted, but the tank must still be in ACTION.
    if (!InPlay() || playerState != PlayerState::ACTION) return;
    Die();
}

void PlayerController::Die() {
    // The state changes first, so a second hit arriving in the same frame fails the ACTION check
    // and cannot take another life.
    playerState = PlayerState::DIE;
    vulnerable = false;
    lives -= 1;
    PlayerUI::UpdateTankLiveUI();
    if (LaserController* mega = megaLaserController.get()) mega->Deactivate();
    if (MegaLaserManagerController* manager = megaLaserManager.get()) manager->PlayerDie();
    PlaySound(tankExplodeSound);
    Run(dieFXExecutor);
    CancelSchedule();
    Hide();
    // The level is told last, when the tank is hidden and the timer slot is empty. If it answers
    // at once with TryNewLive_FromLevelController, the new timer is not lost to the CancelSchedule
    // above.
    if (LevelController* level = LevelController::Current()) level->PlayerDie_FromPlayerController();
}

void PlayerController::TryNewLive_FromLevelController() {
    LevelController* level = LevelController::Current();
    bool cleared = level && level->state == LevelController::State::WAVE_CLEARED;
    Schedule(cleared ? 0.f : newLiveTime, &PlayerController::DecideNewLife);
}

void PlayerController::DecideNewLife() {
    LevelController* level = LevelController::Current();
    if (!InPlay() || !level) return;
    // Die has already taken the life. Starting with 3, the first two deaths leave 2 and 1 and
    // continue, while the third leaves 0 and ends here.
    if (lives <= 0) {
        playerState = PlayerState::NO_LIVE_LEFT;
        level->PlayerHasNoLive_FromPlayerController();
        return;
    }
    level->PlayerHasLive_FromPlayerController();
    PlayerUI::ShowReady();
    // Both counts are set, not added: a player who died holding 3 bombs comes back with 1.
    SetBomb(1);
    PlayerStat::SetShield(1);
    // playerState is still DIE, which Prepare accepts. With the default times, control returns 1 +
    // 2 seconds after this point and hits count 1.5 seconds later.
    Schedule(kNewLifePrepareDelay, &PlayerController::Prepare);
}

void PlayerController::OnClickBomb() {
    Progress* progress = GameStatsController::TempProgress();
    if (!progress || progress->bomb <= 0 || !reactivateBomb) return;
    bool tutorial = InTutorial();
    // The tutorial may use a bomb in any state, while normal play requires ACTION.
    if (playerState != PlayerState::ACTION && !tutorial) return;
    SetBomb(progress->bomb - 1);
    ++bombsUsed;
    PlayerEffect::Bomb();
    if (tutorial) {
        if (GameController* gc = GameController::Current())
            if (TutorialController* t = gc->tutorialController.get()) t->PlayerUsedBomb();
    } else if (LevelController* level = LevelController::Current()) {
        level->PlayerUseBomb_FromPlayerController();
    }
    // Clicks during the cooldown are refused before a bomb is spent. Action and OnPlayerInGame
    // also lift this lock without waiting for the timer.
    reactivateBomb = false;
    Countdowns::Function(
        this, [this] { reactivateBomb = true; }, kBombCooldown);
}

void PlayerController::SetBomb(int count) {
    // The count is stored unchecked, so callers keep it in range: OnClickBomb subtracts only from
    // a count above 0, and ItemBombAffect stops at kMaxBombs.
    if (Progress* progress = GameStatsController::TempProgress()) progress->bomb = count;
    PlayerUI::UpdateBombUI();
}

void PlayerController::OnPlayerOutGame() {
    // Leaving ACTION at once stops further hits, though the tank stays visible for another half
    // second.
    playerState = PlayerState::OUTGAME;
    CancelSchedule();
    // Sharing the life-cycle slot lets the next game cancel this. It does not go through RunStep,
    // so a pause does not hold it back.
    stepTimer_ = Countdowns::Function(
        this, [this] { Hide(); }, kHideDelay);
}

void PlayerController::OnPlayerFinishLevel() {
    // Only control is taken away: the tank stays visible, and its state and collider are left
    // alone.
    SwitchOnOff(currentMovementController, false);
    SwitchOnOff(currentGunRotationController, false);
    PlayerActivator::DeactivateShoot();
}

void PlayerController::ActivateMovement_FromTutorial() {
    SwitchOnOff(currentMovementController, true);
}

void PlayerController::ActivateShoot_FromTutorial() {
    SwitchOnOff(currentGunRotationController, true);
    PlayerActivator::ActivateShoot();
}

void PlayerController::DeactivateShoot_FromTutorial() {
    PlayerActivator::DeactivateShoot();
}

void PlayerController::ApplyStats() {
    // Changing the stored numbers has no effect on the components until this runs. A link that is
    // not set is skipped.
    if (Speed* speed = tankSpeed.get()) speed->speed = moveSpeed;
    if (SpawnerController* s = gunSpawner.get()) s->spawningRate = gunSpawningRate;
    if (InstantiateTypeMultirays* fan = gunPattern.get()) fan->rays = gunRays;
    if (SpawnerController* s = missileSpawner.get()) s->spawningRate = missileSpawningRate;
    if (SpawnerController* s = extraMissileSpawner.get()) s->spawningRate = extraMissileSpawningRate;
    if (InstantiateTypeParallelrays* side = extraMissilePattern.get()) side->rays = extraMissileRays;
}

bool PlayerController::ValidateSettings() {
    bool ok = true;
    // Written as a negated test so that NaN is caught too, since every comparison with NaN is
    // false.
    if (!(deltaSideDistance > 0)) {
        Log::Line("PlayerController: deltaSideDistance " + std::to_string(deltaSideDistance) +
                  " must be above 0, 1.2 used");
        deltaSideDistance = 1.2f;
        ok = false;
    }
    if (maxSideDistance < 0) {
        Log::Line("PlayerController: maxSideDistance " + std::to_string(maxSideDistance) +
                  " is below 0, 0 used");
        maxSideDistance = 0;
        ok = false;
    }
    if (baseLives < 1) {
        Log::Line("PlayerController: baseLives " + std::to_string(baseLives) + " is below 1, 3 used");
        baseLives = 3;
        ok = false;
    }
    return ok;
}

void PlayerDieExecutor::Execute() {
    // The usual conditions for an outright kill still apply, so running this executor outside
    // ACTION does nothing.
    if (PlayerController* p = PlayerController::instance) p->PlayerDie_FromBigBullet_Dozer();
}
