/*
 * Builds two demonstration scenes from the same enemy templates. The gallery places frozen copies
 * in rows over a split backdrop, while the wave spawns enemies through a level controller and lets
 * a director component time spawns, kills, background changes and the final retreat. Both builders
 * work between BeginBuild and EndBuild, and both register the effect and enemy templates before
 * looking any up. The shared Holders step makes the parent objects under which clones, effects and
 * bullets are kept. What depends on running components is left to their Start and Update.
 */
#include "content/EnemiesScene.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSceneBuilder.h"
#include "backgrounds/BackgroundsController.h"
#include "components/TakeDamageSystem.h"
#include "components/TransformController.h"
#include "content/ArtPalette.h"
#include "content/BackgroundsBuilder.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/SceneBuilder.h"
#include "core/CameraInstance.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyNormalBigMissileController.h"
#include "enemies/EnemyNormalDozerController.h"
#include "level/LevelController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "player/PlayerController.h"
#include "pool/PoolManager.h"

using namespace ArtPalette;

namespace {
constexpr Color kNight = Hex(0x141226);

// The game controller's holders and play zone, without the game's start-up.
class ShowcaseGameController : public GameController {
public:
    // Replaces the base Start, so only these steps run. The play zone is measured before the
    // borders are placed. The background check matters because the gallery leaves that pointer
    // unset, while the wave scene assigns it during the build.
    void Start() override {
        MeasurePlayZone();
        PlaceBorders();
        if (backgroundController) {
            backgroundController->ManualStart(true);
            backgroundController->SetSpeed(1);
        }
    }
};

void Label(Scene& scene, const std::string& text, Vector3 at, Color color) {
    GameObject* g = scene.CreateGameObject("Label");
    g->transform->localPosition = at;
    auto* t = g->AddComponent<TextMesh>();
    t->text = text;
    t->font = FontFace::Body;
    t->characterSize = 0.26f;
    t->color = color;
    t->outlineWidth = 0.14f;
    t->outlineColor = kInk;
    t->sortingOrder = 60;
}

// Left half bright sky over green fields, right half night over a dark ground.
void SplitSky(Scene& scene) {
    // Each half is 5.625 wide and centred 2.8125 from the middle, so the day side covers x from
    // -5.625 to 0 and the night side from 0 to 5.625, meeting without a gap.
    ColourBox(scene, "DaySky", {-2.8125f, 0, 0}, {5.625f, 20}, kSkyHighlight, -20);
    ColourBox(scene, "NightSky", {2.8125f, 0, 0}, {5.625f, 20}, kNight, -20);
    // The ground strips sit one sorting step above the skies. With centre -9.6 and height 0.8 they
    // cover y from -10 to -9.2, flush with the bottom of the 20-unit sky.
    ColourBox(scene, "DayGround", {-2.8125f, -9.6f, 0}, {5.625f, 0.8f}, kOliveHighlight, -19);
    ColourBox(scene, "NightGround", {2.8125f, -9.6f, 0}, {5.625f, 0.8f}, kRubber, -19);
}

// Call this after the effect templates are registered, because the floating score prefab is looked
// up here. The wave scene keeps the returned pointer to fill in the enemy data, the background and
// the level. The gallery has no need of it.
ShowcaseGameController* Holders(Scene& scene) {
    auto* game = scene.CreateGameObject("GameController")->AddComponent<ShowcaseGameController>();
    game->cloneObjectsParent = scene.CreateGameObject("CloneObjects")->transform;
    game->fxParent = scene.CreateGameObject("FX")->transform;
    game->trailFxParent = scene.CreateGameObject("TrailFX")->transform;
    game->enemiesParent = scene.CreateGameObject("Enemies")->transform;
    game->enemyBulletsParent = scene.CreateGameObject("EnemyBullets")->transform;
    game->floatingScorePrefab = Templates::Find(EffectTemplates::kFloatingScore);
    return game;
}

// Holds an object in place: its movers stop and its body rests.
void Freeze(GameObject* g) {
    // Movers are gathered from the children too, since a template may hang them below its root.
    // Objects whose name begins with "Tail" are skipped, so their movers keep their own start
    // setting.
    std::vector<TransformController*> movers;
    g->GetComponentsInChildren(movers);
    for (TransformController* t : movers)
        if (!t->gameObject->name.starts_with("Tail")) t->activateWhenStart = false;
    // The dozer is driven by its own controller's speed on a dynamic body, so switching off the
    // transform movers would not be enough to hold it.
    if (auto* dozer = g->GetComponent<EnemyNormalDozerController>()) dozer->speed = 0;
    if (auto* body = g->GetComponent<Rigidbody2D>()) body->SetGravityScale(0);
}

// Puts a big missile into its rising or falling look on its first frame.
class BigMissilePose : public Component {
public:
    // Set by the builder after the component is added and read in Start, so it has to be set
    // before the scene runs.
    bool falling = false;
    void Start() override {
        // The reuse step comes first because it puts the missile into its starting look and plays
        // the matching plume, which does not play by itself. ShowState then moves a falling copy
        // on to the second look. In the opposite order the reuse step would undo the change.
        if (auto* reuse = gameObject->GetComponent<EnemyNormalBigMissileReuseExtraExecutor>())
            reuse->Execute();
        if (falling)
            if (auto* m = gameObject->GetComponent<EnemyNormalBigMissileController>()) m->ShowState();
    }
};

// Puts one copy on the day side at x -2.8 and one on the night side at 2.8, with the label centred
// between them on the same row.
void Show(Scene& scene, const char* name, float y, float scale) {
    Prefab p = Templates::Find(name);
    for (float x : {-2.8f, 2.8f}) {
        GameObject* g = Instantiate(p, {x, y, 0}, 0, nullptr);
        // A copy that could not be made is skipped, so the rest of the row and its label still
        // appear.
        if (!g) continue;
        g->transform->localScale = {scale, scale, 1};
        Freeze(g);
    }
    Label(scene, name, {0, y + 0.02f, 0}, kEnergyHighlight);
}
}  // namespace

// The order matters here: sprites are loaded and templates registered before Holders and Show look
// anything up. No level or player is made, so the enemies only stand in their rows.
void BuildEnemiesScene(Scene& scene) {
    SpriteLibrary::EnsureLoaded();
    scene.BeginBuild();
    Camera* camera = BuildMainCamera(scene);
    camera->gameObject->AddComponent<CameraInstance>()->mainCamera = camera;
    SplitSky(scene);
    EffectTemplates::RegisterAll();
    EnemyTemplates::RegisterAll();
    Holders(scene);
    scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();

    // Enemies at their play size, then the projectiles enlarged 1.5 times so details show.
    float y = 9.1f;
    for (const char* name : EnemyTemplates::kEnemies) {
        // Compared as text, not as pointers, so the match does not depend on both names sharing
        // one address. The big missile is left out because it gets a row of its own with two
        // looks.
        if (std::string(name) == EnemyTemplates::kBigMissile) continue;
        Show(scene, name, y, 1);
        // Rows go downwards from 9.1 in steps of 1.32, so the second lands at 7.78 and the third
        // at 6.46.
        y -= 1.32f;
    }
    // The big missile in both its looks, set once the objects are live.
    for (float x : {-2.8f, 2.8f})
        for (int look = 0; look < 2; ++look) {
            // The two looks stand 0.9 to either side of the usual column, giving x positions -3.7
            // and -1.9 by day, 1.9 and 3.7 by night. Look 0 is the rising one and look 1 the
            // falling one.
            GameObject* g = Instantiate(Templates::Find(EnemyTemplates::kBigMissile),
                                        {x + (look ? 0.9f : -0.9f), y - 0.4f, 0});
            Freeze(g);
            auto* pose = g->AddComponent<BigMissilePose>();
            pose->falling = look == 1;
        }
    Label(scene, EnemyTemplates::kBigMissile, {0, y - 0.4f, 0}, kEnergyHighlight);
    // Leaves room for the tall missile row before the projectile grid starts.
    y -= 2.2f;
    int i = 0;
    for (const char* name : EnemyTemplates::kProjectiles) {
        // Five projectiles to a row, 0.7 apart, with rows 0.8 apart. For i = 7 the column is -4.6
        // + 2 * 0.7 = -3.2 and the row is one step down. Both i % 5 and i / 5 are whole-number
        // operations, so the conversion to float must stay outside them.
        float column = -4.6f + float(i % 5) * 0.7f;
        float row = y - float(i / 5) * 0.8f;
        // The offset of 5.2 repeats the grid on the night side: its columns run from 0.6 to 3.4,
        // against -4.6 to -1.8 by day.
        for (float side : {0.f, 5.2f}) {
            GameObject* g = Instantiate(Templates::Find(name), {column + side, row, 0});
            g->transform->localScale = {1.5f, 1.5f, 1};
            Freeze(g);
        }
        ++i;
    }
    scene.EndBuild();
}

namespace {
// Drives the stand-in tank to and fro along the ground.
class ShowcaseTank : public PlayerController {
public:
    float t = 0;
    // Overrides the player's own Update, so the position comes from this sine alone. It swings 4.2
    // units to either side, and a full trip takes about 9 seconds (2 * pi / 0.7).
    void Update() override {
        t += Time::deltaTime();
        float x = 4.2f * std::sin(t * 0.7f);
        transform->localPosition = {x, -9.2f, 0};
    }
};

// Plays the wave: a mix of every kind, sent as a level sends them, some shot down along the way, and the
// tank's "death" at 20 seconds.
class WaveDirector : public MyBehaviour {
public:
    Ref<LevelController> level;
    Ref<BackgroundsController> backgrounds;
    // Starts at 0 to match the first set the timer picks, so SetSpriteId is first called when the
    // timer reaches another set, at five seconds.
    int shownSet = 0;
    // Times are in seconds since the director started: the first enemy goes out on the first
    // update and the first kill waits until 3.
    float t = 0, nextSpawn = 0, nextKill = 3;
    bool ranAway = false;
    int sent = 0;

    void Update() override {
        t += Time::deltaTime();
        // Every picture set in turn, five seconds each.
        int set = int(t / 5) % BackgroundsBuilder::kSetCount;
        // Switches only when the set changes, not on each frame. At t = 12, int(12 / 5) gives 2,
        // and the remainder wraps round to 0 after the last set.
        if (BackgroundsController* b = backgrounds.get(); b && set != shownSet) {
            shownSet = set;
            b->SetSpriteId(set);
        }
        // Without a level there is nothing to spawn into, but the backgrounds above keep changing.
        LevelController* l = level.get();
        if (!l) return;
        if (!ranAway && t >= nextSpawn) {
            static constexpr const char* kMix[] = {
                EnemyTemplates::kFighter,   EnemyTemplates::kStrafer, EnemyTemplates::kHelicopter,
                EnemyTemplates::kBomber,    EnemyTemplates::kFighter, EnemyTemplates::kCruiseMissile,
                EnemyTemplates::kJetShield, EnemyTemplates::kTank,    EnemyTemplates::kBlimp,
                EnemyTemplates::kStrafer,   EnemyTemplates::kDozer,   EnemyTemplates::kBigMissile,
            };
            // The remainder walks through the twelve entries and starts over, so the thirteenth
            // enemy sent is a fighter again. Fighter and strafer are listed twice to make them
            // more common.
            const char* name = kMix[sent % std::size(kMix)];
            l->DoSpawnEnemy(Templates::Find(name));
            ++sent;
            // Counted from the present time, not from the planned one, so a long frame delays the
            // next enemy and does not leave a backlog.
            nextSpawn = t + 0.45f;
        }
        if (!ranAway && t >= nextKill && !l->normalEnemyControllers.empty()) {
            // Shoot one down, as the tank's gun would.
            auto list = l->normalEnemyControllers;
            // The pick may be an enemy that no longer exists, hence the check. The damage of 1000
            // is far above the largest hull health in the flight and ground templates, the dozer's
            // 260.
            if (NormalEnemyController* e = list[Random::Range(0, int(list.size()))].get())
                e->PlayerBulletHit_FromPlayerBullet(1000);
            nextKill = t + 1.1f;
        }
        if (!ranAway && t >= 20) {
            // Set once and not cleared, so the retreat is ordered a single time and both spawning
            // and shooting stop for good.
            ranAway = true;
            // Works on a copy, so the loop stays valid even if enemies leave the level's own list
            // while it runs.
            auto list = l->normalEnemyControllers;
            for (auto& e : list)
                if (e) e->RunAway_FromLevelController();
        }
    }
};
}  // namespace

void BuildWaveScene(Scene& scene) {
    SpriteLibrary::EnsureLoaded();
    scene.BeginBuild();
    Camera* camera = BuildMainCamera(scene);
    camera->gameObject->AddComponent<CameraInstance>()->mainCamera = camera;
    // Unlike the gallery, this scene has statistics, audio and filled pools, because its enemies
    // fire, score and die.
    scene.CreateGameObject("GameStatsController")->AddComponent<GameStatsController>();
    BuildAudioManager(scene);
    EffectTemplates::RegisterAll();
    EnemyTemplates::RegisterAll();
    ShowcaseGameController* game = Holders(scene);
    // Scores from the packed enemy data, as in the game.
    ConfigAssets assets;
    ConfigData data;
    // Load runs only if the assets were read, and the enemy data is handed over only if both steps
    // succeed. On failure the controller keeps what it had and the scene is still built.
    if (ConfigAssets::ReadAll(assets) && ConfigData::Load(assets, data)) game->enemyJson = data.enemyJson;
    auto* pool = scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    // Both template sets add their pool entries to the same manager while the scene is still being
    // built.
    EffectTemplates::AddPoolInitInfos(*pool);
    EnemyTemplates::AddPoolInitInfos(*pool);
    BuildScreenBorders(scene, *game);
    // Assigned during the build, so the controller's Start finds it and gets the background
    // moving.
    game->backgroundController = BackgroundsBuilder::Build(scene, nullptr);

    GameObject* tank = scene.CreateGameObject("Player");
    tank->tag = "Player";
    tank->AddComponent<ShowcaseTank>();
    auto* look = tank->AddComponent<SpriteRenderer>();
    look->SetSprite("player/tank");
    look->sortingOrder = 25;
    // Kinematic, because ShowcaseTank writes the position directly and neither gravity nor impacts
    // should push it.
    tank->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    tank->AddComponent<BoxCollider2D>()->size = {1.5f, 0.9f};

    auto* level = scene.CreateGameObject("Level")->AddComponent<LevelController>();
    // The game controller must know the level, and the director below gets the same one, so
    // spawning and the enemies' own lookups agree.
    game->levelController = level;
    auto* director = scene.CreateGameObject("WaveDirector")->AddComponent<WaveDirector>();
    director->level = level;
    director->backgrounds = game->backgroundController;
    scene.EndBuild();
}
