/*
 * Runs the tank through its states in simulated time: driving in, preparing, ready and acting,
 * then death, a new life, game over or leaving play. Most tests start play, let seconds or frames
 * pass and read the tank's state next to the counters the level keeps of what it was told. Waits
 * often end just short of and just past a deadline, so a changed duration fails on one side. The
 * last fixture shortens the steps and replays whole start-ups, pausing at a different frame each
 * time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TankTestKit.h"
#include "components/TransformController.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/ForceFieldController.h"
#include "player/PlayerActivator.h"
#include "player/PlayerStat.h"
#include "toolkit/Colors.h"

using namespace tanktest;

namespace {
class TankLife : public TankGame {};
}  // namespace

TEST_F(TankLife, DrivesInThenBecomesReadyThenActs) {
    Play();
    EXPECT_EQ(tank->playerState, State::INGAME_STARTING);
    EXPECT_FALSE(tank->collider->enabled());
    // Looking at 3.9 s and again at 4.1 s brackets the step to PREPARING, so a starting phase that
    // is off by more than a tenth of a second fails.
    Seconds(3.9f);
    EXPECT_EQ(tank->playerState, State::INGAME_STARTING);
    Seconds(0.2f);
    EXPECT_EQ(tank->playerState, State::PREPARING);
    EXPECT_TRUE(tank->collider->enabled());
    EXPECT_TRUE(tank->tankSpriteRenderer->enabled());
    EXPECT_TRUE(tank->gunActive);  // the weapons fire from the drive-in on
    float x0 = tank->transform->position().x;
    EXPECT_LT(x0, gc->playZone.left);  // it starts off screen and rolls in
    Seconds(2);
    EXPECT_EQ(tank->playerState, State::READY);
    EXPECT_GT(tank->transform->position().x, x0 + 4);
    EXPECT_TRUE(tank->currentMovementController->isActivating);
    EXPECT_EQ(level->actions, 0);
    Seconds(1.5f);
    EXPECT_EQ(tank->playerState, State::ACTION);
    EXPECT_EQ(level->actions, 1);
}

TEST_F(TankLife, ThreeLivesInNormalOneInSurvival) {
    struct Case {
        GameController::Mode mode;
        int deathsToGameOver;
    };
    // PlayToAction runs again for the second mode, and the exact counts at the end rely on the
    // level's counters starting from zero with it.
    for (Case c : {Case{GameController::Mode::NORMAL, 3}, Case{GameController::Mode::SURVIVAL, 1}}) {
        PlayToAction(c.mode);
        for (int death = 1; death <= c.deathsToGameOver; ++death) {
            ASSERT_EQ(tank->playerState, State::ACTION) << "death " << death;
            tank->PlayerDie_FromBigBullet_Dozer();
            EXPECT_EQ(tank->playerState, State::DIE);
            EXPECT_EQ(tank->lives, c.deathsToGameOver - death);
            tank->TryNewLive_FromLevelController();
            Seconds(2.1f);  // newLiveTime
            if (death < c.deathsToGameOver) {
                EXPECT_EQ(level->hasLive, death);
                // A new life enters at PREPARING and skips the 4 s before it: 1 + 7.6 - 4 = 4.6 s
                // until the tank acts again.
                Seconds(1 + 7.6f - 4);  // a second, then the drive-in and ready
            }
        }
        EXPECT_EQ(tank->playerState, State::NO_LIVE_LEFT);
        EXPECT_EQ(level->noLive, 1);
        EXPECT_EQ(level->deaths, c.deathsToGameOver);
    }
}

TEST_F(TankLife, ShieldAbsorbsAHitAndGivesASecondOfImmunityButNotAgainstAKill) {
    PlayToAction();
    stats->tempProgress.shield = 2;
    // The first hit takes the shield from 2 to 1 and starts the immunity; without that, the next
    // hit in the same instant would leave 0.
    tank->EnemyBulletHit_FromEnemyBullet();
    EXPECT_EQ(stats->tempProgress.shield, 1);
    EXPECT_FALSE(tank->vulnerable);
    tank->EnemyBulletHit_FromEnemyBullet();  // immune
    EXPECT_EQ(stats->tempProgress.shield, 1);
    EXPECT_EQ(tank->playerState, State::ACTION);
    Seconds(1.05f);
    EXPECT_TRUE(tank->vulnerable);
    tank->EnemyBulletHit_FromEnemyBullet();
    EXPECT_EQ(stats->tempProgress.shield, 0);
    Seconds(0.5f);
    tank->PlayerDie_FromBigBullet_Dozer();  // a kill-outright hit during immunity still kills
    EXPECT_EQ(tank->playerState, State::DIE);
    EXPECT_EQ(level->deaths, 1);
}

TEST_F(TankLife, WithoutShieldAnOrdinaryHitKills) {
    PlayToAction();
    stats->tempProgress.shield = 0;
    tank->EnemyBulletHit_FromEnemyBullet();
    EXPECT_EQ(tank->playerState, State::DIE);
    EXPECT_FALSE(tank->collider->enabled());
}

TEST_F(TankLife, UntouchableUntilItActs) {
    Play();
    // With a shield left, surviving could be put down to the shield; at 0 it is the state that
    // protects the tank. At 5 s the collider is already on.
    stats->tempProgress.shield = 0;
    Seconds(5);  // driving in
    tank->EnemyBulletHit_FromEnemyBullet();
    tank->PlayerDie_FromBigBullet_Dozer();
    EXPECT_EQ(tank->playerState, State::PREPARING);
}

TEST_F(TankLife, BombHasAThreeSecondCooldown) {
    PlayToAction();
    stats->tempProgress.bomb = 3;
    tank->OnClickBomb();
    // This click comes in the same frame and falls into the cooldown: the stock goes from 3 to 2,
    // not to 1.
    tank->OnClickBomb();
    EXPECT_EQ(stats->tempProgress.bomb, 2);
    EXPECT_EQ(level->bombs, 1);
    // 2.9 s is still inside the cooldown and 3.05 s is past it. The refused click in between must
    // not restart the wait, or the last one would be refused too.
    Seconds(2.9f);
    tank->OnClickBomb();
    EXPECT_EQ(stats->tempProgress.bomb, 2);
    Seconds(0.15f);
    tank->OnClickBomb();
    EXPECT_EQ(stats->tempProgress.bomb, 1);
    EXPECT_EQ(tank->bombsUsed, 2);
    EXPECT_EQ(level->bombs, 2);
}

TEST_F(TankLife, NewLifeResetsBombAndShieldToOne) {
    PlayToAction();
    stats->tempProgress.bomb = 3;
    stats->tempProgress.shield = 3;
    tank->PlayerDie_FromBigBullet_Dozer();
    tank->TryNewLive_FromLevelController();
    // Just past newLiveTime the stocks are already reset while the state is still DIE; PREPARING
    // follows about a second later.
    Seconds(2.1f);
    EXPECT_EQ(stats->tempProgress.bomb, 1);
    EXPECT_EQ(stats->tempProgress.shield, 1);
    EXPECT_EQ(tank->playerState, State::DIE);
    Seconds(1.05f);
    EXPECT_EQ(tank->playerState, State::PREPARING);
}

TEST_F(TankLife, NewLifeAtOnceWhenTheWaveIsClearedElseAfterNewLiveTime) {
    struct Case {
        LevelController::State levelState;
        float wait;
    };
    for (Case c : {Case{LevelController::State::WAVE_CLEARED, 0},
                   Case{LevelController::State::BOSS_SPAWNED_PLAYER_DIE, 2}}) {
        PlayToAction();
        tank->PlayerDie_FromBigBullet_Dozer();
        // Set before the new life is asked for, as it decides the delay: a cleared wave gives the
        // life within 0.15 s, the boss case has none at 1.9 s and one by 2.05 s.
        level->state = c.levelState;
        tank->TryNewLive_FromLevelController();
        if (c.wait > 0) {
            Seconds(c.wait - 0.1f);
            EXPECT_EQ(level->hasLive, 0);
        }
        Seconds(0.15f);
        EXPECT_EQ(level->hasLive, 1);
    }
}

TEST_F(TankLife, NewLifeDecisionAfterPlayEndedIsDropped) {
    PlayToAction();
    tank->PlayerDie_FromBigBullet_Dozer();
    tank->TryNewLive_FromLevelController();
    // The tank has lives left and 3 s outlast newLiveTime, so the decision falls due in this wait;
    // with play over, the level must hear neither answer.
    gc->state = GameController::State::GAMEOVER;
    Seconds(3);
    EXPECT_EQ(level->hasLive, 0);
    EXPECT_EQ(level->noLive, 0);
}

TEST_F(TankLife, TutorialBulletsNeverHurtBombAlwaysWorksSkillsStayOff) {
    Play(GameController::Mode::NORMAL, GameController::State::TUTORIAL);
    EXPECT_EQ(stats->tempProgress.shield, 0);
    EXPECT_EQ(stats->tempProgress.bomb, 1);
    // Every entry is raised so that the weapon flags checked below are off because of the
    // tutorial, not because the skills are at zero.
    stats->tempProgress.skills = {3, 3, 3, 3, 3, 3};
    Seconds(8.6f);  // the tutorial's drive-in takes 3 s
    EXPECT_EQ(tank->playerState, State::ACTION);
    EXPECT_EQ(level->actions, 0);  // the level is not told in the tutorial
    tank->EnemyBulletHit_FromEnemyBullet();
    EXPECT_EQ(tank->playerState, State::ACTION);
    tank->ActivateShoot_FromTutorial();
    EXPECT_TRUE(tank->gunActive);
    EXPECT_FALSE(tank->missileActive || tank->laserActive || tank->lightningActive ||
                 tank->extraMissileActive);
    tank->OnClickBomb();
    EXPECT_EQ(stats->tempProgress.bomb, 0);
}

TEST_F(TankLife, LeavingPlayHidesHalfASecondLater) {
    PlayToAction();
    tank->OnPlayerOutGame();
    EXPECT_EQ(tank->playerState, State::OUTGAME);
    EXPECT_TRUE(tank->tankSpriteRenderer->enabled());
    // The state changes at once but the sprite outlasts it: still drawn at 0.4 s, gone at 0.55 s.
    Seconds(0.4f);
    EXPECT_TRUE(tank->tankSpriteRenderer->enabled());
    Seconds(0.15f);
    EXPECT_FALSE(tank->tankSpriteRenderer->enabled());
    EXPECT_FALSE(tank->collider->enabled());
    EXPECT_LT(tank->transform->position().x, gc->playZone.left);
}

TEST_F(TankLife, AuthoredValuesThatWouldDivideByZeroAreRefused) {
    tank->deltaSideDistance = 0;
    tank->baseLives = 0;
    // False means that something had to be corrected. The call itself replaces both zeros with
    // usable values, so the second call finds nothing to refuse and answers true.
    EXPECT_FALSE(tank->ValidateSettings());
    EXPECT_GT(tank->deltaSideDistance, 0);
    EXPECT_EQ(tank->baseLives, 3);
    EXPECT_TRUE(Logged("deltaSideDistance 0.000000 must be above 0"));
    EXPECT_TRUE(tank->ValidateSettings());
}

TEST_F(TankLife, TheShieldBubbleTakesTheColourOfTheShieldCount) {
    struct Case {
        int shield;
        Color colour;
    };
    const Case cases[] = {{3, Colors::dark_green},
                          {2, Colors::dark_yellow},
                          {1, Colors::dark_light_red},
                          {0, Colors::black},
                          {5, Colors::black}};
    SpriteRenderer* bubble = tank->shieldController->meshRenderer.get();
    const float alpha = bubble->color.a;
    for (const Case& c : cases) {
        PlayerStat::SetShield(c.shield);
        EXPECT_EQ(stats->tempProgress.shield, c.shield);
        EXPECT_FLOAT_EQ(bubble->color.r, c.colour.r) << c.shield;
        EXPECT_FLOAT_EQ(bubble->color.g, c.colour.g) << c.shield;
        EXPECT_FLOAT_EQ(bubble->color.b, c.colour.b) << c.shield;
        EXPECT_FLOAT_EQ(bubble->color.a, alpha) << "the bubble keeps its own alpha";
    }
}

namespace {
// The start-up steps shortened, so that a loop can pause in every frame of a start-up.
class TankPause : public TankGame {
protected:
    enum class StartUp { FIRST, TUTORIAL, NEW_LIFE };
    static constexpr int kPausedFrames = 5;

    void SetUp() override {
        TankGame::SetUp();
        // The pause test replays a start-up of n frames n times, so its cost grows with the square
        // of these times. In play the steps add up to 0.2 + 0.3 + 0.25 = 0.75 s, or 45 frames at
        // 60 a second.
        tank->preparingTime = 0.2f;
        tank->readyTime = 0.3f;
        tank->readyTimeInTutorial = 0.35f;
        tank->actionTime = 0.25f;
        tank->newLiveTime = 0.15f;
        scene->frameBeginHooks.push_back([this] {
            if (!atInput_) return;
            auto click = std::move(atInput_);
            // A moved-from std::function holds an unspecified value, so it is cleared by hand.
            // Doing it before the call also lets a click queue another one for the next frame.
            atInput_ = nullptr;
            click();
        });
    }
    // Clicks at the input stage of the next frame, as a press on the screen does.
    void AtNextInput(std::function<void()> click) { atInput_ = std::move(click); }
    // Puts the tank at the beginning of `startUp`: play just started, or a death just asked for a life.
    void Begin(StartUp startUp) {
        if (level) scene->Destroy(level->gameObject);
        if (startUp == StartUp::TUTORIAL)
            Play(GameController::Mode::NORMAL, GameController::State::TUTORIAL);
        else
            Play();
        if (startUp == StartUp::NEW_LIFE) {
            // The tank can be killed once it acts, so it has to get there first; 120 frames are
            // two seconds, ample for the shortened steps.
            ASSERT_GE(FramesToAction(120), 0);
            tank->PlayerDie_FromBigBullet_Dozer();
            tank->TryNewLive_FromLevelController();
        }
        // Set last, so that the play before a death does not count towards the time of the new
        // life.
        begunAt_ = Time::time();
    }
    // Plays until the tank acts, at most `limit` frames; answers the frames played, or -1.
    int FramesToAction(int limit) {
        for (int f = 0; f < limit; ++f) {
            if (tank->playerState == State::ACTION) return f;
            Frames(1);
        }
        return tank->playerState == State::ACTION ? limit : -1;
    }
    // Scaled seconds since Begin.
    float Played() const { return Time::time() - begunAt_; }

private:
    std::function<void()> atInput_;
    float begunAt_ = 0;
};
}  // namespace

// Pausing in the frame a start-up step was due used to drop the step: it found the game neither in
// play nor in the tutorial and put the tank out of the game, so play resumed with no tank and no waves.
// A pause in any frame of a start-up holds the tank where it is; after the resume it acts after the
// same play time as without the pause.
TEST_F(TankPause, APauseInAnyFrameOfAStartUpHoldsTheTankAndResumesWhereItStopped) {
    struct Case {
        const char* name;
        StartUp startUp;
        int actionsTold;  // level calls by the time the tank acts (the tutorial tells none)
    };
    const Case cases[] = {
        {"play starts", StartUp::FIRST, 1},
        {"tutorial starts", StartUp::TUTORIAL, 0},
        {"new life", StartUp::NEW_LIFE, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(c.startUp);
        // An undisturbed run comes first: it gives the number of frames to try and the play time
        // that the paused runs must reproduce.
        int frames = FramesToAction(600);
        ASSERT_GT(frames, 0);
        float playTime = Played();
        for (int f = 0; f < frames; ++f) {
            SCOPED_TRACE("pause at frame " + std::to_string(f));
            Begin(c.startUp);
            // Stops one frame short, so that the click falls in the next frame, ahead of a
            // start-up step that may be due in it.
            Frames(f);
            State before = tank->playerState;
            AtNextInput([this] { gc->OnClickMenu_InGameScreen(); });
            for (int i = 0; i < kPausedFrames; ++i) {
                Frames(1);
                ASSERT_EQ(tank->playerState, before);
            }
            AtNextInput([this] { gc->OnClickResume_PauseScreen(); });
            EXPECT_GE(FramesToAction(frames + kPausedFrames + 2), 0);
            // Scaled time stands still during the pause, so the held frames add nothing and the
            // comparison can be this tight.
            EXPECT_NEAR(Played(), playTime, 1e-4f);
            // A new life expects 2, since the same level was already told once when the tank acted
            // before its death.
            EXPECT_EQ(level->actions, c.actionsTold);
        }
    }
}
