/*
 * Builds the best-scores pop-up: a tab for each board, a fixed set of rows, the text for an empty
 * board and the close button. The rows are made once and handed to the controller as text slots,
 * so switching boards needs no new objects. Tabs and rows are stored in index order, and that
 * index is what links them to a board or a rank.
 */
#include "content/ArtPalette.h"
#include "content/ScreenBuilder.h"
#include "content/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/OrvoLeaderboard.h"
#include "ui/LeaderboardScreenController.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

using namespace ArtPalette;
using namespace ScreenKit;

namespace {
constexpr Vector2 kPanelSize{960, 1500};
constexpr float kFirstRowY = -345, kRowStep = 92;

// Rank colours: gold, silver and bronze for the first three, white after.
Color RankColor(int index) {
    // The index counts from 0, so rank 1 is case 0.
    switch (index) {
        case 0: return kFireHighlight;
        case 1: return kSteel;
        case 2: return kCreamShade;
        default: return Color::white();
    }
}

// Places a row by its index: row 0 is centred at -345 and row 4 at -345 - 368 = -713. The band is
// 82 high, which leaves 10 units to the next. On the 960-wide panel it is 870 wide: the rank takes
// 20 to 130, the score 130 to 529 and the date 539 to 810, so the columns do not overlap.
LeaderboardScreenController::Row ScoreRow(Scene& scene, Transform* panel, int index) {
    float y = kFirstRowY - kRowStep * float(index);
    Image* band = UIFactory::CreateImage(scene, "Row" + std::to_string(index), panel,
                                         {{0, 1}, {1, 1}, {0, y}, {-90, kRowStep - 10}, {0.5f, 0.5f}}, nullptr,
                                         Hex(0x1E1B2E, index % 2 ? 0.25f : 0.45f));
    band->raycastTarget = false;
    LeaderboardScreenController::Row row;
    row.band = band;
    row.rank = Value(scene, band->transform, "Rank", {{0, 0}, {0, 1}, {75, 0}, {110, 0}, {0.5f, 0.5f}}, FontFace::Display, 52,
                     RankColor(index));
    row.score = Value(scene, band->transform, "Score", {{0, 0}, {0.62f, 1}, {60, 0}, {-140, 0}, {0.5f, 0.5f}}, FontFace::Display,
                      56, Color::white(), TextAnchor::MiddleRight);
    row.date = Value(scene, band->transform, "Date", {{0.62f, 0}, {1, 1}, {-30, 0}, {-60, 0}, {0.5f, 0.5f}}, FontFace::Body, 40,
                     kCreamHighlight, TextAnchor::MiddleRight);
    return row;
}
}  // namespace

void BuildLeaderboardScreen(Scene& scene, Transform* canvasRoot, UIController& ui) {
    RectTransform* root = ScreenRoot(scene, canvasRoot, "Leaderboard", Entrance::Pop);
    auto* s = root->gameObject->AddComponent<LeaderboardScreenController>();
    ui.leaderboardScreen = s;
    Transform* p = PopUpPanel(scene, root, kPanelSize, 0, "BEST SCORES", kFire);

    // One label for each board, in board order; the loop reads up to BoardCount, so the array must
    // not be shorter.
    const char* tabs[] = {"MISSION", "SURVIVAL"};
    for (int i = 0; i < LeaderboardScreenController::BoardCount; ++i)
        s->boardGroup.buttons.push_back(Choice(scene, p, std::string(i ? "SurvivalTab" : "MissionTab"),
                                               UILayout::At({0.5f, 1}, {-215.f + 430.f * float(i), -190}, {400, 120}), tabs[i],
                                               true, [s, i] { s->OnClickBoard(i); }));
    // The panel has room for ten rows: the tenth ends at -1214 and the close button begins at
    // -1280, while an eleventh would reach -1306.
    for (int i = 0; i < LocalLeaderboard::kMaxEntries; ++i) s->rows.push_back(ScoreRow(scene, p, i));
    // An empty board: a dimmed trophy over the text.
    s->emptyText = Label(scene, p, "NoScores", UILayout::At({0.5f, 1}, {0, kFirstRowY - 4 * kRowStep}, {860, 120}),
                         "No scores yet", FontFace::Display, 60, kCreamHighlight);
    Picture(scene, s->emptyText->transform, "Trophy", UILayout::At({0.5f, 1}, {0, 160}, {260, 260}), "ui/trophy",
            Color{1, 1, 1, 0.35f});
    s->defaultButtons.push_back(TextButton(scene, p, "CloseButton", UILayout::At({0.5f, 0}, {0, 140}, {560, 160}), kSteelShade,
                                           "CLOSE", [s] { s->OnClickClose(); }));
}
