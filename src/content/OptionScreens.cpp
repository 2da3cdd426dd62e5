/*
 * Builds four pop-up screens under the canvas: the confirm question, the pause menu, the options
 * and the accessibility page. Each block makes a screen root, puts the screen's controller on it,
 * hands that controller to the UIController and then fills a panel with widgets. Clicks travel
 * back through lambdas that hold the controller's pointer. For the choice groups the number given
 * to the handler matches the button's position in the group, so the order in which choices are
 * added matters as much as where they are drawn.
 */
#include "components/LocalizedText.h"
#include "content/ArtPalette.h"
#include "content/ScreenBuilder.h"
#include "content/ScreenKit.h"
#include "data/BaseGameStatsController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/AccessibilityScreenController.h"
#include "ui/OptionScreenControllers.h"
#include "ui/ShopScreenController.h"
#include "ui/SliderController.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

using namespace ArtPalette;
using namespace ScreenKit;

namespace {
// Makes one volume row and answers its slider, with y measured from the parent's top edge. The
// track, the two end marks and the knob hang under one area object, which also carries the slider,
// the Button and the UIButtonController. Callers can therefore reach the focus part with
// GetComponent on the slider, as the options screen does.
SliderController* Volume(Scene& scene, Transform* parent, const std::string& name, float y) {
    RectTransform* area =
        UIFactory::CreateRect(scene, name, parent, UILayout::At({0.5f, 1}, {90, y}, {560, 90}));
    Image* track = UIFactory::CreateSliced(scene, "Track", area->transform,
                                           UILayout::At({0.5f, 0.5f}, {0, 0}, {560, 40}),
                                           SpriteLibrary::Get("ui/pill"), Hex(0x1E1B2E, 0.8f), 0.45f, 0.3f);
    Image* fill =
        UIFactory::CreateImage(scene, "Fill", track->transform, UILayout::Fill(9), nullptr, kEnergy);
    // As a horizontally filled image the bar can show part of its width without its rectangle
    // being resized.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    // The fill lies over the track, so it is kept out of pointer hits, which then reach what is
    // beneath it.
    fill->raycastTarget = false;
    auto* slider = area->gameObject->AddComponent<SliderController>();
    slider->fill = fill;
    // Left and Right are small rectangles without a picture that mark the ends of the knob's
    // travel. Each sits 20 inside its edge, so on the 560 wide area they are 520 apart. The knob
    // is created at the left mark's position.
    slider->left =
        UIFactory::CreateRect(scene, "Left", area->transform, UILayout::At({0, 0.5f}, {20, 0}, {4, 4}))
            ->transform;
    slider->right =
        UIFactory::CreateRect(scene, "Right", area->transform, UILayout::At({1, 0.5f}, {-20, 0}, {4, 4}))
            ->transform;
    slider->button =
        Picture(scene, area->transform, "Knob", UILayout::At({0, 0.5f}, {20, 0}, {84, 84}), "ui/knob")
            ->transform;
    // The slider takes the keyboard focus like a button; left and right then move it.
    auto* button = area->gameObject->AddComponent<Button>();
    // The track is the button's graphic, but with no transition set the button does not recolour
    // it on hover or press.
    button->targetGraphic = track;
    button->transition = Selectable::Transition::None;
    auto* focus = area->gameObject->AddComponent<UIButtonController>();
    focus->uiButton = button;
    focus->Disable();
    return slider;
}
}  // namespace

// Each screen has its own block so that the names root, s and p can be used again. The lambdas
// copy s, a pointer to a component on the screen root, so they remain usable after the block ends,
// for as long as that root lives.
void BuildOptionScreens(Scene& scene, Transform* canvasRoot, UIController& ui) {
    {
        // The yes-or-no question: what it asks is set by whoever asks.
        RectTransform* root = ScreenRoot(scene, canvasRoot, "Confirm", Entrance::Pop);
        auto* s = root->gameObject->AddComponent<ConfirmScreenController>();
        ui.confirmScreen = s;
        Transform* p = PopUpPanel(scene, root, {900, 700}, 40, "ARE YOU SURE?", kFireShade);
        Text* question = Label(scene, p, "Question", UILayout::At({0.5f, 1}, {0, -280}, {780, 260}), "",
                               FontFace::Body, 48, kCreamHighlight);
        question->lineSpacing = 1.1f;
        // The label is created with an empty key. The controller keeps its LocalizedText so that
        // the wording can be filled in when the question is put.
        s->question = question->GetComponent<LocalizedText>();
        // This button is made ahead of the list because its label is needed as well: it starts
        // empty, and the controller gets it as quitLabel.
        UIButtonController* quit = TextButton(
            scene, p, "QuitButton", UILayout::At({0.5f, 0}, {-200, 130}, {380, 150}), kFire, "",
            [s] { s->OnClickQuit(); }, 54);
        s->quitLabel = quit->text->GetComponent<LocalizedText>();
        // Quit comes first and cancel second, the same order as on screen, where they sit 200 to
        // the left and right of the centre.
        s->defaultButtons = {
            quit,
            TextButton(
                scene, p, "CancelButton", UILayout::At({0.5f, 0}, {200, 130}, {380, 150}), kSteelShade,
                "CANCEL", [s] { s->OnClickCancel(); }, 54),
        };
    }
    {
        RectTransform* root = ScreenRoot(scene, canvasRoot, "Pause", Entrance::Pop);
        auto* s = root->gameObject->AddComponent<PauseScreenController>();
        ui.pauseScreen = s;
        Transform* p = PopUpPanel(scene, root, {860, 860}, 40, "PAUSE", kSky);
        // The three buttons share this size. Their positions step down by 200, so a height of 160
        // leaves 40 between neighbours.
        const Vector2 size{600, 160};
        s->defaultButtons = {
            TextButton(scene, p, "ResumeButton", UILayout::At({0.5f, 1}, {0, -250}, size), kOlive, "RESUME",
                       [s] { s->OnClickResume(); }),
            TextButton(scene, p, "OptionButton", UILayout::At({0.5f, 1}, {0, -450}, size), kSky, "OPTIONS",
                       [s] { s->OnClickOption(); }),
            TextButton(scene, p, "MenuButton", UILayout::At({0.5f, 1}, {0, -650}, size), kSteelShade, "MENU",
                       [s] { s->OnClickMenu(); }),
        };
    }
    {
        RectTransform* root = ScreenRoot(scene, canvasRoot, "Option", Entrance::Pop);
        auto* s = root->gameObject->AddComponent<OptionScreenController>();
        ui.optionScreen = s;
        Transform* p = PopUpPanel(scene, root, {980, 1760}, 0, "OPTIONS", kSky);
        // Captures by reference, which is fine because it is called only inside this block and
        // never stored. The label is anchored to the panel's left edge, while its slider is
        // anchored to the top centre.
        auto rowLabel = [&](const char* name, float y, const char* key) {
            Label(scene, p, name, UILayout::At({0, 1}, {150, y}, {230, 80}), key, FontFace::Display, 46,
                  kCreamHighlight, TextAnchor::MiddleLeft);
        };
        rowLabel("MusicLabel", -200, "MUSIC");
        // Given the same y as its label, so the two line up as one row. Move both together.
        s->musicSlider = Volume(scene, p, "MusicSlider", -200);
        rowLabel("SoundLabel", -330, "SOUND");
        s->soundSlider = Volume(scene, p, "SoundSlider", -330);
        // This assignment replaces the whole list, so it has to come before the push_back calls
        // further down, which add the ordinary buttons after the two sliders.
        s->defaultButtons = {s->musicSlider->GetComponent<UIButtonController>(),
                             s->soundSlider->GetComponent<UIButtonController>()};

        Label(scene, p, "ControlsLabel", UILayout::At({0.5f, 1}, {0, -470}, {900, 80}), "CONTROLS",
              FontFace::Display, 46, kCreamHighlight);
        // Choice 0 follows the device in use; below it the four schemes, and a line naming the controls.
        s->controlGroup.buttons.push_back(Choice(scene, p, "ControlAuto",
                                                 UILayout::At({0.5f, 1}, {-220, -570}, {430, 120}), "AUTO",
                                                 true, [s] { s->OnClickChangeTouch(0); }));
        // Scheme 4 is drawn beside AUTO in the upper row and is added second, so for the moment it
        // sits at index 1. The loop below moves it to its final place.
        s->controlGroup.buttons.push_back(Choice(scene, p, "Control4",
                                                 UILayout::At({0.5f, 1}, {220, -570}, {430, 120}),
                                                 "KEYS + MOUSE", true, [s] { s->OnClickChangeTouch(4); }));
        const char* schemes[] = {"TWIN STICKS", "TOUCH", "ONE STICK"};
        // Inserts at 1, 2 and 3, pushing KEYS + MOUSE back each time. After i = 0 the group reads
        // AUTO, TWIN STICKS, KEYS + MOUSE; after i = 2 it reads AUTO, TWIN STICKS, TOUCH, ONE
        // STICK, KEYS + MOUSE. Each button's index then equals the number its click passes to
        // OnClickChangeTouch. A plain push_back here would break that match.
        for (int i = 0; i < 3; ++i)
            s->controlGroup.buttons.insert(
                s->controlGroup.buttons.begin() + 1 + i,
                Choice(scene, p, std::string("Control") + std::to_string(i + 1),
                       UILayout::At({0.5f, 1}, {-295.f + 295.f * float(i), -700}, {285, 120}), schemes[i],
                       true, [s, i] { s->OnClickChangeTouch(i + 1); }));
        Text* help = Label(scene, p, "ControlsHelp", UILayout::At({0.5f, 1}, {0, -815}, {900, 110}),
                           "CONTROLS KEYS", FontFace::Body, 30, kSteelHighlight);
        help->lineSpacing = 1.05f;
        // Kept by the controller so that the line can be changed to suit the chosen scheme.
        s->controlsHelp = help->GetComponent<LocalizedText>();
        Label(scene, p, "LanguageLabel", UILayout::At({0.5f, 1}, {0, -920}, {900, 80}), "LANGUAGE",
              FontFace::Display, 46, kCreamHighlight);
        // Each language is named in itself.
        const char* languages[] = {"ENGLISH", "TIẾNG VIỆT"};
        // The false after the label is passed for texts that read the same in every language, here
        // and for the percentages on the next screen. The other choices pass true.
        for (int i = 0; i < 2; ++i)
            s->languageGroup.buttons.push_back(
                Choice(scene, p, std::string("Language") + std::to_string(i),
                       UILayout::At({0.5f, 1}, {-200.f + 400.f * float(i), -1025}, {370, 130}), languages[i],
                       false, [s, i] { s->OnClickLanguage(i); }));
        // Keeping the analytics events in a local file: off unless the player allows it.
        Label(scene, p, "AnalyticsLabel", UILayout::At({0.5f, 1}, {0, -1140}, {900, 80}), "PLAY STATISTICS",
              FontFace::Display, 46, kCreamHighlight);
        const char* answers[] = {"OFF", "ON"};
        // Index 0 is OFF and index 1 is ON, and the handler receives that as a bool through i ==
        // 1. Swapping the entries of answers alone would turn the meaning of both buttons round.
        for (int i = 0; i < 2; ++i)
            s->analyticsFileGroup.buttons.push_back(
                Choice(scene, p, std::string("Analytics") + (i ? "On" : "Off"),
                       UILayout::At({0.5f, 1}, {-200.f + 400.f * float(i), -1245}, {370, 130}), answers[i],
                       true, [s, i] { s->OnClickAnalyticsFile(i == 1); }));
        Label(scene, p, "AnalyticsNote", UILayout::At({0.5f, 1}, {0, -1350}, {900, 80}),
              "Stays on this device. Nothing is ever sent anywhere.", FontFace::Body, 32, kSteelHighlight);
        // From here on the list follows the order of creation, not the layout: ACCESSIBILITY is
        // added before KEYS AND BUTTONS although it stands to the right of it.
        s->defaultButtons.push_back(TextButton(
            scene, p, "AccessibilityButton", UILayout::At({0.5f, 1}, {215, -1465}, {400, 120}), kSky,
            "ACCESSIBILITY", [s] { s->OnClickAccessibility(); }, 46));
        s->defaultButtons.push_back(TextButton(
            scene, p, "BindingsButton", UILayout::At({0.5f, 1}, {-215, -1465}, {400, 120}), kSky,
            "KEYS AND BUTTONS", [s] { s->OnClickBindings(); }, 46));
        // This row is anchored to the panel's bottom edge, unlike the rows above, which count down
        // from the top. In a panel 1760 high, 150 from the bottom is 1610 from the top, which is
        // 145 below the row at 1465. A lower panel would bring the two rows together.
        s->defaultButtons.push_back(TextButton(scene, p, "RateButton",
                                               UILayout::At({0.5f, 0}, {-215, 150}, {400, 160}), kFire,
                                               "RATE", [s] { s->OnClickRate(); }));
        s->defaultButtons.push_back(TextButton(scene, p, "OkButton",
                                               UILayout::At({0.5f, 0}, {215, 150}, {400, 160}), kOlive, "OK",
                                               [s] { s->OnClickOk(); }));
    }
    {
        // The accessibility page: shake and flashes, each off, reduced or full.
        RectTransform* root = ScreenRoot(scene, canvasRoot, "Accessibility", Entrance::Pop);
        auto* s = root->gameObject->AddComponent<AccessibilityScreenController>();
        ui.accessibilityScreen = s;
        Transform* p = PopUpPanel(scene, root, {980, 1760}, 0, "ACCESSIBILITY", kSky);
        const char* levels[] = {"OFF", "REDUCED", "FULL"};
        // Builds a heading with three choices 100 below it. The group is taken by reference so
        // that the buttons land in the controller's own list, and onClick is a pointer to a member
        // function, so one lambda serves both settings. The click handler copies onClick, because
        // the row's parameters are gone by the time anyone clicks.
        auto row = [&](const char* name, float y, const char* key, RadioButtonGroup& group, auto onClick) {
            Label(scene, p, name, UILayout::At({0.5f, 1}, {0, y}, {900, 80}), key, FontFace::Display, 46,
                  kCreamHighlight);
            // The index is the level: 0 is off, 1 reduced and 2 full. The columns lie at -295, 0
            // and 295, so a width of 285 leaves 10 between them.
            for (int i = 0; i < 3; ++i)
                group.buttons.push_back(
                    Choice(scene, p, std::string(name) + levels[i],
                           UILayout::At({0.5f, 1}, {-295.f + 295.f * float(i), y - 100}, {285, 100}),
                           levels[i], true, [s, i, onClick] { (s->*onClick)(i); }));
        };
        // With y = -190 the heading stands at -190 and its choices at -290; the flash row below
        // has them at -405 and -505.
        row("Shake", -190, "SCREEN SHAKE", s->shakeGroup, &AccessibilityScreenController::OnClickShake);
        row("Flash", -405, "FLASHES", s->flashGroup, &AccessibilityScreenController::OnClickFlash);
        Text* note = Label(scene, p, "FlashNote", UILayout::At({0.5f, 1}, {0, -615}, {900, 120}),
                           "Off: no full-screen flash. Reduced: dimmer, at most three a second.",
                           FontFace::Body, 32, kSteelHighlight);
        note->lineSpacing = 1.05f;
        // The game speed assist; the percentages read the same in every language.
        Label(scene, p, "SpeedLabel", UILayout::At({0.5f, 1}, {0, -740}, {900, 80}), "GAME SPEED",
              FontFace::Display, 46, kCreamHighlight);
        // The click passes the index into kGameSpeeds, not the percentage. The label and the
        // object's name are both made from the table, so a changed value shows up here by itself,
        // but the loop and the three columns expect three entries.
        for (int i = 0; i < 3; ++i) {
            const std::string percent =
                std::to_string(BaseGameStatsController::Config::kGameSpeeds[i]) + " %";
            s->speedGroup.buttons.push_back(
                Choice(scene, p, "Speed" + std::to_string(BaseGameStatsController::Config::kGameSpeeds[i]),
                       UILayout::At({0.5f, 1}, {-295.f + 295.f * float(i), -840}, {285, 100}), percent, false,
                       [s, i] { s->OnClickSpeed(i); }));
        }
        // Auto-fire: the gun goes on firing where it was last aimed.
        Label(scene, p, "AutoFireLabel", UILayout::At({0.5f, 1}, {0, -955}, {900, 80}), "AUTO-FIRE",
              FontFace::Display, 46, kCreamHighlight);
        const char* autoFire[] = {"OFF", "ON"};
        // As with the statistics choice, position 1 means on. The two buttons stand at -150 and
        // 150.
        for (int i = 0; i < 2; ++i)
            s->autoFireGroup.buttons.push_back(
                Choice(scene, p, std::string("AutoFire") + autoFire[i],
                       UILayout::At({0.5f, 1}, {-150.f + 300.f * float(i), -1055}, {285, 100}), autoFire[i],
                       true, [s, i] { s->OnClickAutoFire(i == 1); }));
        // Text and HUD size: the screens grow to this percent at once.
        Label(scene, p, "UIScaleLabel", UILayout::At({0.5f, 1}, {0, -1170}, {900, 80}), "TEXT SIZE",
              FontFace::Display, 46, kCreamHighlight);
        // Works like the speed row: the table gives the name and the label, and the handler gets
        // the index into kUIScales.
        for (int i = 0; i < 3; ++i) {
            const int percent = BaseGameStatsController::Config::kUIScales[i];
            s->uiScaleGroup.buttons.push_back(
                Choice(scene, p, "UIScale" + std::to_string(percent),
                       UILayout::At({0.5f, 1}, {-295.f + 295.f * float(i), -1270}, {285, 100}),
                       std::to_string(percent) + " %", false, [s, i] { s->OnClickUIScale(i); }));
        }
        // Colour-blind threats: the palette for each deficiency.
        Label(scene, p, "ColourBlindLabel", UILayout::At({0.5f, 1}, {0, -1385}, {900, 80}),
              "COLOUR-BLIND THREATS", FontFace::Display, 46, kCreamHighlight);
        const char* colourModes[] = {"OFF", "PROTAN", "DEUTAN", "TRITAN"};
        // The position is the mode number handed to the controller, so 0 is off and a new mode
        // belongs at the end. Four columns need narrower buttons: they stand at -336, -112, 112
        // and 336, and a width of 214 leaves 10 between them.
        for (int i = 0; i < 4; ++i)
            s->colourBlindGroup.buttons.push_back(
                Choice(scene, p, std::string("ColourBlind") + std::to_string(i),
                       UILayout::At({0.5f, 1}, {-336.f + 224.f * float(i), -1485}, {214, 100}),
                       colourModes[i], true, [s, i] { s->OnClickColourBlind(i); }));
        // BACK is the one button this block puts in defaultButtons; the choices are held only in
        // their groups.
        s->defaultButtons.push_back(TextButton(scene, p, "BackButton",
                                               UILayout::At({0.5f, 0}, {0, 100}, {500, 140}), kOlive, "BACK",
                                               [s] { s->OnClickBack(); }));
    }
}
