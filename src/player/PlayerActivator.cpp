/*
 * Switches the tank's weapons, decides whether it may shoot and changes control schemes, keeping
 * no state of its own: it works on PlayerController::instance and the stored configuration. A
 * scheme id is mapped to a movement driver and a gun driver, and the on-screen sticks are found
 * through the conditions those drivers carry. The option handlers both go through SelectScheme,
 * which hides the old controls and stops the old drivers before it makes the new ones current and
 * restarts them. The shooting tests then read whichever gun driver is current.
 */
#include "player/PlayerActivator.h"

#include <string>

#include "components/ConditionSystem.h"
#include "components/TransformController.h"
#include "core/GameController.h"
#include "core/ScreenFlow.h"
#include "data/GameStatsController.h"
#include "level/SpawnerController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Joystick.h"
#include "player/CustomInputGetters.h"
#include "player/ExplodeSkillController.h"
#include "player/LaserController.h"
#include "player/PlayerController.h"
#include "player/SwitchOnOff.h"

void PlayerActivator::ActivateShoot() {
    PlayerController* p = PlayerController::instance;
    if (!p) return;
    p->gunActive = true;
    SwitchOnOff(p->gunSpawner, true);
    GameController* gc = GameController::Current();
    GameStatsController* stats = GameStatsController::Instance();
    // The gun is already on at this point, so the tutorial, or a game without statistics, plays
    // with the gun alone.
    if ((gc && gc->IsTutorial()) || !stats) return;
    // The entries are read by fixed index up to 5, so the list must hold at least six. A skill at
    // 0 is left as it is, not switched off; that is DeactivateShoot's work.
    const std::vector<int>& skills = stats->tempProgress.skills;
    if (skills[1] > 0) {
        p->missileActive = true;
        SwitchOnOff(p->missileSpawner, true);
    }
    if (skills[2] > 0) {
        p->laserActive = true;
        if (LaserController* laser = p->laserController.get()) laser->Activate();
    }
    if (skills[3] > 0) {
        p->extraMissileActive = true;
        SwitchOnOff(p->extraMissileSpawner, true);
    }
    if (skills[4] > 0) {
        p->lightningActive = true;
        SwitchOnOff(p->lightningSpawner, true);
    }
    if (skills[5] > 0) {
        p->explodeActive = true;
        if (ExplodeSkillController* explode = p->explodeSkillController.get()) explode->Activate();
    }
}

// Goes through the weapons whether or not their skills are owned, so nothing stays on if the
// skills changed since activation. The mega laser is not among them: MegaLaserManagerController
// ends that beam.
void PlayerActivator::DeactivateShoot() {
    PlayerController* p = PlayerController::instance;
    if (!p) return;
    p->gunActive = p->missileActive = p->laserActive = false;
    p->extraMissileActive = p->lightningActive = p->explodeActive = false;
    if (ExplodeSkillController* explode = p->explodeSkillController.get()) explode->Deactivate();
    SwitchOnOff(p->gunSpawner, false);
    SwitchOnOff(p->missileSpawner, false);
    SwitchOnOff(p->extraMissileSpawner, false);
    SwitchOnOff(p->lightningSpawner, false);
    if (LaserController* laser = p->laserController.get()) laser->isActivating = false;
}

namespace {
bool Aiming(PlayerController* p) {
    TransformController* gun = p->currentGunRotationController.get();
    if (!gun) return false;
    BaseConditionSystem* c = gun->extraCondition.get();
    // A driver without a condition counts as aiming all the time, while a missing driver never
    // does.
    return !c || c->Result();
}
}  // namespace

bool PlayerActivator::CanShoot() {
    PlayerController* p = PlayerController::instance;
    GameController* gc = GameController::Current();
    if (!p || !gc || !Aiming(p)) return false;
    if (!gc->IsInGame() && !gc->IsTutorial()) return false;
    LaserController* mega = p->megaLaserController.get();
    // The mega beam's flag, cleared by MegaLaserManagerController::End, keeps ordinary weapons
    // silent. A tank without a mega laser is not held back.
    return !mega || !mega->isActivating;
}

// Does not look at the mega laser's own flag as CanShoot does, or the beam would forbid itself as
// soon as it was on. The tutorial does not count as play here.
bool PlayerActivator::CanShootMegaLaser() {
    PlayerController* p = PlayerController::instance;
    GameController* gc = GameController::Current();
    return p && gc && Aiming(p) && gc->IsInGame();
}

// An unknown id answers none; falling back to scheme 1 happens only in SelectScheme.
TransformController* PlayerActivator::MovementDriver(int id) {
    PlayerController* p = PlayerController::instance;
    if (!p) return nullptr;
    switch (id) {
        case 1:
            return p->joystickMovementController.get();
        case 2:
            return p->touchMovementController.get();
        case 3:
            return p->joystick3MovementController.get();
        case 4:
            return p->desktopMovementController.get();
        default:
            return nullptr;
    }
}

TransformController* PlayerActivator::GunDriver(int id) {
    PlayerController* p = PlayerController::instance;
    if (!p) return nullptr;
    switch (id) {
        case 1:
            return p->gunJoystickRotationController.get();
        case 2:
            return p->gunTouchRotationController.get();
        case 3:
            return p->gunJoystick3RotationController.get();
        case 4:
            return p->gunPointerRotationController.get();
        default:
            return nullptr;
    }
}

namespace {
// The first stick a condition reads, looking into the alternatives of an either-condition.
Joystick* StickRead(BaseConditionSystem* c) {
    // A dynamic_cast of a null pointer yields null, so an empty condition falls through to the
    // final return. A matching stick condition answers at once, even when its joystick is unset.
    if (auto* moving = dynamic_cast<CustomJoystickMovingConditionSystem*>(c)) return moving->joystick.get();
    if (auto* held = dynamic_cast<JoystickConditionSystem*>(c)) return held->joystick.get();
    if (auto* any = dynamic_cast<AnyConditionSystem*>(c))
        for (const Ref<BaseConditionSystem>& part : any->conditions)
            if (Joystick* j = StickRead(part.get())) return j;
    // The latch wraps another aiming condition, so the search goes on inside it.
    if (auto* latch = dynamic_cast<AutoFireConditionSystem*>(c)) return StickRead(latch->aim.get());
    return nullptr;
}
}  // namespace

Joystick* PlayerActivator::JoystickOf(TransformController* driver) {
    return driver ? StickRead(driver->extraCondition.get()) : nullptr;
}

void PlayerActivator::ControlObjects(int id, GameObject* out[2]) {
    // Both places are cleared first, so callers can test them after an early return too. Scheme 2
    // leaves both empty, and scheme 3 fills only the first.
    out[0] = out[1] = nullptr;
    PlayerController* p = PlayerController::instance;
    if (!p) return;
    auto objectOf = [](Joystick* j) { return j ? j->gameObject : nullptr; };
    switch (id) {
        case 1:
            out[0] = objectOf(JoystickOf(MovementDriver(1)));
            out[1] = objectOf(JoystickOf(GunDriver(1)));
            break;
        case 3:
            out[0] = objectOf(JoystickOf(MovementDriver(3)));
            break;
        case 4:
            out[0] = objectOf(JoystickOf(MovementDriver(4)));
            out[1] = p->pointerAimArea.get();
            break;
        default:
            break;
    }
}

void PlayerActivator::SetActiveControlObject(int id, bool activate) {
    PlayerController* p = PlayerController::instance;
    if (!p || id < 1 || id > kSchemeCount) return;
    GameObject* objects[2];
    ControlObjects(id, objects);
    for (GameObject* g : objects)
        if (g) g->SetActive(activate);
    // Hiding a scheme leaves the current drivers alone. Selecting one only points the tank at its
    // drivers; starting them is up to the caller, as SelectScheme does.
    if (activate) {
        p->currentMovementController = MovementDriver(id);
        p->currentGunRotationController = GunDriver(id);
    }
}

void PlayerActivator::ResetJoysticks() {
    // Scheme 4 needs no entry, because its movement stick is the one scheme 1 uses.
    for (Joystick* j :
         {JoystickOf(MovementDriver(1)), JoystickOf(GunDriver(1)), JoystickOf(MovementDriver(3))})
        if (j) j->Reset();
}

void PlayerActivator::OnClickChangeTouch(int id) {
    // Continues with the id really selected, so an unknown id such as 9 is stored as 1.
    id = SelectScheme(id);
    // Saved only when it changes, so choosing the stored scheme again writes nothing.
    GameStatsController* stats = GameStatsController::Instance();
    // The flag is tested as well as the id: if the game picked scheme 1 by itself and touchId is
    // already 1, choosing 1 must still be saved as the player's own choice.
    if (stats && (stats->config.touchId != id || !stats->config.touchChosen)) {
        stats->config.touchId = id;
        stats->config.touchChosen = true;
        stats->SaveGameConfig();
    }
}

void PlayerActivator::OnClickAutoScheme() {
    GameStatsController* stats = GameStatsController::Instance();
    if (stats && stats->config.touchChosen) {
        // Must be cleared before SchemeInUse is asked below, which would otherwise answer with the
        // stored choice again.
        stats->config.touchChosen = false;
        stats->SaveGameConfig();
    }
    // The current id is passed along, so a device that decides nothing leaves the scheme as it is.
    // Without a tank only the configuration changes.
    if (PlayerController* p = PlayerController::instance) SelectScheme(SchemeInUse(p->currentControlId));
}

int PlayerActivator::SchemeForDevice(InputDevice device, int otherwise) {
    switch (device) {
        case InputDevice::Keyboard:
        case InputDevice::Mouse:
            return kDesktopScheme;
        case InputDevice::Gamepad:
            return 1;
        case InputDevice::Touch:
            // Every scheme plays by touch (this one aims at the finger); switching on a finger's first
            // press would cancel that very press, so a finger keeps the scheme, and starts with two sticks.
            return otherwise == kDesktopScheme ? kDesktopScheme : 1;
        default:
            return otherwise;
    }
}

// The stored id is returned without a range check; SelectScheme replaces one outside 1 to 4.
int PlayerActivator::SchemeInUse(int otherwise) {
    GameStatsController* stats = GameStatsController::Instance();
    if (stats && stats->config.touchChosen) return stats->config.touchId;
    return SchemeForDevice(Input::lastDevice(), otherwise);
}

// Works without a tank too, in which case it only corrects the id and tells the screens. Selecting
// the scheme already in use hides nothing, but still stops and restarts its active drivers.
int PlayerActivator::SelectScheme(int id) {
    if (id < 1 || id > kSchemeCount) {
        Log::Line("Unknown control scheme " + std::to_string(id) + ", scheme 1 used");
        id = 1;
    }
    PlayerController* p = PlayerController::instance;
    bool movementWasActive = false, gunWasActive = false;
    // An id of 0 means no scheme has been selected yet, so there is nothing to hide or stop, and
    // the caller has to activate the first drivers itself.
    if (p && p->currentControlId != 0) {
        // The old scheme's objects go, but for those the new one shares (the movement stick of schemes 1
        // and 4): hiding that would cancel the press that made the switch.
        GameObject *before[2], *after[2];
        ControlObjects(p->currentControlId, before);
        ControlObjects(id, after);
        // Going from 1 to 4, the movement stick is in both lists and stays, while the gun stick is
        // hidden. From 4 to 3, the pointer area is hidden.
        for (GameObject* g : before)
            if (g && g != after[0] && g != after[1]) g->SetActive(false);
        if (TransformController* m = p->currentMovementController.get()) {
            // Noted before Deactivate and before SetActiveControlObject replaces the current
            // drivers, since afterwards the old state could no longer be read.
            movementWasActive = m->isActivating;
            if (movementWasActive) m->Deactivate();
        }
        if (TransformController* g = p->currentGunRotationController.get()) {
            gunWasActive = g->isActivating;
            if (gunWasActive) g->Deactivate();
        }
    }
    if (p) p->currentControlId = id;
    if (ScreenFlow* screens = ScreenFlow::current) screens->ShowControlScheme();
    SetActiveControlObject(id, true);
    if (p) {
        // The current drivers are now the new scheme's. Only what was running before is started,
        // so a tank whose controls were held stays held across the switch.
        if (TransformController* m = p->currentMovementController.get(); m && movementWasActive)
            m->Activate();
        if (TransformController* g = p->currentGunRotationController.get(); g && gunWasActive) g->Activate();
    }
    return id;
}
