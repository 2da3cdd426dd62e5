/*
 * Assembles the playable scene in code, from camera and services to screens, tank and borders.
 * BuildGameScene drives the work, and its order matters because the parts meet through shared
 * stores: templates are registered by name before they are looked up, the pool exists before
 * effects, enemies, player and skills add their entries, and the screens exist before the tank's
 * aiming stick is linked to the HUD. The game controller gathers many of the results in its
 * fields. The camera, border and coloured-box builders can also be called on their own for other
 * scenes.
 */
#include "content/SceneBuilder.h"

#include "audio/AudioManager.h"
#include "audio/AudioSceneBuilder.h"
#include "components/TransformController.h"
#include "content/BackgroundsBuilder.h"
#include "content/BossTemplates.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/GameLayers.h"
#include "content/LevelTemplates.h"
#include "content/PlayerSkillTemplates.h"
#include "content/PlayerTemplates.h"
#include "content/SceneValues.h"
#include "content/ScreenBuilder.h"
#include "content/TutorialTemplates.h"
#include "core/BorderScreenColliderSet.h"
#include "core/CameraInstance.h"
#include "core/DebugScreen.h"
#include "core/GameController.h"
#include "core/MasterCanvasInstance.h"
#include "data/GameStatsController.h"
#include "items/ItemManagerController.h"
#include "level/PrefabList.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "player/MegaLaserManagerController.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "pool/PoolManager.h"
#include "services/AdsManager.h"
#include "services/AnalysticManager.h"
#include "services/OrvoSDK.h"
#include "services/OrvoSDKV1.h"
#include "ui/InGameScreenController.h"
#include "ui/OptionScreenControllers.h"
#include "ui/UIController.h"

namespace {
// One line of the debug overlay: a small text box anchored where the overlay puts it.
Prefab DebugTextTemplate() {
    // Templates are kept by name, so a later call finds the first registration instead of
    // registering the name twice.
    if (Templates::Exists("DebugText")) return Templates::Find("DebugText");
    return Templates::Register("DebugText", [](GameObject& root) {
        auto* r = root.AddComponent<RectTransform>();
        // The height comes from BaseGameController, so a change to the line height there reaches
        // this template too.
        r->SetSizeDelta({500, BaseGameController::kDebugLineHeight});
        auto* t = root.AddComponent<Text>();
        t->fontSize = BaseGameController::kDebugFontSize;
        t->raycastTarget = false;
    });
}

// Makes a box collider on the border layer. The size is set here but the position is not. A
// trigger reports contacts without blocking; trigger = false gives a solid wall.
BoxCollider2D* AddBorder(Scene& scene, Transform* parent, const char* name, Vector2 size, bool trigger) {
    GameObject* g = scene.CreateGameObject(name, parent);
    g->layer = GameLayers::kBorder;
    auto* box = g->AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}
}  // namespace

// The platform services: analytics, adverts and the facade with its shipped implementation.
static void BuildServices(Scene& scene) {
    GameObject* services = scene.CreateGameObject("Services");
    scene.CreateGameObject("AnalysticManager", services->transform)->AddComponent<AnalysticManager>();
    scene.CreateGameObject("AdsManager", services->transform)->AddComponent<AdsManager>();
    auto* sdk = scene.CreateGameObject("OrvoSDK", services->transform)->AddComponent<OrvoSDK>();
    // The facade gets a template of its implementation, not an instance. The registry is asked
    // first, so building the scene again reuses the entry.
    sdk->orvoPrefab =
        Templates::Exists("OrvoSDKV1")
            ? Templates::Find("OrvoSDKV1")
            : Templates::Register("OrvoSDKV1", [](GameObject& root) { root.AddComponent<OrvoSDKV1>(); });
}

// The development test panel down the right edge, above the HUD's buttons.
static void BuildDebugPanel(Scene& scene, Transform* canvasRoot) {
    RectTransform* panel = UIFactory::CreateRect(scene, "DebugPanel", canvasRoot,
                                                 UILayout::At({1, 0.5f}, {-130, 0}, {240, 760}));
    auto* debug = panel->gameObject->AddComponent<DebugScreen>();
    // The click handlers hold this Ref instead of the raw pointer and test get() before calling,
    // so a click does nothing once the reference is empty.
    Ref<DebugScreen> ref(debug);
    // Pairs a button's text with the DebugScreen method it runs, so one lambda in the loop below
    // serves the whole table.
    struct Entry {
        const char* label;
        void (DebugScreen::*action)();
    };
    static const Entry entries[] = {
        {"Restart", &DebugScreen::OnClickReloadScene},
        {"Boss", &DebugScreen::OnClickGoToBoss},
        {"50 s left", &DebugScreen::OnClickTest1},
        {"List (black)", &DebugScreen::OnClickPrintEnemyBlack},
        {"List (white)", &DebugScreen::OnClickPrintEnemyWhite},
        {"Clear list", &DebugScreen::OnClickClearPrint},
    };
    // Six buttons, 100 high and 124 apart, are centred at 320, 196, 72, -52, -176 and -300. The
    // lowest edge is -350, within the panel's half-height of 380; a seventh would be centred at
    // -424 and fall outside.
    float y = 320;
    for (const Entry& e : entries) {
        Button* b = UIFactory::CreateButton(scene, std::string("Debug ") + e.label, panel->transform,
                                            UILayout::At({0.5f, 0.5f}, {0, y}, {230, 100}), nullptr,
                                            Color{0, 0, 0, 0.55f}, e.label, FontFace::Body, 30);
        auto action = e.action;
        b->onClick.AddListener([ref, action] {
            if (DebugScreen* d = ref.get()) (d->*action)();
        });
        y -= 124;
    }
}

Camera* BuildMainCamera(Scene& scene) {
    GameObject* cam = scene.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform->localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = SceneValues::kCameraHalfHeight;
    return camera;
}

GameObject* ColourBox(Scene& scene, const char* name, Vector3 centre, Vector2 size, Color color, int order) {
    GameObject* g = scene.CreateGameObject(name);
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = SpriteLibrary::white();
    sr->color = color;
    sr->sortingOrder = order;
    // The scale is the wanted size divided by the sprite's own size in world units. If the sprite
    // measured 0.5 units, a width of 3 would give a scale of 6.
    Vector2 unit = sr->sprite->sizeUnits;
    g->transform->localPosition = centre;
    g->transform->localScale = {size.x / unit.x, size.y / unit.y, 1};
    return g;
}

void BuildScreenBorders(Scene& scene, GameController& gc) {
    // Far borders catch whatever leaves the screen; the near ones keep the tank on it.
    GameObject* borders = scene.CreateGameObject("Borders");
    // With a half-height of 10, tall is 40, which is 10 units more than the view at either end.
    // Wide is 40 against a view of 11.25, so the walls reach well past the corners.
    const float tall = 2 * SceneValues::kCameraHalfHeight + 20, wide = 40;
    // The side and top borders are triggers, 10 thick, which makes it harder for a fast object to
    // skip over them in one step.
    gc.borderLeft = AddBorder(scene, borders->transform, "BorderLeft", {10, tall}, true)->gameObject;
    gc.borderRight = AddBorder(scene, borders->transform, "BorderRight", {10, tall}, true)->gameObject;
    gc.borderTop = AddBorder(scene, borders->transform, "BorderTop", {wide, 10}, true)->gameObject;
    // Unlike the other three far borders, this one is solid and just 1 thick.
    gc.borderBottom = AddBorder(scene, borders->transform, "BorderBottom", {wide, 1}, false)->gameObject;
    gc.borderLeftNear = AddBorder(scene, borders->transform, "BorderLeftNear", {1, tall}, false);
    gc.borderRightNear = AddBorder(scene, borders->transform, "BorderRightNear", {1, tall}, false);

    // A trigger exactly covering the visible area: enemies notice when they have come on screen.
    BoxCollider2D* screen = AddBorder(scene, borders->transform, "BorderScreen", {1, 1}, true);
    // The box is 1 x 1 at this point, not yet the size of the view; the component is handed the
    // collider so that it can reach it.
    screen->gameObject->AddComponent<BorderScreenColliderSet>()->collider = screen;
}

// Does the wiring in one pass between BeginBuild and EndBuild. Objects made early get fields
// filled much later (the game controller receives its borders last), so the scene is not complete
// before EndBuild.
void BuildGameScene(Scene& scene, bool development) {
    Input::Install(scene);
    scene.BeginBuild();

    Camera* camera = BuildMainCamera(scene);
    camera->gameObject->AddComponent<CameraInstance>()->mainCamera = camera;

    auto* stats = scene.CreateGameObject("GameStatsController")->AddComponent<GameStatsController>();
    AudioManager* audio = BuildAudioManager(scene);
    BuildServices(scene);
    // Effects are registered first because the game controller looks up four of them by name
    // further down.
    EffectTemplates::RegisterAll();
    // One pool serves the whole scene; the enemies, the player and the skills add their entries to
    // it later in this function.
    auto* pool = scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    EffectTemplates::AddPoolInitInfos(*pool);
    EnemyTemplates::RegisterAll();
    EnemyTemplates::AddPoolInitInfos(*pool);

    GameObject* gcObject = scene.CreateGameObject("GameController");
    auto* gc = gcObject->AddComponent<GameController>();
    // Separate parents keep spawned objects sorted by kind. This one must be set before the tank
    // and the skills are built, as both receive it as an argument.
    gc->cloneObjectsParent = scene.CreateGameObject("CloneObjects")->transform;
    gc->fxParent = scene.CreateGameObject("FX")->transform;
    gc->trailFxParent = scene.CreateGameObject("TrailFX")->transform;
    gc->enemiesParent = scene.CreateGameObject("Enemies")->transform;
    gc->enemyBulletsParent = scene.CreateGameObject("EnemyBullets")->transform;
    gc->floatingScorePrefab = Templates::Find(EffectTemplates::kFloatingScore);
    gc->playerFloatingTextPrefab = Templates::Find(EffectTemplates::kPlayerFloatingText);
    gc->miniBossExplodeFXPrefab = Templates::Find(EffectTemplates::kBossMiniExplode);
    gc->finalBossExplodeFXPrefab = Templates::Find(EffectTemplates::kBossFinalExplode);
    // Here RegisterAll itself returns the template to use, so no lookup by name follows.
    gc->tutorialControllerPrefab = TutorialTemplates::RegisterAll();
    // Sounds are found by string, so renaming one in the audio scene means changing it here as
    // well.
    gc->bossDyeingSound = audio->FindSound("bossDyeing");
    gc->bossDestroySound = audio->FindSound("bossDestroy");
    // Gives two results: the background controller as the return value and the ground scroller
    // through the pointer.
    gc->backgroundController = BackgroundsBuilder::Build(scene, &gc->groundScrollerController);
    LevelTemplates::RegisterAll();
    BossTemplates::RegisterAll();
    gc->levelPrefab = Templates::Find(LevelTemplates::kLevel);
    gc->survivalLevelPrefab = Templates::Find(LevelTemplates::kSurvivalLevel);
    // Filled at start-up with the registered templates the level data names.
    gc->enemyPrefabs =
        scene.CreateGameObject("EnemyPrefabs", gcObject->transform)->AddComponent<PrefabList>();
    gc->bossPrefabs = scene.CreateGameObject("BossPrefabs", gcObject->transform)->AddComponent<PrefabList>();
    // The power-ups and the manager that picks what each dropper carries.
    gc->itemManagerController =
        PlayerTemplates::BuildItemManager(scene)->GetComponent<ItemManagerController>();
    // The dropper's name belongs to the enemy templates, so this lookup relies on their
    // registration above.
    gc->itemManagerController->itemDropperPrefab = Templates::Find(EnemyTemplates::kItemDropper);

    // The master canvas: every screen hangs under it.
    Canvas* canvas = UIFactory::CreateCanvas(scene, "Canvas");
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    auto* master = canvas->gameObject->AddComponent<MasterCanvasInstance>();
    master->rect = canvas->gameObject->GetComponent<RectTransform>();
    Transform* canvasRoot = canvas->transform;

    GameObject* ui = scene.CreateGameObject("UIController");
    auto* uiController = ui->AddComponent<UIController>();
    // The UI controller has to exist first, since the builders link their screens into it. The
    // joystick link made after the tank is built needs inGameScreen from here.
    BuildScreens(scene, canvasRoot, *uiController);
    // Whenever a language is applied (at start-up too), the options pop-up marks it.
    stats->languageApplied = [](Language language) {
        // Looks up the current controller at each call and captures nothing from this build. A
        // language applied while there is no UI controller or options pop-up is passed over here.
        // The enum's value serves as the group index.
        if (UIController* u = UIController::Current(); u && u->optionScreen)
            u->optionScreen->SwitchLanguageGroup(int(language));
    };
    // The tank, its sticks (under every screen) and projectiles, and its last skills.
    GameObject* tank = PlayerTemplates::BuildTank(scene, canvasRoot, gc->cloneObjectsParent);
    // The tutorial hides and shows the aiming stick through the HUD.
    if (PlayerController* player = tank ? tank->GetComponent<PlayerController>() : nullptr;
        player && uiController->inGameScreen)
        uiController->inGameScreen->gunJoystick =
            PlayerActivator::JoystickOf(player->gunJoystickRotationController.get());
    PlayerTemplates::AddPoolInitInfos(*pool);
    gc->megaLaserManagerController = PlayerSkillTemplates::BuildSkills(scene, *tank, gc->cloneObjectsParent);
    PlayerSkillTemplates::AddPoolInitInfos(*pool);
    gc->eatItemSound = audio ? audio->FindSound("eatItem") : nullptr;

    // Development overlay: the frame counter and the debug lines (both off in a release scene).
    gc->showFPS = SceneValues::kShowFPS || development;
    gc->showDebugText = SceneValues::kShowDebugText || development;
    gc->fpsText = UIFactory::CreateText(scene, "FPS", canvasRoot, UILayout::At({0, 1}, {110, -40}, {200, 50}),
                                        "", FontFace::Body, 30, TextAnchor::MiddleLeft, Color{1, 1, 1, 0.8f});
    // A full-screen parent for the debug lines. It shares its name with the DebugScreen component,
    // but that component sits on DebugPanel.
    gc->debugScreenTransform =
        UIFactory::CreateRect(scene, "DebugScreen", canvasRoot, UILayout::Fill())->transform;
    gc->debugTextPrefab = DebugTextTemplate();
    // The overlay objects above are made in either case, but the test panel does not exist at all
    // outside development.
    if (development) BuildDebugPanel(scene, canvasRoot);

    BuildScreenBorders(scene, *gc);

    scene.EndBuild();
}
