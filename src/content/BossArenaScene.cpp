#include "content/BossArenaScene.h"

#include <cmath>

#include "bosses/BossController.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "ui/UIController.h"

namespace {

class BossArena : public MyBehaviour {
public:
    // Used unchanged as the template name, so it needs the full form, such as "Boss-Blimp".
    std::string bossName;
    float fightTime = 30;

    void Update() override {
        ++frame_;
        // Setup sets the first spawn time to now, so the first boss appears in this same Update.
        if (frame_ == 3) Setup();
        if (frame_ < 3) return;
        // The stand-in tank sways along the ground so that aimed attacks can be seen following it.
        if (Transform* tank = PlayerController::instance->transform) {
            const PlayZone& zone = GameController::Current()->playZone;
            // Swings 3.2 units to either side of the centre, one full sway taking about 14 seconds
            // (2 * pi / 0.45).
            tank->SetPosition({3.2f * std::sin(Time::time() * 0.45f), zone.bottom + 1.6f, 0});
        }
        BossController* b = boss_.get();
        if (!b) {
            if (Time::time() >= nextSpawn_) Spawn();
            return;
        }
        // The flag keeps BossDie from being called again on the frames while the boss is still
        // dying.
        if (!b->isBossDieExecuted && Time::time() - spawnedAt_ >= fightTime) b->BossDie();
    }

private:
    void Setup() {
        if (UIController* ui = UIController::Current()) ui->gameObject->SetActive(false);
        // No screens over the fight.
        if (GameObject* canvas = gameObject->scene()->Find("Canvas")) canvas->SetActive(false);
        // Bosses that wait for a tank in action (the worm) see one.
        if (PlayerController* player = PlayerController::instance)
            player->playerState = PlayerController::PlayerState::ACTION;
        if (Transform* tank = PlayerController::instance->transform) {
            auto* picture = tank->gameObject->AddComponent<SpriteRenderer>();
            picture->SetSprite("player/tank");
            picture->sortingOrder = 50;
        }
        nextSpawn_ = Time::time();
    }

    void Spawn() {
        GameController* game = GameController::Current();
        Prefab prefab = Templates::Find(bossName);
        if (!game || !prefab) {
            Log::Line("Boss arena: no boss template " + bossName);
            // Pushes the next attempt out of reach, so a wrong name is logged once and not on
            // every frame.
            nextSpawn_ = 1e9f;
            return;
        }
        GameObject* g = Instantiate(prefab, game->enemiesParent);
        BossController* b = g ? g->GetComponent<BossController>() : nullptr;
        if (!b) return;
        b->ManualStart();
        boss_ = b;
        spawnedAt_ = Time::time();
        // With a 30-second fight the next boss is due 39 seconds after this one, even if this one
        // dies early; Update also waits until the old one is gone.
        nextSpawn_ = spawnedAt_ + fightTime + 9;
    }

    int frame_ = 0;
    Ref<BossController> boss_;
    float spawnedAt_ = 0;
    float nextSpawn_ = 0;
};

}  // namespace

void BuildBossArenaScene(Scene& scene, const std::string& bossName, float fightTime) {
    BuildGameScene(scene);
    auto* arena = scene.CreateGameObject("BossArena")->AddComponent<BossArena>();
    arena->bossName = bossName;
    arena->fightTime = fightTime;
}
