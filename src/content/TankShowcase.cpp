/*
 * Builds the whole game scene, then adds a director object, four target drones and a shelf of
 * pictures in a second build pass. At run time the director waits in Update for the menu state,
 * then puts the game into play by hand: its own level, fresh temporary progress, control scheme 3
 * and skill level 1. After that everything is timed by frames counted from that moment, with
 * SetLevel stepping the levels and DropItem spawning pickups. One TargetListFinder links the
 * halves: the drones are added with it while building, and the director later gives it to the
 * level as its levelUtility.
 */
#include "content/TankShowcase.h"

#include <cmath>
#include <vector>

#include "components/TakeDamageSystem.h"
#include "components/ValueComponents.h"
#include "content/PlayerTemplates.h"
#include "content/SceneBuilder.h"
#include "content/TargetDrones.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "enemies/EnemyController.h"
#include "items/BaseItemController.h"
#include "items/ItemManagerController.h"
#include "level/LevelController.h"
#include "level/LevelUtility.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "player/PlayerStat.h"
#include "ui/UIController.h"

namespace {
// Frames each skill level is shown for (6 s at 60 frames per second).
constexpr int kFramesPerLevel = 360;

// Drives the showcase: once the game has started up, puts it in play with the finder's level, the tank
// in the nearest-target scheme, and raises every skill and upgrade one level every kFramesPerLevel.
class TankShowcaseDirector : public MyBehaviour {
public:
    // Must be set before the first Update that sees the menu state, because the level made there
    // takes its levelUtility from it.
    Ref<TargetListFinder> finder;
    // The level SetLevel last applied, 0 before the first call; Update compares against it so that
    // a level is applied once and not again on each frame.
    int level = 0;
    // Frame count at which play began. A negative value means not started yet, so it also serves
    // as the started flag.
    int startFrame = -1;

    void Update() override {
        GameController* gc = GameController::Current();
        GameStatsController* stats = GameStatsController::Instance();
        PlayerController* tank = PlayerController::instance;
        if (!gc || !stats || !tank) return;
        if (startFrame < 0) {
            // Nothing has been changed at this point, so leaving here simply tries again on the
            // next frame.
            if (gc->state != GameController::State::MENU) return;
            startFrame = int(Time::frameCount());
            GameObject* levelObject = gameObject->scene()->CreateGameObject("ShowcaseLevel");
            auto* showcaseLevel = levelObject->AddComponent<TargetRangeLevel>();
            showcaseLevel->levelUtility = finder.get();
            gc->levelController = showcaseLevel;
            gc->mode = GameController::Mode::NORMAL;
            gc->state = GameController::State::INGAME;
            if (UIController* ui = UIController::Current()) ui->OnUIInGame();  // the HUD instead of the menu
            // The fresh progress comes first, since the next line and SetLevel write into
            // tempProgress.
            stats->NewTempProgress();
            stats->tempProgress.unlockedLevelId = 10;
            stats->config.touchId = 3;  // already stored: selecting it saves nothing
            PlayerActivator::OnClickChangeTouch(3);
            tank->preparingTime = 0.2f;
            // Level 1 is in place before the tank is told that play has begun, so its start
            // already works with those stats.
            SetLevel(1);
            tank->OnPlayerInGame();
            return;
        }
        int frame = int(Time::frameCount()) - startFrame;
        // Integer division gives the steps: frames 0 to 359 want level 1, frame 360 wants 2 and
        // frame 720 wants 3. Frame 1080 would want 4, which the limit below rejects, so level 3
        // stays.
        int wanted = 1 + frame / kFramesPerLevel;
        if (wanted != level && wanted <= 3) SetLevel(wanted);
        // An item over the tank every 2.5 s, to see it fall, land and be picked up with its text.
        if (frame > 300 && frame % 150 == 0) DropItem(frame / 150);
    }

private:
    // The number n picks both the kind and the side. The first drop comes at frame 450 with n = 3:
    // kind 3 (bullet rate), one unit to the left of the tank. Then n = 4 drops the laser skill
    // straight above it and n = 5 the bullet damage item to the right.
    void DropItem(int n) {
        GameController* gc = GameController::Current();
        ItemManagerController* items = gc ? gc->itemManagerController : nullptr;
        PlayerController* tank = PlayerController::instance;
        if (!items || !tank) return;
        const Prefab kinds[] = {items->bulletDamageItemPrefab, items->shieldItemPrefab, items->bombItemPrefab,
                                items->bulletRateItemPrefab, items->laserSkillItemPrefab};
        const Prefab& kind = kinds[n % 5];
        Vector3 above = tank->transform->position() + Vector3{float(n % 3) - 1, 9, 0};
        LevelController* level = LevelController::Current();
        // Parented to the current level when there is one, otherwise left without a parent.
        GameObject* g = Instantiate(kind, above, 0, level ? level->transform : nullptr);
        if (auto* item = g ? g->GetComponent<BaseItemController>() : nullptr) item->ManualStart();
    }

    // Relies on the caller for a live GameStatsController; Update has checked it before either
    // call.
    void SetLevel(int l) {
        level = l;
        GameStatsController* stats = GameStatsController::Instance();
        Progress& p = stats->tempProgress;
        for (int& skill : p.skills) skill = l;
        // Upgrades run one ahead of the skills: showcase level 3 sets them to 4.
        p.bulletDamageLevel = p.bulletRateLevel = p.bulletRaysLevel = p.tankSpeedLevel = l + 1;
        p.bomb = l;
        PlayerStat::SetShield(l);
        // These two calls take no level, so the progress above has to be written before them.
        PlayerStat::UpdateTankStat();
        PlayerStat::UpdateSprites();
        // Shooting is activated again only on a tank whose gun is already active; otherwise this
        // leaves it alone.
        if (PlayerController* tank = PlayerController::instance; tank && tank->gunActive)
            PlayerActivator::ActivateShoot();
    }
};

// The twelve items on a shelf under the HUD, to look at their pictures.
void ItemShelf(Scene& scene) {
    const char* items[] = {"items/shield",
                           "items/bomb",
                           "items/tank_speed",
                           "items/bullet_rate",
                           "items/bullet_rays",
                           "items/bullet_damage",
                           "items/skill_shield",
                           "items/skill_missile",
                           "items/skill_extra_missile",
                           "items/skill_laser",
                           "items/skill_lightning",
                           "items/skill_explode"};
    for (int i = 0; i < 12; ++i) {
        GameObject* g = scene.CreateGameObject(items[i]);
        // Six columns 1.8 apart and two rows 1.1 apart, with x running from -4.5 to 4.5. Item 7 is
        // column 1 of row 1, at (-2.7, 5.3); the row relies on i / 6 being an integer division.
        g->transform->localPosition = {-4.5f + float(i % 6) * 1.8f, 6.4f - float(i / 6) * 1.1f, 0};
        auto* r = g->AddComponent<SpriteRenderer>();
        r->SetSprite(items[i]);
        r->sortingOrder = 14;
    }
}
}  // namespace

void BuildTankShowcase(Scene& scene) {
    BuildGameScene(scene);
    scene.BeginBuild();
    GameObject* director = scene.CreateGameObject("TankShowcase");
    auto* finder = director->AddComponent<TargetListFinder>();
    // The finder is handed over before the build ends, so the director never updates without it.
    director->AddComponent<TankShowcaseDirector>()->finder = finder;
    AddTargetDrone(scene, *finder, {-2.5f, 4.5f, 0}, 0);
    AddTargetDrone(scene, *finder, {2.5f, 2.5f, 0}, 2);
    AddTargetDrone(scene, *finder, {0, 0.5f, 0}, 4);
    AddTargetDrone(scene, *finder, {-3.5f, -2.5f, 0}, 1);
    ItemShelf(scene);
    scene.EndBuild();
}
