#pragma once

#include "core/MyBehaviour.h"
#include "platform/Object.h"

class ExplodeSkillController;
class GameObject;

// The player's tank. Registers itself as the one instance at creation and keeps its state and weapon
// switches; its movement and weapons are not built yet.
class PlayerController : public MyBehaviour {
public:
    enum class PlayerState { INGAME_STARTING, PREPARING, READY, ACTION, DIE, NO_LIVE_LEFT, OUTGAME };

    static inline PlayerController* instance = nullptr;
    PlayerState playerState = PlayerState::OUTGAME;
    // Remaining lives (the result screens' survival bonus reads them).
    int lives = 0;
    int bombsUsed = 0;
    Ref<ExplodeSkillController> explodeSkillController;

    // Current damage of each weapon, and how many enemies one lightning bolt jumps to; written by the
    // statistics controller from the upgrade tables.
    float bulletDamage = 0;
    float missileDamage = 0;
    float extraMissileDamage = 0;
    float laserDamage = 0;
    float lightningDamage = 0;
    float explodeDamage = 0;
    float megaLaserDamage = 0;
    float lightningJump = 0;

    // What the statistics write into the tank's weapon components, held here until those components
    // exist: the volley intervals (seconds) of the gun, missile and extra-missile spawners, the ray
    // counts of the gun's fan and of the extra missiles' parallel pattern, the movement speed and the
    // shield-orb count.
    float gunSpawningRate = 0;
    float missileSpawningRate = 0;
    float extraMissileSpawningRate = 0;
    int gunRays = 0;
    int extraMissileRays = 0;
    float moveSpeed = 0;
    float shieldOrbCount = 0;
    // Which weapons are switched on (PlayerActivator), and whether the shield orbs are dealt.
    bool gunActive = false;
    bool missileActive = false;
    bool laserActive = false;
    bool extraMissileActive = false;
    bool lightningActive = false;
    bool explodeActive = false;
    bool shieldOrbsShown = false;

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

    void ManualStart() {}
    void OnPlayerInGame() { playerState = PlayerState::INGAME_STARTING; }
    void OnPlayerOutGame() { playerState = PlayerState::OUTGAME; }
    void OnPlayerFinishLevel() {}
    void OnClickBomb() { ++bombsUsed; }
    // The level asks for the tank's next life after a death (it answers through PlayerHasLive /
    // PlayerHasNoLive_FromPlayerController).
    virtual void TryNewLive_FromLevelController() {}
    // An ordinary enemy hit (a shield point or a life), and a hit that kills outright.
    virtual void EnemyBulletHit_FromEnemyBullet() {}
    virtual void PlayerDie_FromBigBullet_Dozer() {}

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
