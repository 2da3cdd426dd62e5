#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bot/BotBrain.h"
#include "core/MyBehaviour.h"
#include "platform/input/KeyCode.h"
#include "toolkit/VelocityTracker.h"

class BossGunWindUp;
class Button;
class Collider2D;
class TriggerSystem;
class GameObject;

// The autoplay bot: a player, not a cheat. It looks at what is on screen (the positions of visible
// enemies, projectiles and items, the screens' buttons) and acts only through injected input: taps on
// buttons where they are drawn, the steering keys, the aim stick and the bomb key. It never calls a game
// operation itself.
class AutoPlayer : public MyBehaviour {
public:
    // A replay's flag: the bot played it. While the bot plays the control scheme does not follow the
    // device, so a replay of its run must not let it either (the replay has no bot).
    static constexpr uint8_t kReplayOfTheBot = 1;
    // Sets up what a replay with `flags` needs of the game before its first step.
    static void PrepareReplay(uint8_t flags);

    // Plays survival games instead of the campaign.
    bool survival = false;
    // What to do at game over: press Retry (true) or stop the run (false).
    bool retryAfterGameOver = false;
    // Ends the run once this many missions have ended (won or lost); 0: play on.
    int missionsToPlay = 0;
    // Seconds between two presses on the screens, so each screen's animation can finish as a player's
    // eye would wait for it.
    float pressInterval = 0.6f;
    // Seconds spent on a result pop-up before going on, long enough for its figures to count up.
    float resultReadTime = 3.5f;
    // Seconds between two decisions (where to drive, what to aim at); in between the bot holds to the
    // last one. 0 decides every frame; about a quarter second plays at a quick human's pace.
    float reactionTime = 0;
    // Human limits (BotProfile names sets of them); all 0 for exact play. Seconds a bullet or a warning
    // has been on screen before the bot reacts to it (it is not looked at before):
    float noticeDelay = 0;
    // Degrees: standard deviation of the error drawn for each aim (schemes 1 and 2).
    float aimSpread = 0;
    // Seconds at least between two turnabouts of where the bot drives: a newer plan the other way is
    // held back until then (a bomb is still pressed at once).
    float mindChangeTime = 0;
    // Seeds the bot's own draws (the aim error), which leave the game's random numbers alone, so a run
    // stays the same for a seed.
    uint64_t seed = 1;
    // Speed of the tank's gun bullets, world units per second, for leading the shots.
    float bulletSpeed = 19;
    // What the bot expects of a heavy gun winding up: the speed of its shot (world units per second)
    // and how wide the volley is by the time it reaches the ground.
    float windUpShotSpeed = 5.5f;
    float windUpShotWidth = 1.2f;
    // Height of the gun's pivot above the tank's centre: a level shot flies at this height.
    float gunHeight = 0.2f;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    int missionsEnded() const { return missionsEnded_; }
    // The button pressed last (for the log and tests).
    const std::string& lastPressed() const { return lastPressed_; }

private:
    void Play();
    void StopPlaying();
    void UseScreens();
    bool PressFirstOf(const std::vector<const char*>& names);
    void SteerTowards(float targetX, float tankX);
    void HoldKey(KeyCode key, bool down);
    void Look(float tankY);
    void SeeWindUp(const BossGunWindUp& windUp);
    void SeeWarning(GameObject* g, float tankY);
    void LookAtEnemy(GameObject* g, Vector2 p, float tankY);
    // The aim for the chosen target: over the tank for what flies, level for a ground unit; `speedX`
    // is the target's sideways speed, `ground` whether it is a ground unit.
    Vector2 ChooseAim(Vector2 tank, float& speedX, bool& ground) const;
    // The new decision `next`, unless it turns about sooner than mindChangeTime after the last turnabout.
    void TakeDecision(const BotBrain::Decision& next, float tankX);
    // `aim` turned about `tank` by a drawn error of aimSpread degrees.
    Vector2 WithAimError(Vector2 aim, Vector2 tank);
    // A standard normal draw from the bot's own generator.
    float DrawNormal();
    // Whether a bullet or a warning watched this long has been noticed.
    bool Noticed(float watched) const { return watched >= noticeDelay; }

    static constexpr float kGroundAimRange = 7;  // how near a ground unit is shot before anything else
    static constexpr float kMaxEnemyValue = 2;   // items are worth more
    static constexpr float kCloseOver = 3;       // height over the tank below which a target draws nobody
    VelocityTracker motion_;
    std::vector<Collider2D*> colliders_;
    std::vector<TriggerSystem*> triggers_;
    std::vector<BotBrain::Threat> threats_;
    std::vector<BotBrain::Target> targets_;
    bool leftHeld_ = false, rightHeld_ = false;
    float sinceDecision_ = 1e9f;
    BotBrain::Decision decision_;
    Vector2 aim_{0, 10};
    float aimSpeedX_ = 0;
    bool aimGround_ = false;
    bool aiming_ = false, touching_ = false;
    float tankSpeed_ = 2.5f;
    float lastTankX_ = 0;
    bool sawTank_ = false;
    bool hasPlan_ = false;  // decision_ holds a spot chosen while playing this life
    float sincePress_ = 0;
    float sinceBomb_ = 10;
    float sinceTurnabout_ = 1e9f;
    uint64_t drawState_ = 0;
    bool drawSeeded_ = false;
    int lastState_ = -1;
    int missionsEnded_ = 0;
    std::string lastPressed_;
};
