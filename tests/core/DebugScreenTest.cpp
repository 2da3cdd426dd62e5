/*
 * Exercises the debug panel on a built game scene: enemy listings, clearing, and the buttons that
 * shorten a level, and checks that a release scene has neither panel nor lines. Build makes the
 * scene, runs its first frames and hooks a level with two enemies into the game controller; the
 * tests then count the lines in the controller's text groups.
 */
#include "../platform/SceneFixture.h"
#include "content/SceneBuilder.h"
#include "core/DebugScreen.h"
#include "core/GameController.h"
#include "enemies/EnemyController.h"
#include "level/LevelController.h"
#include "platform/GameObject.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"

namespace {
class DebugPanel : public SceneTest {
protected:
    void Build(bool development) {
        BuildGameScene(*scene, development);
        Frames(2);
        gc = scene->FindObjectOfType<GameController>();
        ASSERT_NE(gc, nullptr);
        // A level with two live enemies, as the panel would find one in play.
        level = scene->CreateGameObject("Level")->AddComponent<LevelController>();
        for (const char* name : {"Plane(Clone)", "Tank(Clone)"}) {
            auto* e = scene->CreateGameObject(name)->AddComponent<NormalEnemyController>();
            level->normalEnemyControllers.push_back(e);
        }
        gc->levelController = level;
    }
    int Lines(DebugPositionId column) const { return int(gc->debugTextGroups[size_t(column)].size()); }
    GameController* gc = nullptr;
    LevelController* level = nullptr;
};
}  // namespace

TEST_F(DebugPanel, ListingTwiceLeavesOneLinePerEnemyAndTheBossButtonEndsTheLength) {
    Build(true);
    auto* panel = scene->FindObjectOfType<DebugScreen>();
    ASSERT_NE(panel, nullptr);
    // Each listing covers both enemies, so two listings that added up would leave four lines; the
    // second has to replace the first.
    panel->OnClickPrintEnemyWhite();
    panel->OnClickPrintEnemyBlack();
    Frames(1);
    EXPECT_EQ(Lines(DebugPositionId::Mid), 2);
    panel->OnClickClearPrint();
    EXPECT_EQ(Lines(DebugPositionId::Mid), 0);

    level->levelLengthCountdown = Countdowns::Function(
        level, [] {}, 60);
    gc->debugEndlessLevelLendth = true;
    // Takes 10 off the 60 and also ends the endless mode switched on above.
    panel->OnClickTest1();
    EXPECT_FLOAT_EQ(level->levelLengthCountdown->countdown, 50);
    EXPECT_FALSE(gc->debugEndlessLevelLendth);
    // Zero left on the countdown is how the level's length is brought to its end.
    panel->OnClickGoToBoss();
    EXPECT_FLOAT_EQ(level->levelLengthCountdown->countdown, 0);
}

TEST_F(DebugPanel, AReleaseSceneHasNoPanelAndPostsNoLines) {
    Build(false);
    EXPECT_EQ(scene->FindObjectOfType<DebugScreen>(), nullptr);
    GameController::DebugText("x", "y", DebugPositionId::Mid);
    Frames(1);
    EXPECT_EQ(Lines(DebugPositionId::Mid), 0);
    EXPECT_EQ(Lines(DebugPositionId::Left), 0);
}
