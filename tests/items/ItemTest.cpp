/*
 * Follows items from the choice of what may drop, through the fall, the landing and the pick-up,
 * to the change they make to the player. Tests start play first and then edit stats->tempProgress,
 * the record that decides which items are offered and that the item effects raise. From there they
 * ask the manager for candidates, call the static effect functions directly, or drop a real item
 * into the level and let time run. Results are read from that record, the tank, the logs and the
 * floating text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "../player/TankTestKit.h"
#include "backgrounds/BackgroundsController.h"
#include "components/BaseExecutor.h"
#include "components/ValueComponents.h"
#include "content/PlayerTemplates.h"
#include "fx/TextMeshFloatingController.h"
#include "items/ItemController.h"
#include "items/ItemManagerController.h"
#include "platform/Template.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "player/ForceFieldController.h"
#include "player/PlayerItemAffect.h"

using namespace tanktest;
namespace T = PlayerTemplates;

namespace {
// Takes the place of the tank's pick-up effect and counts its runs, so one pick-up can be told
// from two.
class Counter : public BaseExecutor {
public:
    int runs = 0;
    void Execute() override { ++runs; }
};

class Items : public TankGame {
protected:
    void SetUp() override {
        TankGame::SetUp();
        manager = gc->itemManagerController;
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // with a null manager.
        ASSERT_TRUE(manager);
    }
    // How often each item template is among the candidates.
    std::map<std::string, int> Offers() {
        std::map<std::string, int> n;
        // Counts entries, since the list may hold one template several times. A name that is
        // missing reads as 0 through operator[], which is how the tests check that an item is not
        // offered.
        for (const Prefab& p : manager->Candidates()) ++n[p.name()];
        return n;
    }
    std::string FloatingText() {
        auto* t = scene->FindObjectOfType<TextMeshFloatingController>();
        // Gives an empty string both when no floating text exists and when it has no mesh, so
        // comparing with "" means that nothing is on show.
        return t && t->textMeshText ? t->textMeshText->text : "";
    }
    ItemController* Drop(const char* name, Vector3 at) {
        GameObject* g = Instantiate(Templates::Find(name), at, 0, level->transform);
        auto* item = g->GetComponent<ItemController>();
        // Started by hand within this call, so a test can check the level's item list right after
        // a drop without running a frame.
        item->ManualStart();
        return item;
    }
    ItemManagerController* manager = nullptr;
};
}  // namespace

TEST_F(Items, NormalModeOffersUpgradesUpToOneAboveTheMissionsClearedAndRaysThreeTimes) {
    Play(GameController::Mode::NORMAL);
    Progress& p = stats->tempProgress;
    p.unlockedLevelId = 0;  // the first mission
    auto offers = Offers();
    EXPECT_EQ(offers[T::kShieldItem], 1);
    EXPECT_EQ(offers[T::kBombItem], 1);
    EXPECT_EQ(offers[T::kTankSpeedItem], 1);
    EXPECT_EQ(offers[T::kBulletRateItem], 1);
    EXPECT_EQ(offers[T::kBulletDamageItem], 1);
    EXPECT_EQ(offers[T::kBulletRaysItem], 3);
    EXPECT_EQ(offers[T::kMissileSkillItem], 0);  // skills come from the shop
    p.tankSpeedLevel = p.bulletRateLevel = p.bulletRaysLevel = p.bulletDamageLevel = 1;
    // The six items need a reason each to drop out: the four upgrades stand at 0 + 1 = 1, the
    // mission's limit, and shield and bomb are full at 3.
    p.shield = p.bomb = 3;
    EXPECT_TRUE(Offers().empty()) << "level 1 is the most the first mission allows";
    // The mission limit is now 10 + 1 = 11, above the top level of 4, so the top level decides:
    // damage at 4 is left out while speed at 1 is offered again.
    p.unlockedLevelId = 10;
    p.bulletDamageLevel = 4;
    offers = Offers();
    EXPECT_EQ(offers[T::kBulletDamageItem], 0);
    EXPECT_EQ(offers[T::kTankSpeedItem], 1);
}

// Outside normal play the damage, rate and speed upgrades leave the tank on its level-0 numbers, so
// they are never offered: only what changes something.
TEST_F(Items, SurvivalOffersOnlyItemsThatChangeSomething) {
    Play(GameController::Mode::SURVIVAL);
    auto offers = Offers();
    EXPECT_EQ(offers[T::kTankSpeedItem] + offers[T::kBulletRateItem] + offers[T::kBulletDamageItem], 0);
    EXPECT_EQ(offers[T::kBulletRaysItem], 1);
    for (const char* skill : {T::kShieldSkillItem, T::kMissileSkillItem, T::kLaserSkillItem,
                              T::kExtraMissileSkillItem, T::kLightningSkillItem, T::kExplodeSkillItem})
        EXPECT_EQ(offers[skill], 1) << skill;
    // Checks the draw apart from the list. With 200 tries an upgrade that slipped in would hardly
    // stay unseen.
    for (int i = 0; i < 200; ++i) {
        std::string drawn = manager->FindItemPrefab().name();
        EXPECT_TRUE(drawn != T::kTankSpeedItem && drawn != T::kBulletRateItem &&
                    drawn != T::kBulletDamageItem);
    }
    Progress& p = stats->tempProgress;
    p.shield = p.bomb = 3;
    p.tankSpeedLevel = p.bulletRateLevel = p.bulletRaysLevel = p.bulletDamageLevel = 4;
    p.skills = {3, 3, 3, 3, 3, 3};
    EXPECT_FALSE(manager->FindItemPrefab()) << "nothing left to offer: no dropper";
}

TEST_F(Items, UpgradeItemsRaiseALevelUntilFourThenOnlyLog) {
    struct Case {
        void (*affect)();
        // A pointer to member lets one loop read and write whichever level the effect should
        // raise.
        int Progress::*level;
        const char* text;
    };
    const Case cases[] = {
        {PlayerItemAffect::ItemBulletDamageAffect, &Progress::bulletDamageLevel, "DAMAGE UP"},
        {PlayerItemAffect::ItemBulletRateAffect, &Progress::bulletRateLevel, "RATE UP"},
        {PlayerItemAffect::ItemBulletRaysAffect, &Progress::bulletRaysLevel, "GUN UP"},
        {PlayerItemAffect::ItemTankSpeedAffect, &Progress::tankSpeedLevel, "TANK SPEED UP"}};
    PlayToAction();
    for (const Case& c : cases) {
        Progress& p = stats->tempProgress;
        // One step below the top, so the first call makes the last allowed raise and the second
        // must be refused.
        p.*c.level = 3;
        c.affect();
        EXPECT_EQ(p.*c.level, 4) << c.text;
        EXPECT_EQ(FloatingText(), c.text);
        Seconds(2);  // the text fades
        // The rows share the same error text. Without clearing, the line logged for an earlier row
        // would satisfy this row's check.
        logs.clear();
        c.affect();
        EXPECT_EQ(p.*c.level, 4) << c.text;
        EXPECT_TRUE(Logged("Error: >= 4")) << c.text;
        EXPECT_EQ(FloatingText(), "") << c.text;
    }
    // All four levels are 4 by now and index the stats tables, so the fifth entries are expected.
    // The tank and its speed component must hold them too, not just the progress record.
    EXPECT_FLOAT_EQ(tank->moveSpeed, stats->playerStatsData.tankSpeed[4]);
    EXPECT_FLOAT_EQ(tank->tankSpeed->speed, tank->moveSpeed);
    EXPECT_EQ(tank->gunRays, stats->playerStatsData.bulletRays[4]);
}

TEST_F(Items, BombStopsAtThreeAndShieldAtMaxShield) {
    PlayToAction();
    Progress& p = stats->tempProgress;
    p.bomb = 2;
    PlayerItemAffect::ItemBombAffect();
    EXPECT_EQ(p.bomb, 3);
    EXPECT_EQ(FloatingText(), "NUKE UP");
    PlayerItemAffect::ItemBombAffect();
    EXPECT_EQ(p.bomb, 3);
    EXPECT_TRUE(Logged("tempProgress.bomb >= 3"));

    p.shield = 0;
    PlayerItemAffect::ItemShieldAffect();
    EXPECT_EQ(p.shield, 1);
    EXPECT_FLOAT_EQ(tank->shieldController->meshRenderer->color.r, 0.75f);  // dark light red
    p.shield = tank->maxShield;
    logs.clear();
    PlayerItemAffect::ItemShieldAffect();
    EXPECT_EQ(p.shield, tank->maxShield);
    // A full shield is passed over silently, while a full bomb stock logs a line.
    EXPECT_TRUE(logs.empty());
}

TEST_F(Items, SkillItemsRaiseTheSkillAndSwitchItsWeaponOnAtOnce) {
    PlayToAction(GameController::Mode::SURVIVAL);
    EXPECT_FALSE(tank->lightningActive);
    PlayerItemAffect::ItemLightningSkillAffect();
    EXPECT_EQ(stats->tempProgress.skills[4], 1);
    EXPECT_TRUE(tank->lightningActive);
    // The new skill level, 1, picks the entry of the jump table.
    EXPECT_FLOAT_EQ(tank->lightningJump, stats->playerStatsData.lightningJumpTimes[1]);
    EXPECT_FALSE(tank->lightningSprites.sprite1->activeSelf()) << "not shown outside normal play";
    PlayerItemAffect::ItemLaserSkillAffect();
    EXPECT_TRUE(tank->laserActive);
    // Survival shows the laser's sprites, unlike those of the lightning.
    EXPECT_TRUE(tank->laserSprites.sprite1->activeSelf());
}

TEST_F(Items, PickUpRunsTheEffectOnceAndTheShieldItemHasNoPickUpEffect) {
    PlayToAction();
    auto* fx = tank->gameObject->AddComponent<Counter>();
    tank->eatItemFxExecutor = fx;
    stats->tempProgress.bomb = 1;
    Vector3 at = tank->transform->position();
    // Placed straight above the tank, so that it comes down on it within the two seconds.
    ItemController* bomb = Drop(T::kBombItem, at + Vector3{0, 1.5f, 0});
    ASSERT_EQ(level->itemControllers.size(), 1u);
    Seconds(2);
    EXPECT_EQ(stats->tempProgress.bomb, 2);
    EXPECT_EQ(fx->runs, 1);
    EXPECT_TRUE(level->itemControllers.empty());
    (void)bomb;
    stats->tempProgress.shield = 1;
    // The tank's position is read again because it may have moved during the two seconds since
    // `at` was taken.
    Drop(T::kShieldItem, tank->transform->position() + Vector3{0, 1.5f, 0});
    Seconds(2);
    EXPECT_EQ(stats->tempProgress.shield, 2);
    EXPECT_EQ(fx->runs, 1);
}

TEST_F(Items, ALandedItemSlidesAtTheBackgroundSpeedOfItsLandingAndDiesOffTheLeft) {
    PlayToAction();
    gc->backgroundController->speed = 2;
    tank->transform->SetPosition({0, 5, 0});  // out of the way: the item must not be picked up
    ItemController* item = Drop(T::kTankSpeedItem, {3, -5, 0});
    // The item is destroyed by the end of the test, when a plain pointer to it would dangle. The
    // Ref turns false instead.
    Ref<GameObject> alive = item->gameObject;
    Seconds(4);
    ASSERT_TRUE(item->isHitGround);
    EXPECT_TRUE(item->hitted);
    gc->backgroundController->speed = 0.5f;
    Seconds(0.5f);
    // The speed at landing was 2, which gives -0.4 × 2 = -0.8. Following the later 0.5 would give
    // -0.2.
    EXPECT_NEAR(item->rigidbody->velocity().x, -0.4f * 2, 1e-4f);
    EXPECT_NEAR(item->rigidbody->velocity().y, 0, 1e-4f);
    gc->backgroundController->speed = 40;
    // At 0.8 units per second the way to the left edge would take many seconds, so the item is
    // pushed.
    item->rigidbody->SetVelocity({-30, 0});
    Seconds(1.5f);
    EXPECT_FALSE(alive) << "slid off the left edge";
}

// Every item comes to rest with its whole picture above the bottom edge of the screen.
TEST_F(Items, ALandedItemRestsWhollyInView) {
    PlayToAction();
    // A still background means no slide (-0.4 × 0), so the item is still at its landing place when
    // measured.
    gc->backgroundController->speed = 0;
    tank->transform->SetPosition({0, 5, 0});  // out of the way
    for (const char* name : {T::kBombItem, T::kShieldItem, T::kBulletRaysItem}) {
        SCOPED_TRACE(name);
        ItemController* item = Drop(name, {2, 6, 0});
        Seconds(5);
        ASSERT_TRUE(item->isHitGround);
        auto* picture = item->GetComponentInChildren<SpriteRenderer>();
        ASSERT_TRUE(picture && picture->sprite);
        // Half the height below the centre: a picture 1 unit high centred at -4.5 ends at -5. This
        // holds for an unscaled sprite with its pivot in the middle.
        float lowest = picture->transform->position().y - picture->sprite->sizeUnits.y / 2;
        EXPECT_GE(lowest, gc->playZone.bottom - 1e-3f) << "rests at " << item->transform->position().y;
        EXPECT_LT(lowest, gc->playZone.bottom + 0.5f) << "floats above the ground";
        item->gameObject->scene()->Destroy(item->gameObject);
        // Gives the destroy a frame to take effect before the next item falls at the same place.
        Frames(1);
    }
}
