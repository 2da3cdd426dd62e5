#pragma once

#include <memory>

#include "bosses/BossController.h"
#include "platform/Object.h"

class BossBlimpLaser;
class Countdown;
class SpawnerController;

// The blimp glides along a loop near the top of the screen and cycles through three attacks with pauses
// between them: a spray of bullets from its gondola gun, a laser beam swept along its path, and a rain
// of meteors from above the screen. Its guns are switched through the cycle's states, so switching the
// boss's guns off (the tank's death, a bomb, its own death) parks the cycle, and switching them on starts
// it again with the bullets.
class BossBlimpController : public BossController {
public:
    // One state of the attack cycle. The base only logs its name for each call.
    class StateAction {
    public:
        enum class State {
            _0_NOTHING = 0,
            _1_SHOOTING = 1,
            _2_WAITING_LASER = 2,
            _3_LASERING = 3,
            _4_WAITING_METEOR = 4,
            _5_METEORING = 5,
            _6_WAITING_END = 6,
        };
        static const char* StateName(State s);

        explicit StateAction(State s) : state(s) {}
        virtual ~StateAction() = default;

        State state;

        virtual void ApplyingState() { LogName(); }
        virtual void DeactivateSpawnBullet() { LogName(); }
        virtual void ActivateSpawnBullet() { LogName(); }
        virtual void NextState() { LogName(); }
        // Makes `_stateAction` the blimp's current state and enters it.
        static void ApplyNewState(StateAction* _stateAction);

    protected:
        void LogName() const;
    };

    // The blimp in play (one at a time); the state objects act on it.
    static inline BossBlimpController* bossBlimp = nullptr;

    Ref<BossBlimpLaser> laser;
    Ref<SpawnerController> meteorSpawner;
    float _1_shootTime = 4;
    float _2_waitLaserTime = 1;
    float _3_laserTime = 4;
    float _4_waitMeteorTime = 1;
    float _5_meteorTime = 4;
    float _6_waitEndTime = 1.5f;
    StateAction* currentState = nullptr;
    std::unique_ptr<StateAction> state_0_NOTHING, state_1_SHOOTING, state_2_WAITING_LASER, state_3_LASERING,
        state_4_WAITING_METEOR, state_5_METEORING, state_6_WAITING_END;
    Ref<Countdown> nextStateCountdown;

    void DeactivateSpawnBullet() override;
    void ActivateSpawnBullet() override;
    void BossDie_Extra() override;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    // The state machine is built on the first frame; a call before that builds it at once, so the base's
    // start (which switches the guns off) always finds a state.
    void EnsureStates();
    // Restarts the state timer with `time` seconds; pauses it.
    void RestartStateTimer(float time);
    void PauseStateTimer();
};
