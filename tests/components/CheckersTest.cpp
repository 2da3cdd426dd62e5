/*
 * Exercises two small state holders and a frame-driven watcher through their public calls. A
 * Checker is a one-shot latch: it must be armed, takes one true and hands that result out once. An
 * AutoChecker sits on a game object, asks its condition each frame while the object is active, and
 * runs its action once when the answer is yes. ActionStates maps state names to named callbacks,
 * and Apply() moves between states by running the exit callback of one and the entry callback of
 * the other.
 */
#include <string>
#include <vector>

#include "components/ActionStates.h"
#include "components/AutoChecker.h"
#include "components/Checker.h"
#include "platform/GameObject.h"
#include "platform/SceneFixture.h"

TEST(Checker, LatchesOncePerArming) {
    Checker c;
    c.TurnOnResultWhenActivate(true);  // not armed
    EXPECT_FALSE(c.ResultIsTrueAndTurnOff());
    c.Activate();
    // A false offered while armed neither sets the result nor uses up the arm, which is why the
    // next true still latches without another Activate().
    c.TurnOnResultWhenActivate(false);
    EXPECT_FALSE(c.result);
    c.TurnOnResultWhenActivate(true);
    c.TurnOnResultWhenActivate(true);  // disarmed by the first latch
    EXPECT_TRUE(c.ResultIsTrueAndTurnOff());
    EXPECT_FALSE(c.ResultIsTrueAndTurnOff());
    c.TurnOnResultWhenActivate(true);
    EXPECT_FALSE(c.ResultIsTrueAndTurnOff());  // no new latch until the next Activate()
    c.Activate();
    c.TurnOnResultWhenActivate(true);
    EXPECT_TRUE(c.ResultIsTrueAndTurnOff());
}

TEST(Checker, TrueLatchesAndDisarmsFalseKeepsTheArm) {
    Checker c;
    c.Activate();
    // Two rules are pinned here: False() leaves an armed checker armed, and after True() has
    // disarmed it, a further False() leaves no result behind to be read.
    c.False();
    EXPECT_TRUE(c.isActivating());
    c.True();
    EXPECT_FALSE(c.isActivating());
    c.False();
    EXPECT_FALSE(c.ResultIsTrueAndTurnOff());
}

class AutoCheckerTest : public SceneTest {};

TEST_F(AutoCheckerTest, WatchesUntilTheConditionHoldsThenRunsOnceAndRemovesItself) {
    GameObject* g = scene->CreateGameObject("Boss");
    // The lambdas hold these counters by reference, so they must outlive every frame in which the
    // checker can still call them.
    int asked = 0, ran = 0;
    bool ready = false;
    Ref<AutoChecker> c = AutoCheckers::AutoCheck(
        g, [&] { return ++asked, ready; }, [&] { ++ran; });
    ASSERT_TRUE(c);
    Frames(3);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(ran, 0);
    ready = true;
    Frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(c);  // removed at the end of that frame
    Frames(2);
    // Three refusals plus the one yes make four questions; the two later frames add none, because
    // the checker is gone.
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(ran, 1);
}

TEST_F(AutoCheckerTest, ConditionTrueOnFirstFrameRunsThatFrame) {
    GameObject* g = scene->CreateGameObject("Boss");
    int ran = 0;
    Ref<AutoChecker> c = AutoCheckers::AutoCheck(
        g, [] { return true; }, [&] { ++ran; });
    Frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(c);
    AutoCheckers::Destroy(c);  // already gone: nothing happens
    Frames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(AutoCheckerTest, NotEvaluatedWhileInactiveAndCancelledByDestroy) {
    GameObject* g = scene->CreateGameObject("Boss");
    int asked = 0, ran = 0;
    Ref<AutoChecker> c = AutoCheckers::AutoCheck(
        g, [&] { return ++asked, false; }, [&] { ++ran; });
    // Frames on an inactive object cost no question: two pass here with the count at 0, and the
    // first frame after reactivation brings it to 1.
    g->SetActive(false);
    Frames(2);
    EXPECT_EQ(asked, 0);
    g->SetActive(true);
    Frames(1);
    EXPECT_EQ(asked, 1);
    // Cancelling takes effect before the next evaluation, so the count stays at 1 although another
    // frame runs.
    AutoCheckers::Destroy(c);
    Frames(1);
    EXPECT_FALSE(c);
    EXPECT_EQ(asked, 1);
}

TEST_F(AutoCheckerTest, MissingObjectOrConditionIsLogged) {
    EXPECT_EQ(AutoCheckers::AutoCheck(
                  nullptr, [] { return true; }, [] {}),
              nullptr);
    EXPECT_TRUE(Logged("Can't find game object for AutoCheck"));
    GameObject* g = scene->CreateGameObject("Boss");
    int ran = 0;
    // A missing condition differs from a missing object: the checker is still created, and the
    // action does not run.
    Ref<AutoChecker> c = AutoCheckers::AutoCheck(g, nullptr, [&] { ++ran; });
    EXPECT_TRUE(Logged("Can't find condition"));
    Frames(2);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(c);  // still watching, harmlessly
}

class ActionStatesTest : public SceneTest {};

TEST_F(ActionStatesTest, StartsInFirstStateAndApplyRunsExitThenEntry) {
    ActionStates s({"A", "B"}, {"Attack"});
    ASSERT_NE(s.current, nullptr);
    EXPECT_EQ(s.current->state, "A");
    std::vector<std::string> calls;
    s["A"][ActionStates::OUTSTATE] = [&] { calls.push_back("A.out"); };
    s["A"][ActionStates::INSTATE] = [&] { calls.push_back("A.in"); };
    s.Apply("B");
    // B's entry was never replaced: it logs the state's name and the action's.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.out"}));
    EXPECT_EQ(logs.back(), "B: INSTATE");
    EXPECT_EQ(s.current->state, "B");
    calls.clear();
    // B still has its default exit callback, which only logs, so this change adds just "A.in" to
    // the list. The next Apply() adds "A.out" and "A.in", giving the three entries expected below.
    s.Apply("A");
    EXPECT_EQ(logs.back(), "B: OUTSTATE");
    s.Apply("A");  // the current state's own name: exit, then entry
    EXPECT_EQ(calls, (std::vector<std::string>{"A.in", "A.out", "A.in"}));
}

TEST_F(ActionStatesTest, ListedActionsStartAsLoggingCallbacksAndCanBeReplaced) {
    ActionStates s({"Idle", "Jump"}, {"Land"});
    // Run() reaches a callback of a state that is not the current one: the machine is still in
    // "Idle" here.
    s["Jump"].Run("Land");
    EXPECT_EQ(logs.back(), "Jump: Land");
    int landed = 0;
    s["Jump"]["Land"] = [&] { ++landed; };
    s["Jump"].Run("Land");
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(s["Idle"].actions.size(), 3u);  // INSTATE, OUTSTATE, Land
}

TEST_F(ActionStatesTest, UnknownNamesAreLoggedAndSkipped) {
    ActionStates s({"A", "B"}, {});
    int runs = 0;
    s["A"][ActionStates::OUTSTATE] = [&] { ++runs; };
    s.Apply("C");
    EXPECT_TRUE(Logged("Can't find state C"));
    EXPECT_EQ(s.current->state, "A");
    EXPECT_EQ(runs, 0);  // no exit action for a change that did not happen
    // Cleared because the next lookup is expected to log the same text; otherwise the message from
    // Apply() would satisfy the check.
    logs.clear();
    s["C"]["X"] = [&] { ++runs; };  // lands in a scratch slot that nothing runs
    EXPECT_TRUE(Logged("Can't find state C"));
    s["A"]["Nope"] = [&] { ++runs; };
    EXPECT_TRUE(Logged("Can't find A: Nope"));
    s["A"].Run("Nope");
    s.Apply("B");
    EXPECT_EQ(runs, 1);                       // only A's real exit action
    s["B"][ActionStates::INSTATE] = nullptr;  // an emptied action is skipped, not called
    // B is already current, so this runs its logging exit and then meets the emptied entry slot.
    s.Apply("B");
}

TEST_F(ActionStatesTest, RepeatedOrMissingNamesAreLogged) {
    // The entry and exit actions exist in each state before the list is read, so listing "INSTATE"
    // counts as a repeat. What remains is two states, with three actions in A: INSTATE, OUTSTATE
    // and one Hit.
    ActionStates s({"A", "A", "B"}, {"INSTATE", "Hit", "Hit"});
    EXPECT_TRUE(Logged("State listed twice, skipped: A"));
    EXPECT_TRUE(Logged("Action listed twice, skipped: A: INSTATE"));
    EXPECT_TRUE(Logged("Action listed twice, skipped: A: Hit"));
    EXPECT_EQ(s.states.size(), 2u);
    EXPECT_EQ(s["A"].actions.size(), 3u);
    ActionStates empty({}, {});
    EXPECT_EQ(empty.current, nullptr);
    EXPECT_TRUE(Logged("Can't find any state for ActionStates"));
    empty.Apply("A");  // logged, nothing to run
    EXPECT_EQ(empty.current, nullptr);
}
