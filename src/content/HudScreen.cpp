/*
 * Builds the in-game screen once and hands its parts to InGameScreenController, which is published
 * through the UIController. Two top strips of equal size, the bar and the boss's health, share the
 * layout from Middle, so one can stand in for the other's centre. Parts that appear only at
 * certain moments, such as the boss warning, the speed note and the tutorial text, are created
 * here and left inactive. Creation order matters, because later siblings draw over earlier ones.
 * Button callbacks hold the bare controller pointer, which lives on the root above the buttons.
 */
#include "content/ArtPalette.h"
#include "content/ScreenBuilder.h"
#include "content/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/InGameScreenController.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"
#include "ui/UIScaleRule.h"

using namespace ArtPalette;
using namespace ScreenKit;

namespace {
constexpr const char* kLetterTemplate = "AnnounceLetter";
// Seconds the boss warning shows.
constexpr float kWarningLength = 3.0f;

// One letter of an announcement: a large display character with a heavy shadow.
Prefab LetterTemplate() {
    // A second build of the screen finds the template under its name and reuses it instead of
    // registering it twice.
    if (Templates::Exists(kLetterTemplate)) return Templates::Find(kLetterTemplate);
    return Templates::Register(kLetterTemplate, [](GameObject& root) {
        root.layer = 5;
        auto* r = root.AddComponent<RectTransform>();
        r->SetSizeDelta({200, 200});
        auto* t = root.AddComponent<Text>();
        t->font = FontFace::Display;
        t->fontSize = 140;
        t->alignment = TextAnchor::MiddleCenter;
        // A glyph wider than the 200 unit box runs past its sides instead of wrapping out of
        // place.
        t->horizontalOverflow = HorizontalWrapMode::Overflow;
        t->color = kFireHighlight;
        t->shadow = true;
        t->shadowColor = Hex(0x1E1B2E, 0.8f);
        t->shadowOffset = {0, -8};
    });
}

// The boss warning: a red band with "WARNING" that blinks for three seconds, then reports its end.
Animator* BuildWarning(Scene& scene, Transform* parent, InGameScreenController* hud) {
    RectTransform* band = UIFactory::CreateRect(scene, "BossWarning", parent,
                                                UILayout::At({0.5f, 0.5f}, {0, 120}, {1080, 300}));
    auto* group = band->gameObject->AddComponent<CanvasGroup>();
    Picture(scene, band->transform, "Stripes", UILayout::Fill(), "ui/hazard_band", Color::white(), false);
    Label(scene, band->transform, "WarningText", UILayout::Fill(), "WARNING", FontFace::Display, 150,
          Color::white());
    // The clip's end event can only reach this component, so it has to know the hud before the
    // warning plays.
    auto* done = band->gameObject->AddComponent<IngameScreen_WarningComplete>();
    done->ingame = hud;
    auto* animator = band->gameObject->AddComponent<Animator>();
    // The blink runs on scaled game time, so it slows and stops with the game.
    animator->unscaledTime = false;
    // Idle has no curves; it gives the transition below a state to start from.
    AnimationClip idle;
    idle.name = "Idle";
    idle.length = 0.1f;
    animator->AddClip(idle);
    AnimationClip blink;
    blink.name = "Warning";
    blink.length = kWarningLength;
    blink.loop = false;
    AnimationCurveBinding alpha;
    alpha.property = AnimatedProperty::Custom;
    // The setter outlives this function inside the clip, so it holds a Ref and does nothing once
    // the group is gone. The end event below does the same.
    Ref<CanvasGroup> g = group;
    alpha.setter = [g](float a) {
        if (CanvasGroup* cg = g.get()) cg->alpha = a;
    };
    // Six pulses of half a second fill the three seconds of kWarningLength; change the count, the
    // step and the length together. Each rises from 0.25 to full in 0.12 s, holds until 0.38 s and
    // sinks to the next pulse's first key. For i = 2 the keys are at 1.0, 1.12 and 1.38, and the
    // next pulse starts at 1.5.
    for (int i = 0; i < 6; ++i) {
        float t0 = i * 0.5f;
        alpha.curve.AddKey(t0, 0.25f);
        alpha.curve.AddKey(t0 + 0.12f, 1);
        alpha.curve.AddKey(t0 + 0.38f, 1);
    }
    // The last pulse, begun at 2.5, fades from 2.88 to nothing at 3.0, so the band is invisible
    // when the end event fires. Linear keys keep the plateaus flat at 1.
    alpha.curve.AddKey(kWarningLength, 0);
    alpha.curve.SetLinear();
    blink.curves.push_back(alpha);
    Ref<IngameScreen_WarningComplete> doneRef = done;
    blink.events.push_back({kWarningLength, [doneRef] {
                                if (IngameScreen_WarningComplete* d = doneRef.get()) d->WarningComplete();
                            }});
    animator->AddClip(blink);
    animator->AddBool("animate");
    // This is the only transition: setting "animate" starts the blink, and clearing it leads to no
    // other state.
    animator->AddTransition({"Idle", "Warning", {{"animate", AnimatorConditionMode::If}}});
    band->gameObject->SetActive(false);
    return animator;
}

// The top strips (the bar, and the boss's health in its place) grow as rows: their corners stay in the
// screen's corners. A strip narrower than this no longer has room for the mission's progress.
constexpr float kHudMinWidth = 800;
// The middle of the bar's second row, between the mission's name and the bombs: its insets from the
// strip's left and right edges, so it narrows with the strip.
constexpr float kMiddleLeft = 230, kMiddleRight = 270;
// The rect stretches with its parent, so the size is a difference from the parent's width. The
// offset is (230 - 270) / 2 = -20 and the width difference -500: a strip 1080 wide gives a middle
// 580 wide, from 230 to 810, and the minimum of 800 leaves 300, from 230 to 530. Only the height
// is up to the caller.
UILayout Middle(float height) {
    return {{0, 1},
            {1, 1},
            {(kMiddleLeft - kMiddleRight) / 2, -168},
            {-(kMiddleLeft + kMiddleRight), height},
            {0.5f, 0.5f}};
}

// Row callers pass a minimum width; Overlay callers leave it at 0.
void Keep(GameObject* g, UIScaleRule::Mode mode, float minWidth = 0) {
    auto* rule = g->AddComponent<UIScaleRule>();
    rule->mode = mode;
    rule->minWidth = minWidth;
}

// Returns the image it was given, so that it can wrap a Picture call. The method and origin only
// count once the type is Filled.
Image* Filled(Image* i, Image::FillMethod method, int origin) {
    i->type = Image::Type::Filled;
    i->fillMethod = method;
    i->fillOrigin = origin;
    return i;
}
}  // namespace

// The controller is added first because the callbacks and the warning need its pointer; its fields
// are then filled in as each part is made.
void BuildInGameScreen(Scene& scene, Transform* canvasRoot, UIController& ui) {
    RectTransform* root = ScreenRoot(scene, canvasRoot, "InGame", Entrance::Fade);
    Transform* r = root->transform;
    auto* hud = root->gameObject->AddComponent<InGameScreenController>();
    ui.inGameScreen = hud;
    hud->characterPrefab = LetterTemplate();

    // Edge warnings for ground units, low on each side where they drive in.
    hud->groundWarningLeft = Picture(scene, r, "GroundWarningLeft",
                                     UILayout::At({0, 0}, {80, 420}, {130, 170}), "ui/warning_arrow");
    Image* right = Picture(scene, r, "GroundWarningRight", UILayout::At({1, 0}, {-80, 420}, {130, 170}),
                           "ui/warning_arrow");
    // The negative x scale mirrors the left arrow's sprite, so one picture serves both sides.
    right->transform->localScale = {-1, 1, 1};
    hud->groundWarningRight = right;

    // The top bar: lives, score and bombs, then the mission and the level map.
    RectTransform* bar =
        UIFactory::CreateRect(scene, "Bar", r, {{0, 1}, {1, 1}, {0, 0}, {0, 230}, {0.5f, 1}});
    hud->bar = bar->gameObject;
    Keep(bar->gameObject, UIScaleRule::Mode::Row, kHudMinWidth);
    Image* strip = UIFactory::CreateImage(scene, "Strip", bar->transform, UILayout::Fill(),
                                          SpriteLibrary::Get("ui/hud_bar"), Color::white());
    // The strip is decoration and must not catch touches meant for the game below it.
    strip->raycastTarget = false;
    // The icons stand at x 78, 174 and 270; with a width of 88 that leaves 8 between neighbours.
    // The order in tanks runs from left to right.
    Image* lives[3];
    for (int i = 0; i < 3; ++i)
        lives[i] = Picture(scene, bar->transform, "Live" + std::to_string(i + 1),
                           UILayout::At({0, 1}, {78.f + 96.f * float(i), -70}, {88, 56}), "ui/life");
    hud->tanks = {lives[0], lives[1], lives[2]};
    hud->scoreText = Value(scene, bar->transform, "Score", UILayout::At({0.5f, 1}, {0, -70}, {520, 100}),
                           FontFace::Display, 86, Color::white());
    hud->scoreText->SetText("0");
    hud->speedNote = Label(scene, bar->transform, "SpeedNote", UILayout::At({0.5f, 1}, {300, -70}, {170, 60}),
                           "SPEED 80 %", FontFace::Body, 32, kFireHighlight);
    hud->speedNote->bestFit = true;
    hud->speedNote->gameObject->SetActive(false);
    // Measured from the right edge, the icons stand at -204, -134 and -64, so Bomb1 is the
    // innermost one. Moving them further in means raising kMiddleRight too, or they run into the
    // map.
    Image* bombIcons[3];
    for (int i = 0; i < 3; ++i)
        bombIcons[i] =
            Picture(scene, bar->transform, "Bomb" + std::to_string(i + 1),
                    UILayout::At({1, 1}, {-64.f - 70.f * float(2 - i), -168}, {62, 62}), "ui/bomb");
    hud->missionText =
        Value(scene, bar->transform, "MissionText", UILayout::At({0, 1}, {110, -168}, {180, 64}),
              FontFace::Display, 52, kFireHighlight, TextAnchor::MiddleLeft);
    hud->missionText->SetText("M1");

    RectTransform* map = UIFactory::CreateRect(scene, "Map", bar->transform, Middle(60));
    hud->mapElements.mapElements = map->gameObject;
    UIFactory::CreateSliced(scene, "Track", map->transform,
                            {{0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 22}, {0.5f, 0.5f}},
                            SpriteLibrary::Get("ui/pill"), Hex(0x1E1B2E, 0.6f), 0.45f, 0.25f)
        ->raycastTarget = false;
    // These bare rects mark the ends of the arrow's run, 14 inside the map's edges. They are
    // anchored to those edges, so the run follows the strip's width: 552 for a map 580 wide, 272
    // for one 300 wide.
    hud->mapElements.mapLeftPos =
        UIFactory::CreateRect(scene, "MapLeft", map->transform, UILayout::At({0, 0.5f}, {14, 0}, {4, 4}))
            ->transform;
    hud->mapElements.mapRightPos =
        UIFactory::CreateRect(scene, "MapRight", map->transform, UILayout::At({1, 0.5f}, {-14, 0}, {4, 4}))
            ->transform;
    Picture(scene, map->transform, "Skull", UILayout::At({1, 0.5f}, {10, 0}, {58, 58}), "ui/boss_marker");
    // Starts at the same spot as MapLeft, and is created after the skull so that it draws over it.
    Image* arrow = Picture(scene, map->transform, "MapArrow", UILayout::At({0, 0.5f}, {14, 0}, {62, 62}),
                           "ui/map_marker");
    hud->mapElements.mapArrow = arrow->transform;
    // Takes the map's place but is a child of the bar, not of the map, so it can show while the
    // map is hidden.
    hud->mapElements.survivalModeText =
        Value(scene, bar->transform, "SurvivalModeText", Middle(90), FontFace::Display, 50, kEnergy);
    hud->mapElements.survivalModeText->gameObject->SetActive(false);

    // The mega-laser charge and the bomb button, on the right above the controls.
    hud->pauseButton = IconButton(scene, r, "PauseButton", UILayout::At({1, 1}, {-80, -72}, {112, 112}),
                                  kSteelShade, "ui/pause", [hud] { hud->OnClickMenu(); });
    hud->defaultButtons.push_back(hud->pauseButton);
    // Hangs below the bar's 230 units at its left end, yet as the bar's child it is scaled and
    // hidden with it.
    Image* laserBack = Picture(scene, bar->transform, "MegaLaser",
                               UILayout::At({0, 1}, {90, -320}, {128, 128}), "ui/gauge_ring", Color::white());
    hud->megalaserPosition = laserBack->transform;
    // The charge grows around the ring from the top, starting empty. The icon comes after it and
    // so stays visible on top.
    Image* laserFill =
        Filled(Picture(scene, laserBack->transform, "Charge", UILayout::Fill(10), "ui/gauge_fill", kEnergy),
               Image::FillMethod::Radial360, Image::Origin::RadialTop);
    laserFill->fillAmount = 0;
    hud->megaLaser.valueImage = laserFill;
    Picture(scene, laserBack->transform, "Icon", UILayout::Fill(34), "ui/megalaser");

    UIButtonController* bomb =
        IconButton(scene, r, "BombButton", UILayout::At({1, 0}, {-110, 640}, {170, 170}), kFire, "ui/bomb",
                   [hud] { hud->OnClickBomb(); });
    hud->bombs = {bomb, bombIcons[0], bombIcons[1], bombIcons[2]};
    hud->bombPosition = bomb->transform;
    hud->skipButton = TextButton(
        scene, r, "SkipButton", UILayout::At({1, 1}, {-310, -80}, {260, 110}), kSteelShade, "SKIP",
        [hud] { hud->OnClickSkip(); }, 50);

    // The boss's health takes the place of the mission's progress, which means nothing during the boss.
    RectTransform* healthRow =
        UIFactory::CreateRect(scene, "BossHealth", r, {{0, 1}, {1, 1}, {0, 0}, {0, 230}, {0.5f, 1}});
    // Needs the same rule and minimum width as the bar; otherwise the gauge would not line up with
    // the middle it replaces.
    Keep(healthRow->gameObject, UIScaleRule::Mode::Row, kHudMinWidth);
    hud->healthBarGroup = healthRow->gameObject;
    RectTransform* health = UIFactory::CreateRect(scene, "Gauge", healthRow->transform, Middle(64));
    Label(scene, health->transform, "BossLabel", UILayout::At({0, 0.5f}, {52, 0}, {110, 60}), "BOSS",
          FontFace::Display, 40, kEnemyRedLight);
    // In a gauge 580 wide the back is 580 - 112 = 468 wide and shifted by 56, so it covers 112 to
    // 580 and leaves the left end to the label. The fill below is 12 smaller both ways, which
    // leaves a rim of 6 all round.
    UIFactory::CreateSliced(scene, "HealthBack", health->transform,
                            {{0, 0.5f}, {1, 0.5f}, {56, 0}, {-112, 40}, {0.5f, 0.5f}},
                            SpriteLibrary::Get("ui/pill"), Hex(0x1E1B2E, 0.75f), 0.45f, 0.3f)
        ->raycastTarget = false;
    Image* fill = Filled(Picture(scene, health->transform, "HealthValue",
                                 {{0, 0.5f}, {1, 0.5f}, {56, 0}, {-124, 28}, {0.5f, 0.5f}}, "ui/health_fill",
                                 Color::white(), false),
                         Image::FillMethod::Horizontal, Image::Origin::Left);
    hud->healthBarValue = fill;
    healthRow->gameObject->SetActive(false);

    // Tutorial pointers and text.
    hud->arrowImage = Picture(scene, r, "TutorialArrow", UILayout::At({0.5f, 0.5f}, {0, -300}, {120, 140}),
                              "ui/tutorial_arrow");
    hud->handTutorial =
        Picture(scene, r, "TutorialHand", UILayout::At({0.5f, 0.5f}, {0, -500}, {150, 180}), "ui/hand");
    // The pointers show where things are in play: they keep their place and size.
    Keep(hud->arrowImage->gameObject, UIScaleRule::Mode::Overlay);
    Keep(hud->handTutorial->gameObject, UIScaleRule::Mode::Overlay);
    // High, above the practice planes' band; dark ink on a light rim reads on the pale sky and over planes.
    // Hung from the top, so that it grows downwards with the bar above it.
    Text* tutorial = Value(scene, r, "TutorialText", UILayout::At({0.5f, 1}, {0, -320}, {960, 300}),
                           FontFace::Body, 56, kInk);
    tutorial->shadow = true;
    tutorial->shadowColor = Hex(0xFFF1C9, 0.85f);
    tutorial->shadowOffset = {0, -4};
    tutorial->gameObject->SetActive(false);
    hud->tutorialText = tutorial;

    hud->warningAnimator = BuildWarning(scene, r, hud);
    // Only a point to hang letters on: its size of 10 does not bound the letters, which are 200
    // wide.
    hud->parentFloatCharacter =
        UIFactory::CreateRect(scene, "Announce", r, UILayout::At({0.5f, 0.5f}, {0, 260}, {10, 10}))
            ->transform;
    // The warning band spans the screen and the announcements' letters are sized by their own code.
    Keep(hud->warningAnimator->gameObject, UIScaleRule::Mode::Overlay);
    Keep(hud->parentFloatCharacter->gameObject, UIScaleRule::Mode::Overlay);
    hud->inGameFonts = {FontFace::Display, FontFace::Display};

    // Created last so that it covers the whole screen. It starts fully transparent, and it ignores
    // touches so that the buttons under it still work.
    Image* white = UIFactory::CreateImage(scene, "WhiteBG", r, UILayout::Fill(), nullptr, Color{1, 1, 1, 0});
    white->raycastTarget = false;
    hud->whiteBG = white;
}
