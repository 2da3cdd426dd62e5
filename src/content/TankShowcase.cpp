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
#include "level/LevelController.h"
#include "level/LevelUtility.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "player/PlayerStat.h"

namespace {
// Frames each skill level is shown for (6 s at 60 frames per second).
constexpr int kFramesPerLevel = 360;

// Drives the showcase: once the game has started up, puts it in play with the finder's level, the tank
// in the nearest-target scheme, and raises every skill and upgrade one level every kFramesPerLevel.
class TankShowcaseDirector : public MyBehaviour {
public:
    Ref<TargetListFinder> finder;
    int level = 0;
    int startFrame = -1;

    void Update() override {
        GameController* gc = gameController();
        GameStatsController* stats = GameStatsController::Instance();
        PlayerController* tank = PlayerController::instance;
        if (!gc || !stats || !tank) return;
        if (startFrame < 0) {
            if (gc->state != GameController::State::MENU) return;
            startFrame = int(Time::frameCount());
            GameObject* levelObject = gameObject->scene()->CreateGameObject("ShowcaseLevel");
            auto* showcaseLevel = levelObject->AddComponent<LevelController>();
            showcaseLevel->levelUtility = finder.get();
            gc->levelController = showcaseLevel;
            gc->mode = GameController::Mode::NORMAL;
            gc->state = GameController::State::INGAME;
            stats->NewTempProgress();
            stats->tempProgress.unlockedLevelId = 10;
            stats->config.touchId = 3;  // already stored: selecting it saves nothing
            PlayerActivator::OnClickChangeTouch(3);
            tank->preparingTime = 0.2f;
            SetLevel(1);
            tank->OnPlayerInGame();
            return;
        }
        int wanted = 1 + (int(Time::frameCount()) - startFrame) / kFramesPerLevel;
        if (wanted != level && wanted <= 3) SetLevel(wanted);
    }

private:
    void SetLevel(int l) {
        level = l;
        GameStatsController* stats = GameStatsController::Instance();
        Progress& p = stats->tempProgress;
        for (int& skill : p.skills) skill = l;
        p.bulletDamageLevel = p.bulletRateLevel = p.bulletRaysLevel = p.tankSpeedLevel = l + 1;
        p.bomb = l;
        PlayerStat::SetShield(l);
        PlayerStat::UpdateTankStat();
        PlayerStat::UpdateSprites();
        if (PlayerController* tank = PlayerController::instance; tank && tank->gunActive)
            PlayerActivator::ActivateShoot();
    }
};

// The twelve items on a shelf at the top, to look at their pictures.
void ItemShelf(Scene& scene) {
    const char* items[] = {"items/shield",       "items/bomb",          "items/tank_speed",
                           "items/bullet_rate",  "items/bullet_rays",   "items/bullet_damage",
                           "items/skill_shield", "items/skill_missile", "items/skill_extra_missile",
                           "items/skill_laser",  "items/skill_lightning", "items/skill_explode"};
    for (int i = 0; i < 12; ++i) {
        GameObject* g = scene.CreateGameObject(items[i]);
        g->transform->localPosition = {-4.5f + float(i % 6) * 1.8f, 8.6f - float(i / 6) * 1.1f, 0};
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
    director->AddComponent<TankShowcaseDirector>()->finder = finder;
    AddTargetDrone(scene, *finder, {-2.5f, 4.5f, 0}, 0);
    AddTargetDrone(scene, *finder, {2.5f, 2.5f, 0}, 2);
    AddTargetDrone(scene, *finder, {0, 0.5f, 0}, 4);
    AddTargetDrone(scene, *finder, {-3.5f, -2.5f, 0}, 1);
    ItemShelf(scene);
    scene.EndBuild();
}
