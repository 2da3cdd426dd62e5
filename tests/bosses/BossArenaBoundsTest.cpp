#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bosses/BossTestKit.h"
#include "platform/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// The HUD's rows reach 200 of the canvas's 1920 units down from the top of the screen.
constexpr float kHudRows = 200.f / 1920.f;

class BossArenaBounds : public BossGame {
protected:
    // The highest point any picture of the boss reaches this frame (rotation ignored).
    static float Top(BossController* boss, std::string* who = nullptr) {
        float top = -1e9f;
        for (SpriteRenderer* r : boss->gameObject->GetComponentsInChildren<SpriteRenderer>()) {
            // Beams are long strips turned along their shot, and warnings flash where a shot will come:
            // neither is the boss itself.
            if (!r->enabled() || !r->sprite || r->color.a < 0.05f || r->gameObject->name == "Beam" ||
                r->gameObject->name == "Warning")
                continue;
            float half = r->sprite->sizeUnits.y * std::fabs(r->transform->lossyScale().y) / 2;
            if (r->transform->position().y + half > top && who) *who = r->gameObject->name;
            top = std::max(top, r->transform->position().y + half);
        }
        return top;
    }
};
}  // namespace

// Once in position, no boss flies its fight under the HUD's rows.
TEST_F(BossArenaBounds, EveryBossFightsBelowTheHud) {
    const char* bosses[] = {"Boss-Blimp",   "Boss-Airship", "Boss-Worm",       "Boss-Wrecker", "Boss-Jumper",
                            "Boss-Octopus", "Boss-GunTank", "Boss-Helicopter", "Boss-Ship",    "Boss-Final"};
    for (const char* name : bosses) {
        SCOPED_TRACE(name);
        BossController* boss = UntilBossSpawned(name);
        ASSERT_NE(boss, nullptr);
        Seconds(4);  // the entry
        float limit = gc->playZone.top - kHudRows * (gc->playZone.top - gc->playZone.bottom);
        float highest = -1e9f;
        std::string highestWho;
        Ref<BossController> alive = boss;
        for (int f = 0; f < 25 * 60 && alive; ++f) {
            std::string who;
            float t = Top(boss, &who);
            if (t > highest) highestWho = who + " at frame " + std::to_string(f);
            highest = std::max(highest, t);
            Frames(1);
        }
        EXPECT_LE(highest, limit) << name << " reaches " << highest << " (" << highestWho << ")";
        if (LevelController* l = level()) l->ForceQuit_GameController();
        Seconds(2);
    }
}

// The battleship floats on its own sea above the road: its hull stays clear of the tank below it, and
// the sea stays level under it whatever the ship does.
TEST_F(BossArenaBounds, TheShipFloatsAboveTheRoadOnALevelSea) {
    BossController* ship = UntilBossSpawned("Boss-Ship");
    ASSERT_NE(ship, nullptr);
    Seconds(6);  // in position
    auto* hull = ship->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(hull && hull->sprite);
    float hullBottom = ship->transform->position().y - hull->sprite->sizeUnits.y / 2;
    float tankTop = tank->transform->position().y + 0.5f;  // the tank's body is one unit tall
    EXPECT_GT(hullBottom, tankTop);
    Transform* sea = ship->transform->Find("Sea");
    ASSERT_NE(sea, nullptr);
    float seaY = sea->position().y;
    ship->transform->SetRotationZ(7);
    ship->transform->SetPosition(ship->transform->position() + Vector3{1, -1, 0});
    Frames(1);
    EXPECT_NEAR(sea->position().y, seaY, 1e-4f);
    EXPECT_NEAR(sea->rotationZ(), 0, 1e-4f);
}
