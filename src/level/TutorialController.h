#pragma once

#include <string>
#include <vector>

#include "components/BaseExecutor.h"
#include "components/ListSystem.h"
#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Template.h"
#include "platform/input/Input.h"
#include "toolkit/CountdownGroup.h"
#include "toolkit/Helpers.h"

class AutoChecker;
class Countdown;
class NormalEnemyController;

// The guided first game: drive right, drive left, aim and shoot down practice planes, fire a bomb.
// Each step shows its instruction on the HUD with an arrow and an animated hand and waits until the
// player has done it. Cloned by the game controller when the tutorial starts; its practice enemies are
// its children. It destroys itself when it ends or is skipped, and whatever way it goes (the end, a
// skip, a quit from the pause screen) it leaves no enemy, hint animation or timer behind.
class TutorialController : public MyBehaviour {
public:
    // Steps; 4 is reached by nothing but kept as a one-second pause before the bomb.
    static constexpr int kNoStep = -1;
    static constexpr int kLastStep = 7;
    // Seconds between practice enemies, of the arrow's fade-in, of the bomb button's fade-in, between
    // two hint cycles, and from the bomb to the end.
    static constexpr float kSpawnPeriod = 0.5f;
    static constexpr float kArrowFadeTime = 0.5f;
    static constexpr float kBombFadeTime = 0.5f;
    static constexpr float kHintPause = 1;
    static constexpr float kEndDelay = 5;

    // Template values.
    Prefab enemyPrefab;
    // The shooting step ends once more than this many practice enemies were shot down.
    int enemyKillNum = 4;
    // Hand hint: its enlarged scale at the start and end of a cycle, the fade/scale and slide times
    // (seconds) and the slide length (world units).
    float localScaleFactor = 1.6f;
    float handScaleTime = 0.4f;
    float handTranslateTime = 0.9f;
    float translateDistance = 2.5f;

    // Run time.
    std::vector<Ref<NormalEnemyController>> normalEnemyControllers;
    CountdownGroup countdowns;
    int enemyKilled = 0;
    int step = kNoStep;

    // Calls from the tank.
    void PlayerReady_FromPlayerController();
    void PlayerUsedBomb();
    // Call from a practice enemy's death.
    void OneEnemyKilled() { ++enemyKilled; }
    // The skip button: the tutorial ends at once.
    void Skip() { TutorialEnd(); }
    // Quit to the menu from the pause screen: clears everything, then the game controller's OnGameQuit.
    void ForceQuit_GameController();

    // Runs step `id` (0..7; others are logged and ignored).
    void TutorialPhase(int id);
    // Clones and starts one practice enemy under the tutorial.
    void SpawnEnemy();

    void Start() override;
    // Follows a change of control scheme or device: the step's text and hints are shown again for it.
    void Update() override;
    void OnDestroy() override;

    // The localisation key of the instruction on show ("" when none).
    const std::string& shownTextKey() const { return shownKey_; }

private:
    void TutorialEnd();
    // Stops everything the tutorial started: timers, the step watch, hints, practice enemies; the HUD's
    // hints hidden and the aiming stick back. Runs once. The planes are removed at once with
    // `removeEnemies` (else they go with the tutorial's own object).
    void ClearTutorial(bool removeEnemies);
    void DestroyCountdowns();
    // Watches `condition` every frame; the first time it holds, `next` runs once.
    void WaitFor(Helpers::Bool condition, int next);
    // The tank has passed the arrow: to its right (`right`) or to its left.
    bool ArrowReached(bool right) const;
    void ArrowHint(float x);
    void HandHint(int hint);
    void HandCycle(Vector3 start, Vector3 slide, bool destroyGroup);
    void HandFlash();
    void StartSpawning();
    // Shows the instruction for `task` ("TUTORIAL0" .. "TUTORIAL3", or none) in the words of the
    // scheme and device in use.
    void ShowText(const char* task);
    // The hand shows gestures: only for a finger or the mouse, and not for a gun that aims by itself.
    bool HandWanted() const;
    // The tank's scheme now (0 without a tank).
    int SchemeInUse() const;
    void HideHints();
    void SetAimStickShown(bool shown);
    Countdown* Track(Countdown* c);

    Ref<AutoChecker> watch_;
    const char* task_ = nullptr;
    std::string shownKey_;
    int shownScheme_ = 0;
    InputDevice shownDevice_{};
    Ref<Countdown> arrowFade_;
    bool ended_ = false;
};

// Lists a practice enemy in the tutorial that cloned it (its nearest tutorial parent).
class TutorialListSystem : public ListSystem {
public:
    Ref<NormalEnemyController> controller;

    void AddList() override;
    bool TryRemoveList() override;

private:
    TutorialController* Owner() const;
};

// A practice enemy's kill step: the tutorial counts it.
class EnemyKilledTutorialExecutor : public BaseExecutor {
public:
    void Execute() override;
};
