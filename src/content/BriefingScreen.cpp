/*
 * Builds the briefing screen in one pass: titles, map logos, a card for the enemies, a panel for
 * the boss and two buttons. The controller goes on the screen's root first, and the texts, picture
 * groups, frames and buttons it works with are stored in it as they are made. Enemy and boss
 * pictures are all created up front and switched off, so showing one later means activating an
 * object, not building it.
 */
#include "components/Group.h"
#include "content/ArtPalette.h"
#include "content/ScreenBuilder.h"
#include "content/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BriefingScreenController.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"
#include "ui/UIScaleRule.h"

using namespace ArtPalette;
using namespace ScreenKit;

namespace {
// Enemy kinds and bosses with a briefing picture (ui/briefing/<name>), and each boss's name key.
const char* const kEnemies[] = {"Enemy-Fighter",     "Enemy-Helicopter",     "Enemy-Tank",
                                "Enemy-Strafer",     "Enemy-Cruise-Missile", "Enemy-Bomber",
                                "Enemy-Dozer",       "Enemy-Jet-Shield",     "Enemy-Blimp",
                                "Enemy-Big-Missile", "Enemy-Item-Dropper"};
const std::pair<const char*, const char*> kBosses[] = {
    {"Boss-Blimp", "STORM BLIMP"}, {"Boss-Airship", "IRON AIRSHIP"},
    {"Boss-Worm", "SAND WORM"},    {"Boss-Wrecker", "WRECKER"},
    {"Boss-Jumper", "JUMPER"},     {"Boss-Octopus", "SKY OCTOPUS"},
    {"Boss-GunTank", "GUN TANK"},  {"Boss-Helicopter", "WAR HELICOPTER"},
    {"Boss-Ship", "BATTLESHIP"},   {"Boss-Final", "OVERLORD"}};

// The layout given here sets the size of the whole group, because AddMember makes each picture a
// child that fills this holder.
Group* PictureGroup(Scene& scene, Transform* parent, const char* name, const UILayout& layout) {
    RectTransform* holder = UIFactory::CreateRect(scene, name, parent, layout);
    return holder->gameObject->AddComponent<Group>();
}

// The name serves as both object name and file name, so "Enemy-Tank" loads
// "ui/briefing/Enemy-Tank". Members lie exactly on top of each other, which is why each starts
// inactive: otherwise they would all show at once.
void AddMember(Scene& scene, Group* group, const std::string& name) {
    Image* i = Picture(scene, group->transform, name, UILayout::Fill(), "ui/briefing/" + name);
    group->gameObjects.push_back(i->gameObject);
    i->gameObject->SetActive(false);
}
}  // namespace

void BuildBriefingScreen(Scene& scene, Transform* canvasRoot, UIController& ui) {
    RectTransform* root = ScreenRoot(scene, canvasRoot, "Briefing", Entrance::Fade);
    Transform* r = root->transform;
    auto* briefing = root->gameObject->AddComponent<BriefingScreenController>();
    ui.briefingScreen = briefing;

    Label(scene, r, "Header", UILayout::At({0.5f, 1}, {0, -90}, {1000, 100}), "BRIEFING", FontFace::Display,
          54, kCreamHighlight);
    briefing->missionTitleText =
        Value(scene, r, "MissionTitle", UILayout::At({0.5f, 1}, {0, -228}, {1040, 176}), FontFace::Display,
              124, kFireHighlight);

    // The map's logo, hung from the top like the titles above it, so that they grow together.
    for (int i = 0; i < 4; ++i)
        briefing->logoImages.push_back(Picture(scene, r, "Logo" + std::to_string(i),
                                               UILayout::At({0.5f, 1}, {0, -460}, {300, 300}),
                                               "ui/map_" + std::to_string(i)));

    // The enemy frame grows out of the logo; the card slides into it from the right.
    Image* frame =
        Panel(scene, r, "EnemyFrame", UILayout::At({0.5f, 0.5f}, {0, 70}, {980, 560}), Hex(0x1E1B2E, 0.82f));
    briefing->frameTransform = frame->transform;
    frame->gameObject->AddComponent<UIScaleRule>()->mode =
        UIScaleRule::Mode::Fixed;  // its code grows it out of the logo
    Label(scene, frame->transform, "EnemiesTitle", {{0, 1}, {1, 1}, {0, -50}, {-60, 70}, {0.5f, 0.5f}},
          "ENEMIES", FontFace::Display, 50, kEnemyRedLight, TextAnchor::MiddleCenter);
    RectTransform* card = UIFactory::CreateRect(scene, "EnemyCard", frame->transform,
                                                UILayout::At({0.5f, 0.5f}, {0, -30}, {940, 440}));
    briefing->enemyFrameTransform = card->transform;
    // An empty marker for the card's place out of view. A card 940 wide centred here has its left
    // edge at 1100 - 470 = 630, past the frame's right edge at 980 / 2 = 490. The height matches
    // the card's -30, so the slide stays level.
    briefing->enemyFrameHideTransform =
        UIFactory::CreateRect(scene, "EnemyCardHide", frame->transform,
                              UILayout::At({0.5f, 0.5f}, {1100, -30}, {10, 10}))
            ->transform;
    // Shares its centre with the pictures and is 30 larger, which leaves a rim of 15 on each side.
    Panel(scene, card->transform, "PictureBack", UILayout::At({0, 0.5f}, {170, 0}, {310, 310}), kSkyShade);
    Group* enemies =
        PictureGroup(scene, card->transform, "EnemyImages", UILayout::At({0, 0.5f}, {170, 0}, {280, 280}));
    for (const char* e : kEnemies) AddMember(scene, enemies, e);
    briefing->enemyImages = enemies;
    // Stretched with the card: the width is 940 - 370 = 570 and the centre 470 + 185 = 655, so the
    // text starts at 370, clear of the picture's backing, which ends at 170 + 155 = 325.
    briefing->enemyTitleText =
        Value(scene, card->transform, "EnemyTitle", {{0, 1}, {1, 1}, {185, -70}, {-370, 80}, {0.5f, 0.5f}},
              FontFace::Display, 50, kFireHighlight, TextAnchor::MiddleLeft);
    briefing->enemyTitleText->horizontalOverflow = HorizontalWrapMode::Overflow;  // one line, shrunk to fit
    // Its top edge is 110 below the card's top, just where the title's box ends (70 + 40). Change
    // one and the other has to follow.
    briefing->enemyDescriptionText = Value(scene, card->transform, "EnemyDescription",
                                           {{0, 0}, {1, 1}, {185, -40}, {-370, -140}, {0.5f, 0.5f}},
                                           FontFace::Body, 40, kCreamHighlight, TextAnchor::MiddleLeft);
    briefing->enemyDescriptionText->lineSpacing = 1.15f;

    // The boss.
    Image* bossPanel =
        Panel(scene, r, "BossPanel", UILayout::At({0.5f, 0.5f}, {0, -410}, {980, 340}), Hex(0x1E1B2E, 0.82f));
    bossPanel->gameObject->AddComponent<UIScaleRule>()->mode =
        UIScaleRule::Mode::Fixed;  // as wide as the enemies' frame
    Label(scene, bossPanel->transform, "BossTitle", {{0, 1}, {0.5f, 1}, {0, -56}, {-40, 70}, {0.5f, 0.5f}},
          "BOSS", FontFace::Display, 50, kEnemyRedLight);
    // Takes the right side of the panel, from 510 to 950 of its 980, while the title and name keep
    // to the left half.
    Group* bosses = PictureGroup(scene, bossPanel->transform, "BossImages",
                                 UILayout::At({1, 0.5f}, {-250, 0}, {440, 300}));
    // One loop fills both lists, so a boss has the same index among the pictures as among the name
    // keys.
    for (const auto& [name, key] : kBosses) {
        AddMember(scene, bosses, name);
        briefing->bossNameKeys.emplace_back(name, key);
    }
    briefing->bossImages = bosses;
    briefing->bossNameText = Value(scene, bossPanel->transform, "BossName",
                                   {{0, 0}, {0.5f, 1}, {10, -30}, {-40, -80}, {0.5f, 0.5f}},
                                   FontFace::Display, 58, Color::white());

    // The click handlers hold a plain pointer to the controller, which works because the buttons
    // sit under the same root object that carries it.
    briefing->defaultButtons.push_back(TextButton(
        scene, r, "GoButton", UILayout::At({0.5f, 0}, {150, 170}, {560, 180}), kOlive, "GO",
        [briefing] { briefing->OnClickGo(); }, 84));
    briefing->defaultButtons.push_back(TextButton(
        scene, r, "BackButton", UILayout::At({0.5f, 0}, {-330, 170}, {300, 150}), kSteelShade, "BACK",
        [briefing] { briefing->OnClickBack(); }, 56));
}
