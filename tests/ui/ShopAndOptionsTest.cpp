/*
 * Checks the skill shop and the options pop-up by pressing buttons, calling click handlers and
 * dragging a slider, then reading texts, picture alphas, stats and the stored files. In the shop,
 * the points to spend are the missions cleared minus the skill levels already bought, so the
 * arguments of Open decide which buttons can act. Choices are made in stats->tempProgress and
 * reach stats->progress and the file when the player goes on to the briefing. Option changes act
 * at once, while a dragged volume is written only on release.
 */
#include "GameScreensKit.h"
#include "data/JsonStore.h"
#include "platform/GameObject.h"
#include "platform/Storage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/OptionScreenControllers.h"
#include "ui/ShopScreenController.h"
#include "ui/SliderController.h"
#include "ui/UIButtonController.h"

namespace {
using State = GameController::State;

// Gives the shop tests one way in. The shop pointer stays null until Open has run, so a test must
// call Open before using it; the options test calls Start itself.
class Shop : public GameScreens {
protected:
    // Opens the shop with `cleared` missions behind and the given skill levels.
    void Open(int cleared, std::vector<int> skills) {
        Start();
        stats->config.hideTutorial = true;
        gc->OnClickMission_MenuScreen();  // stored progress at 0: a new game's briefing
        // Filled in after the mission click, which begins a new game, and before OnGameShop, so
        // that the shop opens on these values.
        stats->tempProgress.unlockedLevelId = cleared;
        stats->tempProgress.skills = std::move(skills);
        gc->OnGameShop();
        Seconds(1.5f);
        shop = ui->shopScreen;
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_EQ(ui->currentScreen, static_cast<BaseScreenController*>(shop));
    }
    // A missing picture gives -1, which matches neither the hidden value 0 nor the shown value 1,
    // so either check fails instead of crashing.
    static float Alpha(const Ref<Image>& i) { return i ? i->color.a : -1; }
    ShopScreenController* shop = nullptr;
};
}  // namespace

// Two missions cleared give two points. Two purchases use them up, a third press changes nothing,
// and taking a level back returns its point.
TEST_F(Shop, PointsFollowTheMissionsClearedAndRunOut) {
    Open(2, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(TextOf(shop->skillPointsTitle), "SKILL POINTS: 2");
    shop->increaseButtons[0]->Press();
    shop->increaseButtons[1]->Press();
    EXPECT_EQ(TextOf(shop->skillPointsTitle), "SKILL POINTS: 0");
    EXPECT_EQ(TextOf(shop->skillLevelTexts[0]), "1/3");
    shop->increaseButtons[0]->Press();
    EXPECT_EQ(TextOf(shop->skillLevelTexts[0]), "1/3");
    EXPECT_EQ(stats->tempProgress.skills, (std::vector<int>{1, 1, 0, 0, 0, 0}));
    shop->decreaseButtons[1]->Press();
    EXPECT_EQ(TextOf(shop->skillPointsTitle), "SKILL POINTS: 1");
    // Skills not yet offered are locked and take no presses.
    EXPECT_FLOAT_EQ(Alpha(shop->lockImages[4]), 1);
    EXPECT_FLOAT_EQ(Alpha(shop->lockImages[1]), 0);
    EXPECT_FALSE(shop->increaseButtons[4]->Press());
}

// What can't act now is greyed and takes no press: "-" at 0, "+" at the maximum or without a point.
TEST_F(Shop, ButtonsThatCantActAreGreyed) {
    // Four missions cleared less three levels bought leaves one point, and skill 0 is already at
    // its maximum of 3.
    Open(4, {3, 0, 0, 0, 0, 0});  // one point left
    auto greyed = [](const Ref<UIButtonController>& b) {
        // Both halves matter: a button that only looks grey, or one that only refuses presses,
        // does not count as greyed.
        return !b->IsPressable() && b->alpha == ShopScreenController::kGreyedAlpha;
    };
    EXPECT_TRUE(greyed(shop->increaseButtons[0]));  // at its maximum
    EXPECT_FALSE(greyed(shop->decreaseButtons[0]));
    EXPECT_TRUE(greyed(shop->decreaseButtons[1]));  // at 0
    EXPECT_FALSE(greyed(shop->increaseButtons[1]));
    EXPECT_EQ(TextOf(shop->skillLevelTexts[0]), "3/3");
    ASSERT_TRUE(shop->increaseButtons[1]->Press());  // the last point
    // None of these three is at its maximum, so they are grey only because the points ran out.
    // Giving the point back below frees them again.
    for (int i : {1, 2, 3}) EXPECT_TRUE(greyed(shop->increaseButtons[size_t(i)])) << i;
    EXPECT_FALSE(greyed(shop->decreaseButtons[1]));
    ASSERT_TRUE(shop->decreaseButtons[1]->Press());
    EXPECT_TRUE(greyed(shop->decreaseButtons[1]));
    EXPECT_FALSE(greyed(shop->increaseButtons[2]));
}

TEST_F(Shop, LevelPicturesFlashWhereTheyChange) {
    // 12 points less 4 spent leaves enough for both purchases. Skills 1 and 2 start at level 2, so
    // one more takes each to its last picture.
    Open(12, {0, 2, 2, 0, 0, 0});
    EXPECT_FLOAT_EQ(Alpha(shop->laserImages.c2.image), 1);
    EXPECT_FLOAT_EQ(Alpha(shop->laserImages.c3.image), 0);
    shop->OnClickIncrease(2);
    // No frame has run since the click, so the old picture must vanish and the white one appear,
    // enlarged, within the call itself. Over the next second the white copy fades and shrinks to
    // normal size, leaving the new picture.
    EXPECT_FLOAT_EQ(Alpha(shop->laserImages.c2.image), 0);
    EXPECT_FLOAT_EQ(Alpha(shop->laserImages.c3.white), 1);
    EXPECT_FLOAT_EQ(shop->laserImages.c3.white->transform->localScale.x, shop->laserImages.whiteScale);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha(shop->laserImages.c3.image), 1);
    EXPECT_FLOAT_EQ(Alpha(shop->laserImages.c3.white), 0);
    EXPECT_NEAR(shop->laserImages.c3.white->transform->localScale.x, 1, 1e-4);

    shop->OnClickIncrease(1);
    // The missile differs from the laser: reaching level 3 flashes all three of its pictures, not
    // just the third.
    for (auto* c : {&shop->missileImages.c1, &shop->missileImages.c2, &shop->missileImages.c3})
        EXPECT_FLOAT_EQ(Alpha(c->white), 1);
}

TEST_F(Shop, LeavingDuringAGlowRemovesTheCopyAtOnce) {
    Open(3, {0, 0, 0, 0, 0, 0});
    Transform* cardOfMissile = shop->iconImages[1]->transform->parent();
    // Counted before the glow starts, so the checks hold however many children the card normally
    // has.
    size_t before = cardOfMissile->childCount();
    shop->OnClickIncrease(1);
    Frames(1);
    EXPECT_EQ(cardOfMissile->childCount(), before + 1);
    gc->OnClickMain_ShopScreen();
    Seconds(0.6f);
    EXPECT_EQ(cardOfMissile->childCount(), before);
}

TEST_F(Shop, TheDescriptionRestartsForTheSkillLastTouched) {
    Open(12, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(shop->currentDescriptionId, 0);
    // A second skill is touched 0.3 seconds after the first. The text must end as the whole
    // description of skill 4, with nothing left over from skill 1.
    shop->OnClickPing(1);
    Seconds(0.3f);
    shop->OnClickIncrease(4);
    EXPECT_EQ(shop->currentDescriptionId, 4);
    Seconds(1.1f);
    EXPECT_EQ(TextOf(shop->skillDescriptionText), Helpers::Localize("SKILL DESCRIPTION 4"));
}

TEST_F(Shop, TheWarningPopUpReturnsToTheShop) {
    Open(2, {0, 0, 0, 0, 0, 0});
    gc->OnGameShopWarning();
    Seconds(1);
    EXPECT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->shopWarningScreen));
    EXPECT_FALSE(shop->increaseButtons[0]->IsPressable());
    Key(KeyCode::Escape);
    // The state returns with the key press, but the buttons are checked a second later, once the
    // pop-up has had time to close.
    EXPECT_EQ(gc->state, State::SHOP);
    Seconds(1);
    EXPECT_TRUE(shop->increaseButtons[0]->IsPressable());
}

// Go with a point to spend asks; going anyway spends nothing for the player, and the choices made are
// stored, so a mission quit keeps them.
TEST_F(Shop, GoAsksWhilePointsAreLeftAndTheChoicesAreKept) {
    Open(3, {0, 0, 0, 0, 0, 0});
    // One of three points is spent, so Go must ask. After Cancel a second one is spent, and Go
    // asks again because one is still left.
    shop->increaseButtons[2]->Press();
    shop->defaultButtons[1]->Press();  // Go
    Seconds(1);
    ASSERT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->confirmScreen));
    EXPECT_EQ(gc->state, State::SHOP);
    ui->confirmScreen->defaultButtons[1]->Press();  // Cancel
    Seconds(1);
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    EXPECT_TRUE(shop->increaseButtons[0]->IsPressable());
    shop->increaseButtons[0]->Press();
    shop->defaultButtons[1]->Press();
    Seconds(1);
    ASSERT_TRUE(ui->confirmScreen->defaultButtons[0]->Press());  // Go anyway
    EXPECT_EQ(gc->state, State::BRIEFING);
    EXPECT_EQ(stats->tempProgress.skills, (std::vector<int>{1, 0, 1, 0, 0, 0}));
    // Going to the briefing copies the choices from the played campaign into the saved one; the
    // unspent point adds no level.
    EXPECT_EQ(stats->progress.skills, (std::vector<int>{1, 0, 1, 0, 0, 0}));
    std::string stored;
    ASSERT_TRUE(Storage::ReadFile(JsonStore::FilePathOf("progress.json"), stored));
    // The search text includes the line breaks and indentation of the file, so a change in how the
    // JSON is written fails here even if the values are right.
    EXPECT_NE(stored.find("\"skills\": [\n        1,\n        0,\n        1"), std::string::npos) << stored;

    // The mission is quit from the pause: the next visit to the shop shows the same choices.
    gc->OnClickGo_BriefingScreen();
    Seconds(1);
    gc->OnClickMenu_InGameScreen();
    gc->OnClickMenu_PauseScreen();
    Seconds(2);
    gc->OnClickMission_MenuScreen();
    gc->OnClickContinue_ContinuePopUpScreen();
    EXPECT_EQ(stats->tempProgress.skills, (std::vector<int>{1, 0, 1, 0, 0, 0}));

    // Without a point to spend, Go asks nothing.
    Seconds(1.5f);
    // Quitting cleared no further mission, so there are still three points with two spent. This
    // press uses the last one.
    ASSERT_TRUE(shop->increaseButtons[1]->Press());
    shop->defaultButtons[1]->Press();
    EXPECT_EQ(gc->state, State::BRIEFING);
}

TEST_F(Shop, MusicVolumeFollowsTheDragAndIsStoredOnRelease) {
    Start();
    Seconds(1.2f);
    gc->OnClickOption_MenuScreen();
    Seconds(1);
    OptionScreenController* options = ui->optionScreen;
    SliderController* music = options->musicSlider.get();
    auto* area = music->GetComponent<RectTransform>();
    // The target lies 100 units beyond the left edge, so the volume has to stop at 0 there.
    Vector2 left =
        Canvas::LocalToScreen(area, {area->rect().xMin() - 100, area->rect().center().y});  // past the end
    Vector2 mid = Canvas::LocalToScreen(area, area->rect().center());
    Input::InjectTouch(0, TouchPhase::Began, mid);
    Frames(2);
    Input::InjectTouch(0, TouchPhase::Moved, left);
    Frames(2);
    EXPECT_FLOAT_EQ(stats->config.musicVolume, 0);
    std::string path = JsonStore::FilePathOf("config.json");
    // Release must be what creates the file: the config value is already 0 at this point, yet
    // nothing is on disk.
    EXPECT_FALSE(Storage::ExistsFile(path));  // nothing written while the finger is down
    Input::InjectTouch(0, TouchPhase::Ended, left);
    Frames(3);
    std::string text;
    ASSERT_TRUE(Storage::ReadFile(path, text));
    EXPECT_NE(text.find("\"musicVolume\": 0"), std::string::npos) << text;
    // The language buttons switch the game's language and show the choice.
    options->languageGroup.buttons[1]->Press();
    EXPECT_EQ(stats->config.language, Language::VI);
    EXPECT_FLOAT_EQ(options->languageGroup.buttons[1]->onState->color.a, 1);
    EXPECT_FLOAT_EQ(options->languageGroup.buttons[0]->onState->color.a, 0);
    // The setting and the marked button change with the press, while the texts are given a frame
    // to follow.
    Frames(1);
    EXPECT_EQ(TextOf(options->defaultButtons.back()->text), "ĐỒNG Ý");
}
