/*
 * Builds the shop screen and its warning pop-up, and connects them to their controllers. Each
 * widget is created under its screen root and, where the controller needs it later, stored in one
 * of the controller's fields; button clicks go back to the controller through lambdas. The
 * per-skill lists are filled in one loop, so entry i of each belongs to skill i. Creation order
 * matters for looks: a sibling made later lies over the earlier ones.
 */
#include "components/TransformExecutors.h"
#include "content/ArtPalette.h"
#include "content/ScreenBuilder.h"
#include "content/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ShopScreenController.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

using namespace ArtPalette;
using namespace ScreenKit;

namespace {
constexpr Color kCard = kPanelColor;
// Indexed by skill number, as are the icon files and the click handlers, so the order can't change
// alone. There must be at least kSkills entries. The texts also serve as translation keys.
const char* const kSkillNames[] = {"SHIELD ORB",    "MISSILE",   "LASER",
                                   "EXTRA MISSILE", "LIGHTNING", "EXPLOSION"};

// A level picture and its white silhouette laid over it.
ShopScreenController::ImagesCombo Combo(Scene& scene, Transform* parent, const std::string& sprite,
                                        const UILayout& layout) {
    // One name gives both files: "laser_1" loads "ui/shop/laser_1" and "ui/shop/laser_1_white".
    // The shared layout makes the silhouette cover its picture exactly.
    ShopScreenController::ImagesCombo c;
    c.image = Picture(scene, parent, sprite, layout, "ui/shop/" + sprite);
    c.white = Picture(scene, parent, sprite + " White", layout, "ui/shop/" + sprite + "_white");
    return c;
}

// The orb's pivot at the tank's centre, the orb out at its radius; turned by its executor.
RotateByAngleSpeedExecutor* OrbPivot(Scene& scene, Transform* parent, int i) {
    // The orb hangs 185 units above this small rectangle, so turning the rectangle carries the orb
    // round a circle of that radius. At the top its edge reaches 10 + 185 + 35 = 230, the upper
    // edge of the 460-unit-high preview.
    RectTransform* pivot = UIFactory::CreateRect(scene, "OrbRotate" + std::to_string(i), parent,
                                                 UILayout::At({0.5f, 0.5f}, {0, 10}, {10, 10}));
    Picture(scene, pivot->transform, "Orb", UILayout::At({0.5f, 0.5f}, {0, 185}, {70, 70}), "ui/shop/orb");
    auto* r = pivot->gameObject->AddComponent<RotateByAngleSpeedExecutor>();
    // The executor turns the pivot, not the orb, which would otherwise only spin on the spot.
    r->objectTransform = pivot->transform;
    // Starts hidden, and stays so until its object is activated.
    pivot->gameObject->SetActive(false);
    return r;
}
}  // namespace

// Both controllers are published in `ui` as they are made. The click lambdas hold plain pointers
// to them, so a controller has to live as long as its screen's buttons.
void BuildShopScreens(Scene& scene, Transform* canvasRoot, UIController& ui) {
    RectTransform* root = ScreenRoot(scene, canvasRoot, "Shop", Entrance::Fade);
    Transform* r = root->transform;
    auto* shop = root->gameObject->AddComponent<ShopScreenController>();
    ui.shopScreen = shop;

    Label(scene, r, "Header", UILayout::At({0.5f, 1}, {0, -85}, {1000, 120}), "SHOP", FontFace::Display, 80,
          kFireHighlight);
    shop->skillPointsTitle = Value(scene, r, "SkillPoints", UILayout::At({0.5f, 1}, {0, -185}, {1000, 100}),
                                   FontFace::Display, 56, Color::white());

    // The tank with what its skills add.
    Image* stage =
        Panel(scene, r, "Preview", UILayout::At({0.5f, 1}, {0, -470}, {980, 460}), Hex(0x1E1B2E, 0.7f));
    // Positions from here to the cards are measured from the middle of the preview, which reaches
    // 490 units to each side and 230 up and down.
    Transform* s = stage->transform;
    // The three beams share a centre and a height and differ in width, 60, 90 and 130, so one can
    // replace another without shifting.
    shop->laserImages.c1 = Combo(scene, s, "laser_1", UILayout::At({0.5f, 0.5f}, {0, 60}, {60, 300}));
    shop->laserImages.c2 = Combo(scene, s, "laser_2", UILayout::At({0.5f, 0.5f}, {0, 60}, {90, 300}));
    shop->laserImages.c3 = Combo(scene, s, "laser_3", UILayout::At({0.5f, 0.5f}, {0, 60}, {130, 300}));
    shop->lightningImages.c1 =
        Combo(scene, s, "lightning_1", UILayout::At({0.5f, 0.5f}, {-330, 40}, {140, 260}));
    shop->lightningImages.c2 =
        Combo(scene, s, "lightning_2", UILayout::At({0.5f, 0.5f}, {-330, 40}, {170, 300}));
    shop->lightningImages.c3 =
        Combo(scene, s, "lightning_3", UILayout::At({0.5f, 0.5f}, {-330, 40}, {200, 340}));
    shop->explodeImages.c1 = Combo(scene, s, "explode_1", UILayout::At({0.5f, 0.5f}, {330, 40}, {150, 150}));
    shop->explodeImages.c2 = Combo(scene, s, "explode_2", UILayout::At({0.5f, 0.5f}, {330, 40}, {210, 210}));
    shop->explodeImages.c3 = Combo(scene, s, "explode_3", UILayout::At({0.5f, 0.5f}, {330, 40}, {270, 270}));
    shop->orbs = {OrbPivot(scene, s, 1), OrbPivot(scene, s, 2), OrbPivot(scene, s, 3)};
    // Made after the beams and before the missiles. The tank spans y -201 to -39 and the beams
    // reach down to -90, so it hides their lower ends, while the missiles lie on top of it.
    Picture(scene, s, "Tank", UILayout::At({0.5f, 0.5f}, {0, -120}, {260, 162}), "player/tank");
    shop->missileImages.c1 = Combo(scene, s, "missile", UILayout::At({0.5f, 0.5f}, {-60, -60}, {46, 110}));
    shop->missileImages.c2 = Combo(scene, s, "missile", UILayout::At({0.5f, 0.5f}, {60, -60}, {46, 110}));
    shop->missileImages.c3 = Combo(scene, s, "missile", UILayout::At({0.5f, 0.5f}, {0, -40}, {46, 110}));
    // How large each set's white flash starts: big for the small pods, modest for the beam and blasts.
    shop->missileImages.whiteScale = 4;
    shop->laserImages.whiteScale = 1.6f;
    shop->lightningImages.whiteScale = 2;
    shop->explodeImages.whiteScale = 2.5f;
    ShopScreenController::ExtraMissileImages& x = shop->extraMissileImages;
    x.whiteScale = 3;
    // One picture sits in the middle, then come two pairs mirrored about x = 0: at 170 units to
    // each side, and at 200 and a little higher.
    x.c1 = Combo(scene, s, "extra_missile", UILayout::At({0.5f, 0.5f}, {0, -190}, {110, 40}));
    x.c21 = Combo(scene, s, "extra_missile", UILayout::At({0.5f, 0.5f}, {-170, -150}, {110, 40}));
    x.c22 = Combo(scene, s, "extra_missile", UILayout::At({0.5f, 0.5f}, {170, -150}, {110, 40}));
    x.c31 = Combo(scene, s, "extra_missile", UILayout::At({0.5f, 0.5f}, {-200, -110}, {110, 40}));
    x.c32 = Combo(scene, s, "extra_missile", UILayout::At({0.5f, 0.5f}, {200, -110}, {110, 40}));
    // The left-hand missiles face left.
    for (ShopScreenController::ImagesCombo* c : {&x.c21, &x.c31}) {
        // A negative x scale mirrors the picture in place. The silhouette is flipped as well, or
        // it would no longer match the picture under it.
        c->image->transform->localScale.x = -1;
        c->white->transform->localScale.x = -1;
    }

    // Six skill cards, two columns.
    for (int i = 0; i < ShopScreenController::kSkills; ++i) {
        // Even numbers go left and odd ones right, with a new row every two: skill 3 lands at x
        // 245, y 120 - 250 = -130. Cards of 470 x 230 leave gaps of 20 units both ways.
        float cx = i % 2 == 0 ? -245.f : 245.f, cy = 120.f - 250.f * float(i / 2);
        Image* card = Panel(scene, r, std::string("Skill") + std::to_string(i),
                            UILayout::At({0.5f, 0.5f}, {cx, cy}, {470, 230}), kCard);
        Transform* c = card->transform;
        // `i` is captured by value because the click comes long after the loop has ended.
        UIButtonController* ping =
            IconButton(scene, c, "Ping", UILayout::At({0, 0.5f}, {95, 0}, {150, 150}), kSkyShade,
                       "ui/shop/icon_" + std::to_string(i), [shop, i] { shop->OnClickPing(i); });
        shop->pingButtons.push_back(ping);
        // Depends on IconButton naming its picture child "Icon"; the result is used without a
        // check, so a rename there must be followed here.
        shop->iconImages.push_back(ping->transform->Find("Icon")->gameObject->GetComponent<Image>());
        // Stretched along the card's top edge: 470 - 210 = 260 units wide and shifted 95 to the
        // right, it spans x 200 to 460 and clears the icon, which ends at 170.
        Text* name = Label(scene, c, "Name", {{0, 1}, {1, 1}, {95, -48}, {-210, 60}, {0.5f, 0.5f}},
                           kSkillNames[i], FontFace::Display, 34, kCreamHighlight);
        // Lets a long name break into two lines instead of running past the card.
        name->horizontalOverflow = HorizontalWrapMode::Wrap;
        shop->decreaseButtons.push_back(TextButton(scene, c, "Decrease",
                                                   UILayout::At({1, 0}, {-270, 70}, {96, 96}), kEnemyRed, "",
                                                   [shop, i] { shop->OnClickDecrease(i); }));
        Picture(scene, shop->decreaseButtons.back()->transform, "Minus", UILayout::Fill(26), "ui/shop/minus");
        // Sits midway between the two buttons, whose centres are 200 units apart; 92 units wide,
        // it fits the 104 left between them.
        shop->skillLevelTexts.push_back(Value(scene, c, "Level", UILayout::At({1, 0}, {-170, 74}, {92, 90}),
                                              FontFace::Display, 50, Color::white()));
        shop->increaseButtons.push_back(TextButton(scene, c, "Increase",
                                                   UILayout::At({1, 0}, {-70, 70}, {96, 96}), kOlive, "",
                                                   [shop, i] { shop->OnClickIncrease(i); }));
        Picture(scene, shop->increaseButtons.back()->transform, "Plus", UILayout::Fill(26), "ui/shop/plus");
        // Made last so that it covers the whole card, buttons included. Its aspect is not
        // preserved, so it fills the card's rectangle.
        shop->lockImages.push_back(
            Picture(scene, c, "Lock", UILayout::Fill(), "ui/shop/lock_card", Color::white(), false));
        // Has to follow the minus and plus pictures, so that they are already among the buttons'
        // children when the images are collected.
        for (auto& b : {shop->decreaseButtons.back(), shop->increaseButtons.back()}) b->CollectImages();
    }

    shop->skillDescriptionText =
        Value(scene, r, "Description", UILayout::At({0.5f, 0.5f}, {0, -640}, {980, 150}), FontFace::Body, 40,
              kCreamHighlight);
    shop->defaultButtons.push_back(TextButton(scene, r, "MainButton",
                                              UILayout::At({0.5f, 0}, {-250, 150}, {440, 170}), kSteelShade,
                                              "MAIN", [shop] { shop->OnClickMain(); }));
    shop->defaultButtons.push_back(TextButton(
        scene, r, "GoButton", UILayout::At({0.5f, 0}, {250, 150}, {440, 170}), kOlive, "GO",
        [shop] { shop->OnClickGo(); }, 84));

    // Its root is made after the shop's under the same canvas, so the pop-up appears over the
    // shop.
    RectTransform* warnRoot = ScreenRoot(scene, canvasRoot, "ShopWarning", Entrance::Pop);
    auto* warning = warnRoot->gameObject->AddComponent<ShopWarningScreenController>();
    ui.shopWarningScreen = warning;
    // Made before the panel, so that it darkens what is behind the panel and not the panel itself.
    Veil(scene, warnRoot->transform);
    Image* panel =
        Panel(scene, warnRoot->transform, "Panel", UILayout::At({0.5f, 0.5f}, {0, 0}, {860, 560}), kCard);
    // The whole sentence is the translation key.
    Label(scene, panel->transform, "Text", UILayout::At({0.5f, 1}, {0, -170}, {760, 200}),
          "Spend your skill points first!", FontFace::Display, 56, Color::white());
    warning->defaultButtons.push_back(TextButton(scene, panel->transform, "OkButton",
                                                 UILayout::At({0.5f, 0}, {0, 130}, {440, 160}), kOlive, "OK",
                                                 [warning] { warning->OnClickOk(); }));
}
