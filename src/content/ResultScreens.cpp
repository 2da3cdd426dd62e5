/*
 * Builds the mission-completed, game-over, rating and campaign-end screens, four blocks put
 * together in the same way. A block makes the screen root, adds its controller component there,
 * links that controller into the UI controller, then fills in the widgets. Texts for figures start
 * empty and are handed to the controller's fields, through which they can be written later.
 * Buttons call back into the controller of their own block. The two mission results share the row
 * and assist-note helpers, whose fixed offsets suit a 920 high panel.
 */
#include "components/LocalizedText.h"
#include "content/ArtPalette.h"
#include "content/ScreenBuilder.h"
#include "content/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ResultScreenControllers.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

using namespace ArtPalette;
using namespace ScreenKit;

namespace {
// One figure of a result pop-up: its label on the left, its value on the right. Answers the value.
Text* Row(Scene& scene, Transform* panel, int index, const std::string& key, Text** label = nullptr) {
    // Rows are 100 high and 120 apart: index 0 is centred 190 below the panel's top and index 3 at
    // 550, so it ends at 600. The assist notes begin at 618, so a fifth row would run into them.
    float y = -190.f - 120.f * float(index);
    Image* band = UIFactory::CreateImage(scene, "Row" + std::to_string(index), panel,
                                         {{0, 1}, {1, 1}, {0, y}, {-90, 100}, {0.5f, 0.5f}}, nullptr,
                                         Hex(0x1E1B2E, index % 2 ? 0.25f : 0.45f));
    band->raycastTarget = false;
    Text* l = Label(scene, band->transform, "Label", {{0, 0}, {0.62f, 1}, {30, 0}, {-30, 0}, {0.5f, 0.5f}},
                    key, FontFace::Body, 40, kCreamHighlight, TextAnchor::MiddleLeft);
    // Optional second result, for a caller that needs the caption as well; the other calls leave
    // the pointer null.
    if (label) *label = l;
    return Value(scene, band->transform, "Value", {{0.6f, 0}, {1, 1}, {-25, -6}, {-50, 0}, {0.5f, 0.5f}},
                 FontFace::Display, 58, Color::white(), TextAnchor::MiddleRight);
}

// Under the figures: the game speed assist's note, one per slower speed, all hidden until shown.
void AssistNotes(Scene& scene, Transform* panel, ResultScreenController& s) {
    // Both notes take the same spot, so no more than one should be active at a time. They fill 618
    // to 678 below the top of the 920 high panel; the buttons begin at 695.
    for (int speed : {80, 60}) {
        Text* t = Label(scene, panel, "Assist" + std::to_string(speed),
                        UILayout::At({0.5f, 1}, {0, -648}, {860, 60}),
                        "ASSIST: " + std::to_string(speed) + " % SPEED", FontFace::Body, 36, kSteelHighlight);
        t->gameObject->SetActive(false);
        // The speed is stored with its text, so a note can be picked by speed without relying on
        // the list's order.
        s.assistNotes.emplace_back(speed, t);
    }
}
}  // namespace

// Each block has its own scope, so root, s and p can be reused as names. The click handlers
// capture s as a raw pointer; button and controller sit under the same screen root.
void BuildResultScreens(Scene& scene, Transform* canvasRoot, UIController& ui) {
    const Vector2 panelSize{960, 920};
    {
        RectTransform* root = ScreenRoot(scene, canvasRoot, "FinishLevel", Entrance::Pop);
        auto* s = root->gameObject->AddComponent<FinishLevelScreenController>();
        ui.finishLevelScreen = s;
        Transform* p = PopUpPanel(scene, root, panelSize, 40, "MISSION COMPLETED", kOlive);
        s->scoreValueText = Row(scene, p, 0, "SCORE");
        s->enemiesDestroyedValueText = Row(scene, p, 1, "ENEMIES DESTROYED");
        s->killPercentageValueText = Row(scene, p, 2, "KILL PERCENTAGE");
        s->survivalBonusValueText = Row(scene, p, 3, "SURVIVAL BONUS");
        AssistNotes(scene, p, *s);
        s->defaultButtons.push_back(TextButton(scene, p, "ContinueButton",
                                               UILayout::At({0.5f, 0}, {0, 140}, {560, 170}), kFire,
                                               "CONTINUE", [s] { s->OnClickContinue(); }));
    }
    {
        RectTransform* root = ScreenRoot(scene, canvasRoot, "GameOver", Entrance::Pop);
        auto* s = root->gameObject->AddComponent<GameOverScreenController>();
        ui.gameOverScreen = s;
        Transform* p = PopUpPanel(scene, root, panelSize, 40, "GAME OVER", kEnemyRed);
        s->scoreValueText = Row(scene, p, 0, "SCORE");
        s->enemiesDestroyedValueText = Row(scene, p, 1, "ENEMIES DESTROYED");
        s->killPercentageValueText = Row(scene, p, 2, "KILL PERCENTAGE");
        // This row's caption goes to the controller too, so both halves of the line can be changed
        // there.
        Text* label = nullptr;
        s->mapReachedValueText = Row(scene, p, 3, "MAP REACHED", &label);
        s->mapReachedLabelText = label;
        AssistNotes(scene, p, *s);
        // Two 400 wide buttons centred at -215 and 215 leave a gap of 30 and end 415 from the
        // middle, inside the panel's half-width of 480.
        s->defaultButtons.push_back(TextButton(scene, p, "RetryButton",
                                               UILayout::At({0.5f, 0}, {-215, 140}, {400, 170}), kFire,
                                               "RETRY", [s] { s->OnClickRetry(); }));
        s->defaultButtons.push_back(TextButton(scene, p, "QuitButton",
                                               UILayout::At({0.5f, 0}, {215, 140}, {400, 170}), kSteelShade,
                                               "QUIT", [s] { s->OnClickQuit(); }));
    }
    {
        RectTransform* root = ScreenRoot(scene, canvasRoot, "Rating", Entrance::Pop);
        auto* s = root->gameObject->AddComponent<RatingScreenController>();
        ui.ratingScreen = s;
        Transform* p = PopUpPanel(scene, root, {960, 760}, 40, "RATE", kSky);
        // Star centres run from -300 to 300, with 20 between the 130 wide pictures. Picture makes
        // them ignore touches, so they are decoration.
        for (int i = 0; i < 5; ++i)
            Picture(scene, p, "Star" + std::to_string(i),
                    UILayout::At({0.5f, 1}, {-300.f + 150.f * float(i), -230}, {130, 130}), "ui/star");
        Label(scene, p, "Question", UILayout::At({0.5f, 0.5f}, {0, 10}, {900, 170}),
              "Enjoying the game? Please rate it!", FontFace::Body, 46, Color::white());
        s->defaultButtons.push_back(TextButton(scene, p, "RateButton",
                                               UILayout::At({0.5f, 0}, {-215, 140}, {400, 170}), kOlive,
                                               "RATE", [s] { s->OnClickRate(); }));
        s->defaultButtons.push_back(TextButton(scene, p, "LaterButton",
                                               UILayout::At({0.5f, 0}, {215, 140}, {400, 170}), kSteelShade,
                                               "LATER", [s] { s->OnClickLater(); }));
    }
    {
        // This screen fades without scaling and has no pop-up panel or veil, so the medal, texts
        // and buttons are placed against the full-screen root.
        RectTransform* root = ScreenRoot(scene, canvasRoot, "End", Entrance::Fade);
        Transform* r = root->transform;
        auto* s = root->gameObject->AddComponent<EndScreenController>();
        ui.endScreen = s;
        Picture(scene, r, "Medal", UILayout::At({0.5f, 1}, {0, -210}, {240, 286}), "ui/medal");
        Label(scene, r, "TheEnd", UILayout::At({0.5f, 1}, {0, -430}, {1000, 150}), "THE END",
              FontFace::Display, 120, kFireHighlight);
        Label(scene, r, "EndText", UILayout::At({0.5f, 1}, {0, -550}, {940, 120}),
              "Every mission is complete. The skies are safe again!", FontFace::Body, 44, kCreamHighlight);
        // The campaign's totals.
        Transform* totals =
            Panel(scene, r, "Totals", UILayout::At({0.5f, 1}, {0, -830}, {920, 420}), kPanelColor)->transform;
        Label(scene, totals, "Title", UILayout::At({0.5f, 1}, {0, -50}, {860, 70}), "CAMPAIGN",
              FontFace::Display, 50, kFireHighlight);
        const char* rows[] = {"SCORE", "ENEMIES DESTROYED", "LIVES LOST", "TIME"};
        // Runs parallel to rows: field i receives the value text for caption i. Both lists and the
        // loop's count of 4 must change together.
        Ref<Text>* values[] = {&s->scoreValueText, &s->killsValueText, &s->livesLostValueText,
                               &s->timeValueText};
        for (int i = 0; i < 4; ++i) {
            float y = -130.f - 78.f * float(i);
            Label(scene, totals, std::string(rows[i]) + "Label", UILayout::At({0, 1}, {260, y}, {440, 70}),
                  rows[i], FontFace::Body, 40, kCreamHighlight, TextAnchor::MiddleLeft);
            *values[i] = Value(scene, totals, std::string(rows[i]) + "Value",
                               UILayout::At({1, 1}, {-220, y}, {360, 70}), FontFace::Display, 50,
                               Color::white(), TextAnchor::MiddleRight);
        }
        // Every mission of the finished campaign, to play again.
        Label(scene, r, "ReplayTitle", UILayout::At({0.5f, 1}, {0, -1110}, {1000, 80}),
              "PLAY A MISSION AGAIN", FontFace::Display, 48, Color::white());
        for (int i = 0; i < EndScreenController::kMissionButtons; ++i) {
            // Five columns, filled row by row; i / 5 is an integer division. For i = 7 the column
            // is 2 and the row 1, so x = 0 and y = -1345.
            float x = -360.f + 180.f * float(i % 5), y = -1220.f - 125.f * float(i / 5);
            const std::string number = std::to_string(i + 1);
            // The face shows i + 1 but the click passes i, so the button marked 1 replays index 0.
            // i is captured by value because the loop variable is gone when a click comes.
            UIButtonController* b = TextButton(
                scene, r, "Mission" + number, UILayout::At({0.5f, 1}, {x, y}, {160, 105}), kSkyShade, number,
                [s, i] { s->OnClickReplay(i); }, 50);
            // A number, the same in every language.
            if (auto* label = b->text->GetComponent<LocalizedText>()) label->SetEnabled(false);
            // Written after the LocalizedText is switched off, so that the component does not
            // replace the number.
            b->text->SetText(number);
            s->missionButtons.push_back(b);
        }
        s->defaultButtons.push_back(TextButton(scene, r, "MainButton",
                                               UILayout::At({0.5f, 0}, {0, 130}, {480, 150}), kFire, "MAIN",
                                               [s] { s->OnClickMain(); }));
    }
}
