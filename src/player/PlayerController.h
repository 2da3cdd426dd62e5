#pragma once

#include <string>

#include "components/BaseExecutor.h"
#include "core/BaseGameController.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

class Collider2D;
class Countdown;
class ExplodeSkillController;
class ForceFieldController;
class GameObject;
class InstantiateTypeMultirays;
class InstantiateTypeParallelrays;
class LaserController;
class MegaLaserManagerController;
class Rigidbody2D;
class SkillShieldOrbController;
class Sound;
class SpawnerController;
class Speed;
class SpriteRenderer;
class TankTrackController;
class TransformController;

// The player's tank: its life cycle within a level (hidden, driving in from the left, ready, in
// action, dead, out of lives), its lives, the weapons' current damages and the links to every weapon
// and input driver. The one instance registers itself at creation. Shield and bomb counts live in the
// working progress record. Every step of the life cycle is a one-shot timer on the tank whose
// precondition is checked again when it fires.
class PlayerController : public MyBehaviour {
public:
    enum class PlayerState { INGAME_STARTING = 0, PREPARING, READY, ACTION, DIE, NO_LIVE_LEFT, OUTGAME };
    static const char* PlayerStateName(PlayerState s);

    static inline PlayerController* instance = nullptr;

    // ---- Configuration (set by the tank's template) ----
    int baseLives = 3;
    int maxShield = 3;
    Ref<Sound> tankExplodeSound;
    float readySpeed = 2.5f;         // drive-in speed, units per second
    float preparingTime = 4;         // start of play to drive-in, seconds
    float readyTime = 2;             // drive-in in play
    float readyTimeInTutorial = 3;   // drive-in in the tutorial
    float actionTime = 1.5f;         // ready to action
    float newLiveTime = 2;           // delay before a new life unless the wave is already cleared
    float maxSideDistance = 0.9f;    // nearest approach to a screen edge
    float deltaSideDistance = 1.2f;  // width of the slow-down band before it
    Ref<Rigidbody2D> rigidbody;
    Ref<Collider2D> collider;
    Ref<Speed> tankSpeed;
    Ref<SpawnerController> gunSpawner, missileSpawner, extraMissileSpawner, lightningSpawner;
    // The gun's fan and the extra missiles' side-by-side pattern, whose ray counts the statistics set.
    Ref<InstantiateTypeMultirays> gunPattern;
    Ref<InstantiateTypeParallelrays> extraMissilePattern;
    Ref<LaserController> laserController, megaLaserController;
    Ref<MegaLaserManagerController> megaLaserManager;
    Ref<ExplodeSkillController> explodeSkillController;
    Ref<SkillShieldOrbController> skillShieldOrbController;
    Ref<ForceFieldController> shieldController;
    Ref<SpriteRenderer> tankSpriteRenderer, gunSpriteRenderer;
    // Extra pictures hidden with the tank (tracks, decorations' parent).
    Ref<GameObject> bodyObject;
    Ref<BaseExecutor> shieldExplodeExecutor, shieldRedExecutor, shieldYellowExecutor, shieldGreenExecutor;
    Ref<BaseExecutor> eatItemFxExecutor, dieFXExecutor, bombFXExecutor;
    Ref<Sound> shieldRecharge, shieldBreak, bombSound;
    Ref<TankTrackController> tankTrack;
    // Movement and gun drivers of the four control schemes.
    Ref<TransformController> joystickMovementController, gunJoystickRotationController;
    Ref<TransformController> touchMovementController, gunTouchRotationController;
    Ref<TransformController> joystick3MovementController, gunJoystick3RotationController;
    Ref<TransformController> desktopMovementController, gunPointerRotationController;
    // Scheme 4's aiming area: the whole screen under the sticks and the HUD's buttons.
    Ref<GameObject> pointerAimArea;
    bool showDebug = false;

    // Parts of the tank's picture that show the owned skill levels.
    struct SkillSprites {
        Ref<GameObject> sprite1, sprite2, sprite3;
    };
    using MissileSprites = SkillSprites;
    using LaserSprites = SkillSprites;
    using LightningSprites = SkillSprites;
    using ExplodeSprites = SkillSprites;
    struct ExtraMissileSprites {
        Ref<GameObject> sprite1, sprite21, sprite22, sprite31, sprite32;
    };
    MissileSprites missileSprites;
    LaserSprites laserSprites;
    ExtraMissileSprites extraMissileSprites;
    LightningSprites lightningSprites;
    ExplodeSprites explodeSprites;

    // ---- Run time ----
    int currentControlId = 0;  // 0 before the first choice
    float baseDrag = 0;
    Ref<TransformController> currentMovementController, currentGunRotationController;
    PlayerState playerState = PlayerState::OUTGAME;
    // Remaining lives (the result screens' survival bonus reads them).
    int lives = 0;
    // Bombs fired in this run of the game.
    int bombsUsed = 0;
    bool vulnerable = false;
    bool reactivateBomb = true;

    // Current damage of each weapon, and how many enemies one lightning bolt hits; written by the
    // statistics controller from the upgrade tables.
    float bulletDamage = 0;
    float missileDamage = 0;
    float extraMissileDamage = 0;
    float laserDamage = 0;
    float lightningDamage = 0;
    float explodeDamage = 0;
    float megaLaserDamage = 0;
    float lightningJump = 0;

    // What the statistics wrote for the weapon components: the volley intervals (seconds) of the gun,
    // missile and extra-missile spawners, the ray counts of the gun's fan and of the extra missiles'
    // parallel pattern, the movement speed (units per second) and the shield-orb count. ApplyStats()
    // hands them to the components.
    float gunSpawningRate = 0;
    float missileSpawningRate = 0;
    float extraMissileSpawningRate = 0;
    int gunRays = 0;
    int extraMissileRays = 0;
    float moveSpeed = 0;
    float shieldOrbCount = 0;
    // Whether the shield orbs have been dealt (the orb skill itself comes later).
    bool shieldOrbsShown = false;
    // Which weapons are switched on (PlayerActivator).
    bool gunActive = false;
    bool missileActive = false;
    bool laserActive = false;
    bool extraMissileActive = false;
    bool lightningActive = false;
    bool explodeActive = false;

    // Called by the game controller.
    void ManualStart();
    void OnPlayerInGame();
    void OnPlayerOutGame();
    void OnPlayerFinishLevel();
    void OnClickBomb();
    // Called by the level once the tank's death has been dealt with.
    virtual void TryNewLive_FromLevelController();
    // Called by the tutorial.
    void ActivateMovement_FromTutorial();
    void ActivateShoot_FromTutorial();
    void DeactivateShoot_FromTutorial();
    // Called by attacks: an ordinary hit (shield and immunity apply) and one that kills outright.
    virtual void EnemyBulletHit_FromEnemyBullet();
    virtual void PlayerDie_FromBigBullet_Dozer();

    // Stores `count` bombs in the working progress and refreshes the display.
    void SetBomb(int count);
    // Checks the authored values: a side band (deltaSideDistance) of 0 or less would divide by zero in
    // the steering, and fewer than one life would end a game before it starts; each fault is logged and
    // replaced by the default. Answers whether everything was valid.
    bool ValidateSettings();
    // Hands the numbers the statistics wrote to the weapon and movement components.
    void ApplyStats();
    // Puts the tank out of play: collider off, pictures hidden, parked left of the screen, drivers and
    // weapons off.
    void Hide();

    // Seconds of immunity after a shield hit, and of bomb cooldown.
    static constexpr float kShieldImmuneTime = 1;
    static constexpr float kBombCooldown = 3;
    static constexpr float kNewLifePrepareDelay = 1;
    static constexpr float kHideDelay = 0.5f;
    static constexpr float kParkOffset = 3;  // units left of the screen while hidden

    void Awake() override {
        instance = this;
        BaseGameController::tankTransform = transform;
    }
    // Runs a step held by a pause once the game has resumed.
    void Update() override;
    void OnDestroy() override {
        if (instance != this) return;
        instance = nullptr;
        BaseGameController::tankTransform = nullptr;
    }

private:
    void Prepare();
    void Ready();
    void Action();
    void Die();
    void DecideNewLife();
    void Show(bool shown);
    void Park();
    // Runs `step` after `seconds` as the tank's one pending life-cycle step (replacing any other).
    void Schedule(float seconds, void (PlayerController::*step)());
    void CancelSchedule();
    // Runs a scheduled step, or holds it while the game is paused: a pause can come in the very frame
    // the step's timer ends (the frame's time was counted before the click), and a step that ran then
    // would find the game out of play and drop the tank.
    void RunStep(void (PlayerController::*step)());
    static bool Paused();
    void SetDrag(float drag);
    static bool InPlay();
    static bool InTutorial();
    static void PlaySound(const Ref<Sound>& sound);
    static void Run(const Ref<BaseExecutor>& executor);

    Ref<Countdown> stepTimer_;
    // The step that fell due while the game was paused; run in the first frame after the resume.
    void (PlayerController::*heldStep_)() = nullptr;
};

// An executor that kills the tank outright (crushing attacks).
class PlayerDieExecutor : public BaseExecutor {
public:
    void Execute() override;
};
