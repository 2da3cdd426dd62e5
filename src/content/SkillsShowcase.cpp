/*
 * Turns the normal game into a self-running show of the skills. A director component starts
 * survival play from the menu, waits until the tank acts, then raises the skill level by the
 * clock, drops a mega-laser part once per level and sends rows of helicopters. It also holds the
 * aiming stick, choosing targets from a finder it shares with the wave code. Everything is timed
 * from the moment the tank first acts.
 */
#include "content/SkillsShowcase.h"

#include <algorithm>

#include "content/EnemyTemplates.h"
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
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "player/MegaLaserManagerController.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "player/PlayerStat.h"
#include "player/ShieldOrbController.h"
#include "pool/PoolManager.h"
#include "toolkit/Countdown.h"

namespace {
constexpr float kLevelSeconds = 12;    // each skill level is shown this long
constexpr float kPartAt = 1.5f;        // seconds into a level when the part falls
constexpr float kWaveInterval = 1.6f;  // seconds between two rows of helicopters

// Update moves through three phases, told apart by `started`: negative before survival play is
// chosen, zero while the tank drives in, then the time at which the show began.
class SkillsShowcaseDirector : public MyBehaviour {
public:
    // Set by BuildSkillsShowcase and used without a check, so it must be there before the first
    // update.
    Ref<TargetListFinder> finder;
    // Zero matches no real level, so the first frame of the show always applies level 1.
    int level = 0;
    float started = -1;
    // Counted from the start of the show, not in game time.
    float nextWave = 0;
    bool partDropped = false;

    void Update() override {
        GameController* gc = GameController::Current();
        GameStatsController* stats = GameStatsController::Instance();
        PlayerController* tank = PlayerController::instance;
        if (!gc || !stats || !tank) return;
        if (started < 0) {
            // The survival handler is a menu button's, so it is pressed only once the menu is up.
            if (gc->state != GameController::State::MENU) return;
            stats->config.hideTutorial = true;
            stats->config.touchId = 1;
            PlayerActivator::OnClickChangeTouch(1);
            tank->preparingTime = 0.2f;
            gc->OnClickSurvival_MenuScreen();
            started = 0;
            return;
        }
        if (!gc->IsInGame()) return;
        Aim();
        // The show starts once the tank has driven in and acts.
        if (started == 0) {
            if (tank->playerState != PlayerController::PlayerState::ACTION) return;
            started = Time::time();
        }
        float t = Time::time() - started;
        // Gives 1 at t = 0, 2 at t = 12 and 3 at t = 24; at t = 40 the sum is 4 and is capped at
        // 3.
        int wanted = std::min(3, 1 + int(t / kLevelSeconds));
        // Comes before the part check because it changes `level` and clears `partDropped`, both
        // used just below. At t = 13.6 level 2 is 1.6 s old, so its part falls.
        if (wanted != level) SetLevel(wanted);
        float intoLevel = t - float(level - 1) * kLevelSeconds;
        if (!partDropped && intoLevel > kPartAt) DropPart();
        if (t > nextWave) {
            SendWave();
            // Counted from now and not from the planned time, so a long frame doesn't cause a
            // burst of rows.
            nextWave = t + kWaveInterval;
        }
    }

private:
    // Holds the gun stick toward the nearest enemy, as a player would.
    void Aim() {
        PlayerController* tank = PlayerController::instance;
        Transform* target = finder->FindNearestCanDamageEnemyButTankTransform(tank->transform->position());
        // The level's own enemies are searched only when none of the show's helicopters qualifies.
        // This local `level` hides the member of the same name.
        if (LevelController* level = GameController::Current()->levelController.get();
            !target && level && level->levelUtility)
            target =
                level->levelUtility->FindNearestCanDamageEnemyButTankTransform(tank->transform->position());
        Vector3 d = target ? target->position() - tank->transform->position() : Vector3{0, 1, 0};
        // Keeps the gun pointing upwards: an offset of (3, -1) becomes (3, 0.5). It also means the
        // vector is never zero when normalised.
        Vector2 aim{d.x, std::max(d.y, 0.5f)};
        Input::InjectRightStick(aim.normalized());
    }
    void SetLevel(int l) {
        level = l;
        partDropped = false;
        GameStatsController* stats = GameStatsController::Instance();
        // A reference, so the writes reach the stored progress. They come before the PlayerStat
        // calls and the activations, which can then work with the new level.
        Progress& p = stats->tempProgress;
        p.skills[0] = l;  // shield orbs
        p.skills[5] = l;  // explode
        p.bulletRaysLevel = l;
        PlayerStat::SetShield(l);
        PlayerStat::UpdateTankStat();
        PlayerStat::UpdateSprites();
        PlayerController* tank = PlayerController::instance;
        if (SkillShieldOrbController* orbs = tank->skillShieldOrbController.get()) orbs->Activate();
        // Restarts the gun only if it was already firing.
        if (tank->gunActive) PlayerActivator::ActivateShoot();
    }
    // The last part of the gauge falls right above the tank.
    void DropPart() {
        // Set even if the manager turns out to be missing or busy, so that level goes without a
        // part and isn't retried every frame.
        partDropped = true;
        GameController* gc = GameController::Current();
        GameStatsController* stats = GameStatsController::Instance();
        MegaLaserManagerController* manager = gc->megaLaserManagerController;
        if (!manager || manager->IsBusy()) return;
        // With two of three parts held, the one dropped here fills the gauge.
        stats->playerStatsData.megaLaserMaxPart = 3;
        stats->tempProgress.megaLaserPart = 2;
        manager->spawnRate = 1;
        if (Countdown* c = manager->spawnPartCountdown.get()) c->Complete();
        // Set after Complete(), so it holds whatever finishing the countdown does.
        manager->canSpawnPart = true;
        // Released a little outside the tank: it drifts toward the centre, onto the tank.
        Vector3 at = PlayerController::instance->transform->position();
        // A tank at x = -2 gets its part at -3.6, one at x = 1 at 2.6.
        float outside = at.x < 0 ? -1.6f : 1.6f;
        manager->TrySpawnMegaLaserPart({at.x + outside, at.y + 2.5f, 0});
    }
    void SendWave() {
        GameController* gc = GameController::Current();
        Prefab heli = Templates::Find(EnemyTemplates::kHelicopter);
        // Pruned before new ones are spawned: a pooled helicopter that is reused becomes active
        // again, and its old entry would then stay beside the new one.
        finder->targets.erase(
            std::remove_if(finder->targets.begin(), finder->targets.end(),
                           [](const Ref<GameObject>& g) { return !g || !g->activeInHierarchy(); }),
            finder->targets.end());
        for (int i = 0; i < 3; ++i) {
            // The three start 1, 1.8 and 2.6 units above the play zone, so they come in staggered.
            Vector3 at{Random::Range(-4.f, 4.f), gc->playZone.top + 1 + float(i) * 0.8f, 0};
            GameObject* g = PoolManager::PoolInstantiate(heli, at, gc->enemiesParent);
            if (auto* e = g ? g->GetComponent<EnemyController>() : nullptr) {
                e->ManualStart();
                finder->targets.push_back(g);
            }
        }
    }
};
}  // namespace

void BuildSkillsShowcase(Scene& scene) {
    BuildGameScene(scene);
    scene.BeginBuild();
    GameObject* director = scene.CreateGameObject("SkillsShowcase");
    auto* finder = director->AddComponent<TargetListFinder>();
    // The finder is handed over before the build ends, so the director has it from its first
    // update.
    director->AddComponent<SkillsShowcaseDirector>()->finder = finder;
    scene.EndBuild();
}
