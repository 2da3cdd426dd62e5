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
constexpr float kHeaderY = -300, kFirstRowY = -375, kRowStep = 92;
using Screen = LeaderboardScreenController;

// Each column's place in a row (or in the heading above the rows): the score column's end moves with
// the board shown (Screen::kScoreColumnEnd).
UILayout ScoreColumn() {
    return {{0, 0}, {Screen::kScoreColumnEnd[Screen::Campaign], 1}, {60, 0}, {-140, 0}, {0.5f, 0.5f}};
}
UILayout TimeColumn() {
    return {{Screen::kScoreColumnEnd[Screen::Survival], 0}, {0.66f, 1}, {0, 0}, {-20, 0}, {0.5f, 0.5f}};
}
UILayout DateColumn() {
    return {{0.62f, 0}, {1, 1}, {-30, 0}, {-60, 0}, {0.5f, 0.5f}};
}
// The lower part of the date column; a row that shows a game speed there lifts its date above it.
UILayout SpeedColumn() {
    return {{0.62f, 0}, {1, Screen::kSpeedLine}, {-30, 0}, {-60, 0}, {0.5f, 0.5f}};
}

// Rank colours: gold, silver and bronze for the first three, white after.
Color RankColor(int index) {
    switch (index) {
        case 0:
            return kFireHighlight;
        case 1:
            return kSteel;
        case 2:
            return kCreamShade;
        default:
            return Color::white();
    }
}

LeaderboardScreenController::Row ScoreRow(Scene& scene, Transform* panel, int index) {
    float y = kFirstRowY - kRowStep * float(index);
    Image* band = UIFactory::CreateImage(scene, "Row" + std::to_string(index), panel,
                                         {{0, 1}, {1, 1}, {0, y}, {-90, kRowStep - 10}, {0.5f, 0.5f}},
                                         nullptr, Hex(0x1E1B2E, index % 2 ? 0.25f : 0.45f));
    band->raycastTarget = false;
    LeaderboardScreenController::Row row;
    row.band = band;
    row.rank = Value(scene, band->transform, "Rank", {{0, 0}, {0, 1}, {75, 0}, {110, 0}, {0.5f, 0.5f}},
                     FontFace::Display, 52, RankColor(index));
    row.score = Value(scene, band->transform, "Score", ScoreColumn(), FontFace::Display, 56, Color::white(),
                      TextAnchor::MiddleRight);
    row.time = Value(scene, band->transform, "Time", TimeColumn(), FontFace::Display, 44, kCreamHighlight,
                     TextAnchor::MiddleRight);
    row.date = Value(scene, band->transform, "Date", DateColumn(), FontFace::Body, 40, kCreamHighlight,
                     TextAnchor::MiddleRight);
    row.speed = Label(scene, band->transform, "Speed", SpeedColumn(), "SPEED 80 %", FontFace::Body, 28,
                      kFireHighlight, TextAnchor::MiddleRight);
    // A long score or a long word grows to the left rather than onto a second line.
    row.score->horizontalOverflow = row.time->horizontalOverflow = HorizontalWrapMode::Overflow;
    row.date->bestFit = true;  // lifted above a game-speed note, the date has less height
    return row;
}

// The column headings above the rows, over a band as wide as theirs.
void Headings(Scene& scene, Transform* panel, LeaderboardScreenController& s) {
    RectTransform* band = UIFactory::CreateRect(scene, "Headings", panel,
                                                {{0, 1}, {1, 1}, {0, kHeaderY}, {-90, 50}, {0.5f, 0.5f}});
    s.scoreHeader = Label(scene, band->transform, "ScoreHeading", ScoreColumn(), "SCORE", FontFace::Body, 30,
                          kSteel, TextAnchor::MiddleRight);
    s.timeHeader = Label(scene, band->transform, "TimeHeading", TimeColumn(), "TIME", FontFace::Body, 30,
                         kSteel, TextAnchor::MiddleRight);
    Text* date = Label(scene, band->transform, "DateHeading", DateColumn(), "DATE", FontFace::Body, 30,
                       kSteel, TextAnchor::MiddleRight);
    for (Text* t : {s.scoreHeader.get(), s.timeHeader.get(), date})
        t->horizontalOverflow = HorizontalWrapMode::Overflow;
}
}  // namespace

void BuildLeaderboardScreen(Scene& scene, Transform* canvasRoot, UIController& ui) {
    RectTransform* root = ScreenRoot(scene, canvasRoot, "Leaderboard", Entrance::Pop);
    auto* s = root->gameObject->AddComponent<LeaderboardScreenController>();
    ui.leaderboardScreen = s;
    Transform* p = PopUpPanel(scene, root, kPanelSize, 0, "BEST SCORES", kFire);

    const char* tabs[] = {"MISSION", "SURVIVAL"};
    for (int i = 0; i < LeaderboardScreenController::BoardCount; ++i)
        s->boardGroup.buttons.push_back(
            Choice(scene, p, std::string(i ? "SurvivalTab" : "MissionTab"),
                   UILayout::At({0.5f, 1}, {-215.f + 430.f * float(i), -190}, {400, 120}), tabs[i], true,
                   [s, i] { s->OnClickBoard(i); }));
    Headings(scene, p, *s);
    for (int i = 0; i < LocalLeaderboard::kMaxEntries; ++i) s->rows.push_back(ScoreRow(scene, p, i));
    // An empty board: a dimmed trophy over the text.
    s->emptyText =
        Label(scene, p, "NoScores", UILayout::At({0.5f, 1}, {0, kFirstRowY - 4 * kRowStep}, {860, 120}),
              "No scores yet", FontFace::Display, 60, kCreamHighlight);
    Picture(scene, s->emptyText->transform, "Trophy", UILayout::At({0.5f, 1}, {0, 160}, {260, 260}),
            "ui/trophy", Color{1, 1, 1, 0.35f});
    s->defaultButtons.push_back(TextButton(scene, p, "CloseButton",
                                           UILayout::At({0.5f, 0}, {0, 140}, {560, 160}), kSteelShade,
                                           "CLOSE", [s] { s->OnClickClose(); }));
}
