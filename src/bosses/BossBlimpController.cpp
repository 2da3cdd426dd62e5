/*
 * Runs the blimp's attacks as a state machine. Entering a state switches a weapon on or off and
 * restarts one shared timer, and when that timer ends it asks the current state to move to the
 * next. The states hold no data beyond their label and reach the boss through the static bossBlimp
 * pointer, which must be set before a state is applied. Gun switching goes to the current state
 * too: the idle state answers to on, the six others to off. With the default times a round lasts 4
 * + 1 + 4 + 1 + 4 + 1.5 = 15.5 seconds.
 */
#include "bosses/BossBlimpController.h"

#include "bosses/BossBlimpParts.h"
#include "level/SpawnerController.h"
#include "platform/Log.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"

using State = BossBlimpController::StateAction::State;
using StateAction = BossBlimpController::StateAction;

const char* StateAction::StateName(State s) {
    // There is no default case, so a compiler can warn when a new state lacks a name; a value
    // outside the enum falls through to the question mark.
    switch (s) {
        case State::_0_NOTHING:
            return "_0_NOTHING";
        case State::_1_SHOOTING:
            return "_1_SHOOTING";
        case State::_2_WAITING_LASER:
            return "_2_WAITING_LASER";
        case State::_3_LASERING:
            return "_3_LASERING";
        case State::_4_WAITING_METEOR:
            return "_4_WAITING_METEOR";
        case State::_5_METEORING:
            return "_5_METEORING";
        case State::_6_WAITING_END:
            return "_6_WAITING_END";
    }
    return "?";
}

void StateAction::LogName() const {
    Log::Line(StateName(state));
}

// The state being left gets no call, so the state being entered must switch off whatever the
// previous one left running. If the blimp or the new state is null, the current state stays.
void StateAction::ApplyNewState(StateAction* _stateAction) {
    BossBlimpController* blimp = BossBlimpController::bossBlimp;
    if (!blimp || !_stateAction) return;
    // Set before ApplyingState, so anything that runs during entry already sees the new state.
    blimp->currentState = _stateAction;
    _stateAction->ApplyingState();
}

namespace {

BossBlimpController* Blimp() {
    return BossBlimpController::bossBlimp;
}

void GunOff(BossBlimpController* b) {
    if (SpawnerController* s = b->spawner.get()) s->Deactivate();
}
void LaserOff(BossBlimpController* b) {
    if (BossBlimpLaser* l = b->laser.get()) l->Deactivate();
}
void MeteorsOff(BossBlimpController* b) {
    if (SpawnerController* s = b->meteorSpawner.get()) s->Deactivate();
}

// Every state but NOTHING drops to NOTHING when the guns are switched off.
class ActiveState : public StateAction {
public:
    using StateAction::StateAction;
    void DeactivateSpawnBullet() override {
        if (BossBlimpController* b = Blimp()) ApplyNewState(b->state_0_NOTHING.get());
    }
};

// The parked state. It can be entered from any point of the cycle, so it silences all three
// weapons without asking which was on, and it pauses the timer so that no pending step can restart
// the attacks.
class StateAction_0_NOTHING : public StateAction {
public:
    StateAction_0_NOTHING() : StateAction(State::_0_NOTHING) {}
    void ApplyingState() override {
        BossBlimpController* b = Blimp();
        GunOff(b);
        LaserOff(b);
        MeteorsOff(b);
        b->PauseStateTimer();
    }
    // Only this state reacts to switching on. The others keep the base version, which just logs,
    // so a repeated call does not throw a running cycle back to its start.
    void ActivateSpawnBullet() override { ApplyNewState(Blimp()->state_1_SHOOTING.get()); }
};

// The gun is left firing when the time runs out; the next state turns it off as it enters.
class StateAction_1_SHOOTING : public ActiveState {
public:
    StateAction_1_SHOOTING() : ActiveState(State::_1_SHOOTING) {}
    void ApplyingState() override {
        BossBlimpController* b = Blimp();
        if (SpawnerController* s = b->spawner.get()) s->ActivateRestart();
        b->RestartStateTimer(b->_1_shootTime);
    }
    void NextState() override { ApplyNewState(Blimp()->state_2_WAITING_LASER.get()); }
};

class StateAction_2_WAITING_LASER : public ActiveState {
public:
    StateAction_2_WAITING_LASER() : ActiveState(State::_2_WAITING_LASER) {}
    void ApplyingState() override {
        BossBlimpController* b = Blimp();
        GunOff(b);
        b->RestartStateTimer(b->_2_waitLaserTime);
    }
    void NextState() override { ApplyNewState(Blimp()->state_3_LASERING.get()); }
};

class StateAction_3_LASERING : public ActiveState {
public:
    StateAction_3_LASERING() : ActiveState(State::_3_LASERING) {}
    void ApplyingState() override {
        BossBlimpController* b = Blimp();
        if (BossBlimpLaser* l = b->laser.get()) l->Activate();
        // This time includes the laser's own warning: with 4 seconds here and a warning of 0.7,
        // the beam burns for about 3.3.
        b->RestartStateTimer(b->_3_laserTime);
    }
    void NextState() override { ApplyNewState(Blimp()->state_4_WAITING_METEOR.get()); }
};

class StateAction_4_WAITING_METEOR : public ActiveState {
public:
    StateAction_4_WAITING_METEOR() : ActiveState(State::_4_WAITING_METEOR) {}
    void ApplyingState() override {
        BossBlimpController* b = Blimp();
        // This also cancels a warning still in progress, so a laser time shorter than the warning
        // would end the attack without a beam.
        LaserOff(b);
        b->RestartStateTimer(b->_4_waitMeteorTime);
    }
    void NextState() override { ApplyNewState(Blimp()->state_5_METEORING.get()); }
};

class StateAction_5_METEORING : public ActiveState {
public:
    StateAction_5_METEORING() : ActiveState(State::_5_METEORING) {}
    void ApplyingState() override {
        BossBlimpController* b = Blimp();
        // The meteor spawner runs until the next state stops it, or until the guns are switched
        // off.
        if (SpawnerController* s = b->meteorSpawner.get()) s->ActivateRestart();
        b->RestartStateTimer(b->_5_meteorTime);
    }
    void NextState() override { ApplyNewState(Blimp()->state_6_WAITING_END.get()); }
};

class StateAction_6_WAITING_END : public ActiveState {
public:
    StateAction_6_WAITING_END() : ActiveState(State::_6_WAITING_END) {}
    void ApplyingState() override {
        BossBlimpController* b = Blimp();
        MeteorsOff(b);
        b->RestartStateTimer(b->_6_waitEndTime);
    }
    // Closes the loop at the bullets, not at NOTHING, which would wait for the guns to be switched
    // on again.
    void NextState() override { ApplyNewState(Blimp()->state_1_SHOOTING.get()); }
};

}  // namespace

void BossBlimpController::Awake() {
    bossBlimp = this;
}

void BossBlimpController::OnDestroy() {
    // The pointer is cleared only if it still names this blimp, so destroying an old one does not
    // unregister a newer one.
    if (bossBlimp == this) bossBlimp = nullptr;
}

void BossBlimpController::Start() {
    EnsureStates();
}

// Builds the states and their timer once; the first state's pointer marks the work as done, so
// later calls return at once.
void BossBlimpController::EnsureStates() {
    if (state_0_NOTHING) return;
    // ApplyNewState does nothing without this pointer. If it were still null, currentState would
    // stay null and the gun calls below would dereference it.
    bossBlimp = this;
    state_0_NOTHING = std::make_unique<StateAction_0_NOTHING>();
    state_1_SHOOTING = std::make_unique<StateAction_1_SHOOTING>();
    state_2_WAITING_LASER = std::make_unique<StateAction_2_WAITING_LASER>();
    state_3_LASERING = std::make_unique<StateAction_3_LASERING>();
    state_4_WAITING_METEOR = std::make_unique<StateAction_4_WAITING_METEOR>();
    state_5_METEORING = std::make_unique<StateAction_5_METEORING>();
    state_6_WAITING_END = std::make_unique<StateAction_6_WAITING_END>();
    // One timer serves every state, because it looks up currentState when it fires, not when it is
    // made. It is parked straight away, and each active state passes its own duration, so the 0.5
    // plays no part in the cycle.
    nextStateCountdown = Countdowns::Function(
                             this,
                             [self = Ref<BossBlimpController>(this)] {
                                 if (self && self->currentState) self->currentState->NextState();
                             },
                             0.5f)
                             ->SetDestroyOnComplete(false);
    nextStateCountdown->Deactivate();
    // Comes last, since entering the idle state relies on the pointer and the timer set up above.
    // A new blimp therefore holds its fire until its guns are switched on.
    StateAction::ApplyNewState(state_0_NOTHING.get());
}

void BossBlimpController::RestartStateTimer(float time) {
    if (Countdown* c = nextStateCountdown.get()) c->RestartCountdown(time)->Activate();
}

void BossBlimpController::PauseStateTimer() {
    if (Countdown* c = nextStateCountdown.get()) c->Deactivate();
}

// The base version is not called here or in the counterpart below: the weapons are switched by the
// states alone.
void BossBlimpController::ActivateSpawnBullet() {
    EnsureStates();
    currentState->ActivateSpawnBullet();
}

void BossBlimpController::DeactivateSpawnBullet() {
    EnsureStates();
    currentState->DeactivateSpawnBullet();
}

void BossBlimpController::BossDie_Extra() {
    // The death pose: the nose drops and the envelope sinks while it burns.
    Countdowns::Rotate180(transform, -14, kExplodeCompleteTime);
}
