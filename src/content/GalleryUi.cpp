/*
 * Lays sample widgets over the gallery on their own canvas: a results card with a radial gauge, a
 * joystick, a music slider with a live label and a shop button. Input is installed first,
 * UIFactory makes the widgets inside one build, and the card is then shown by its view name. One
 * component sweeps the gauge, and another feeds the joystick a made-up finger in headless runs.
 * Both hold their widget through a Ref and do nothing once it is empty.
 */
#include "content/GalleryUi.h"

#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIView.h"

namespace {
constexpr Color Hex(unsigned rgb, float a = 1) {
    return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f,
            a};
}

constexpr Color kSkyShade = Hex(0x2F5D9E);
constexpr Color kFire = Hex(0xFF9F2E);
constexpr Color kYellow = Hex(0xFFE45C);
constexpr Color kCream = Hex(0xFFF1C9);
constexpr Color kEnergy = Hex(0x5CF4FF);
constexpr Color kSteel = Hex(0xD5DCE6);

// Sweeps the radial gauge round and round, on unscaled time.
class GalleryGauge : public Component {
public:
    Ref<Image> gauge;
    void Update() override {
        // A sweep takes 1 / 0.35, about 2.9 seconds, and unscaled time keeps it going while the
        // game's time is stopped. At 2 seconds the sum is 1.25, which wraps to a fill of 0.25.
        if (Image* g = gauge.get()) g->fillAmount = Mathf::Repeat(Time::unscaledTime() * 0.35f + 0.55f, 1.f);
    }
};

// Headless runs have no one to touch the screen: a finger holds the joystick up and to the right, so that
// screenshots show the knob deflected. It goes through the real input path.
class GalleryStickDemo : public Component {
public:
    Ref<Joystick> stick;
    int frame = 0;
    void Update() override {
        Joystick* j = stick.get();
        // Frames are counted only in headless runs with a live joystick, so the script below
        // starts from the first such frame and real play gets no injected touches.
        if (!j || !Time::headless()) return;
        constexpr int kFinger = 7;
        Vector2 c = j->screenCenter();
        ++frame;
        // The touch has to begin, on the stick's centre, before it can move, and the same finger
        // number links the two phases.
        if (frame == 5) Input::InjectTouch(kFinger, TouchPhase::Began, c);
        if (frame > 5 && frame <= 40) {
            // Runs from 1/35 on frame 6 to 1 on frame 40, ending 70 right and 45 up from the
            // centre. No end of touch is sent afterwards, so the finger stays down and the knob
            // stays deflected.
            float t = float(frame - 5) / 35.f;
            Input::InjectTouch(kFinger, TouchPhase::Moved, c + Vector2{70.f, 45.f} * t);
        }
    }
};

// The number culture is a global setting, so it is saved, switched for this one call and put back;
// otherwise later numbers elsewhere would be formatted in the culture of the last call.
std::string Score(int64_t value, NumberFormat::Culture culture) {
    NumberFormat::Culture keep = NumberFormat::culture();
    NumberFormat::SetCulture(culture);
    std::string s = NumberFormat::Grouped(value);
    NumberFormat::SetCulture(keep);
    return s;
}
}  // namespace

void AddGalleryUi(Scene& scene) {
    Input::Install(scene);
    Sprite* panel = SpriteLibrary::Get("ui/panel");
    Sprite* button = SpriteLibrary::Get("ui/button");
    Sprite* pill = SpriteLibrary::Get("ui/pill");
    Sprite* knob = SpriteLibrary::Get("ui/knob");
    Sprite* base = SpriteLibrary::Get("ui/stick_base");

    scene.BeginBuild();
    Canvas* canvas = UIFactory::CreateCanvas(scene, "GalleryCanvas", 0);
    // The rectangles below list anchor minimum, anchor maximum, position, size and pivot. The card
    // has all its anchors and its pivot at (1, 1), so its top right corner sits 30 left of and 294
    // below the canvas's.
    Transform* root = canvas->transform;

    // The panel: a results card with English and Vietnamese lines, shown by the UI animation package.
    Image* card =
        UIFactory::CreateSliced(scene, "UIE - ResultPanel", root,
                                {{1, 1}, {1, 1}, {-30, -294}, {600, 384}, {1, 1}}, panel, kSkyShade, 0.25f);
    // Decoration doesn't take touches, so they can reach whatever lies behind it.
    card->raycastTarget = false;
    Transform* c = card->transform;
    // The anchors span the card's width, so the -72 is relative to it: 600 - 72 leaves 528,
    // starting 36 from the left with 36 spare on the right.
    Text* title = UIFactory::CreateText(scene, "Title", c, {{0, 1}, {1, 1}, {36, -22}, {-72, 84}, {0, 1}},
                                        "Chúc mừng!", FontFace::Display, 72, TextAnchor::MiddleLeft, kYellow);
    title->shadow = true;
    const char* rows[] = {"Mission 12 complete", "Nhiệm vụ 12 hoàn thành"};
    const Color rowColors[] = {Color::white(), kCream};
    for (int i = 0; i < 2; ++i)
        UIFactory::CreateText(scene, i == 0 ? "English" : "Vietnamese", c,
                              {{0, 1}, {1, 1}, {36, -112.f - 54.f * float(i)}, {-72, 54}, {0, 1}}, rows[i],
                              FontFace::Body, 40, TextAnchor::MiddleLeft, rowColors[i]);
    const std::string scores[] = {
        "Score  <color=#FFE45C>" + Score(1234567, NumberFormat::Culture::English) + "</color>",
        "Điểm số  <color=#5CF4FF>" + Score(1234567, NumberFormat::Culture::Vietnamese) + "</color>"};
    // These rows are anchored to the card's bottom edge, unlike the two above, and so count
    // upwards: 86 for the first and 30 for the second.
    for (int i = 0; i < 2; ++i)
        UIFactory::CreateText(scene, i == 0 ? "ScoreEnglish" : "ScoreVietnamese", c,
                              {{0, 0}, {1, 0}, {36, 86.f - 56.f * float(i)}, {-72, 56}, {0, 0}}, scores[i],
                              FontFace::Display, 46, TextAnchor::MiddleLeft, Color::white())
            ->shadow = true;
    // A radial gauge in the card's corner (the mega-laser charge kind).
    Image* ring = UIFactory::CreateImage(
        scene, "GaugeBack", c, {{1, 1}, {1, 1}, {-30, -30}, {96, 96}, {1, 1}}, knob, Hex(0x1E1B2E, 0.55f));
    ring->raycastTarget = false;
    Image* gauge = UIFactory::CreateImage(scene, "Gauge", ring->transform, UILayout::Fill(8), knob, kFire);
    gauge->type = Image::Type::Filled;
    gauge->fillMethod = Image::FillMethod::Radial360;
    gauge->fillOrigin = Image::Origin::RadialTop;
    // Just a starting value; GalleryGauge overwrites it on each Update.
    gauge->fillAmount = 0.7f;
    gauge->raycastTarget = false;
    card->gameObject->AddComponent<GalleryGauge>()->gauge = gauge;

    auto* view = card->gameObject->AddComponent<UIView>();
    // UIView::Show at the end finds the card by this name, so the two strings must match.
    view->viewName = "ResultPanel";
    view->showAnimation.fade = {true, 0, 0, 0.35f, Ease::OutQuad};
    // OutBack runs past its target before settling, so the card pops slightly over full size.
    view->showAnimation.scale = {true, {0.6f, 0.6f}, 0.05f, 0.45f, Ease::OutBack};

    // Along the ground: the joystick, a music slider with its label, and the shop button.
    Joystick* stick = UIFactory::CreateJoystick(scene, "Joystick", root,
                                                {{0, 0}, {0, 0}, {170, 150}, {300, 300}, {0.5f, 0.5f}}, 220,
                                                104, base, knob, Color::white(), kSteel);
    stick->handleRange = 0.75f;

    Text* label =
        UIFactory::CreateText(scene, "MusicLabel", root, {{0, 0}, {0, 0}, {350, 196}, {330, 56}, {0, 0.5f}},
                              "Âm nhạc  70%", FontFace::Body, 38, TextAnchor::MiddleLeft, Color::white());
    label->shadow = true;
    Slider* slider = UIFactory::CreateSlider(scene, "MusicSlider", root,
                                             {{0, 0}, {0, 0}, {350, 120}, {320, 76}, {0, 0.5f}}, pill, knob,
                                             Hex(0x1E1B2E, 0.6f), kEnergy, Color::white());
    // Sets the value without calling listeners; the label's starting text already says 70%, so
    // keep the two in step by hand.
    slider->SetValueWithoutNotify(0.7f);
    Ref<Text> labelRef = label;
    slider->onValueChanged.AddListener([labelRef](float v) {
        if (Text* t = labelRef.get())
            t->SetText("Âm nhạc  " + std::to_string(int(std::lround(v * 100))) + "%");
    });

    Button* shop = UIFactory::CreateButton(scene, "ShopButton", root,
                                           {{1, 0}, {1, 0}, {-40, 150}, {330, 140}, {1, 0.5f}}, button, kFire,
                                           "Cửa hàng", FontFace::Display, 58, Color::white());
    // The factory's button carries its caption as a child Text; a button without one skips this
    // styling.
    if (Text* t = shop->GetComponentInChildren<Text>()) {
        t->shadow = true;
        t->shadowColor = Hex(0x1E1B2E, 0.55f);
        t->GetComponent<RectTransform>()->SetAnchoredPosition({0, 7});  // centred on the face above the lip
    }
    UIFactory::CreateText(scene, "ShopHint", root, {{1, 0}, {1, 0}, {-40, 52}, {330, 44}, {1, 0.5f}}, "Shop",
                          FontFace::Body, 34, TextAnchor::MiddleCenter, kCream)
        ->shadow = true;

    GameObject* demo = scene.CreateGameObject("GalleryUiDemo");
    demo->AddComponent<GalleryStickDemo>()->stick = stick;
    scene.EndBuild();

    // Called after EndBuild, when the card and its view are complete.
    UIView::Show("Uncategorized", "ResultPanel");
}
