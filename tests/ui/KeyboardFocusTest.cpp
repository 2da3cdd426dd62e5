#include <functional>

#include "FocusScreensKit.h"
#include "components/LocalizedText.h"
#include "data/JsonStore.h"
#include "fx/ThreatPalette.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/OrvoLeaderboard.h"
#include "services/OrvoSDK.h"
#include "ui/AccessibilityScreenController.h"
#include "ui/BindingsScreenController.h"
#include "ui/KeyboardFocus.h"
#include "ui/LeaderboardScreenController.h"
#include "ui/OptionScreenControllers.h"
#include "ui/ResultScreenControllers.h"
#include "ui/ShopScreenController.h"
#include "ui/SliderController.h"
#include "ui/UIButtonController.h"

namespace {
using State = GameController::State;

class Focus : public FocusScreens {
protected:
    // The focused button after each key in turn (the first key only brings the ring up).
    std::vector<std::string> Walk(std::initializer_list<KeyCode> keys) {
        std::vector<std::string> seen;
        for (KeyCode k : keys) {
            Key(k);
            seen.push_back(Focused());
        }
        return seen;
    }
    using Path = std::vector<std::string>;
};
constexpr KeyCode Up = KeyCode::UpArrow, Down = KeyCode::DownArrow, Left = KeyCode::LeftArrow,
                  Right = KeyCode::RightArrow;
}  // namespace

TEST_F(Focus, MenuAndItsContinueSet) {
    Seconds(1.2f);
    EXPECT_FALSE(focus->ringShown());
    EXPECT_EQ(Walk({Down, Down, Down, Down, Up}),
              (Path{"MissionButton", "SurvivalButton", "OptionButton", "OptionButton", "SurvivalButton"}));
    EXPECT_TRUE(focus->ringShown());
    EXPECT_FLOAT_EQ(focus->ring->color.a, 1);
    Key(KeyCode::Return);
    EXPECT_EQ(gc->state, State::TUTORIAL);  // first run: Survival starts the tutorial

    // A touch hides the ring again.
    Input::InjectTouch(3, TouchPhase::Began, {5, 5});
    Frames(2);
    EXPECT_FALSE(focus->ringShown());
}

TEST_F(Focus, TheBestScoresBesideTheOptions) {
    Seconds(1.2f);
    EXPECT_EQ(Walk({Down, Down, Down, Right, Up}), (Path{"MissionButton", "SurvivalButton", "OptionButton",
                                                         "LeaderboardButton", "SurvivalButton"}));
    Walk({Down, Right});
    Key(KeyCode::Return);
    Seconds(0.5f);
    ASSERT_NE(ui->currentPopUpScreen, nullptr);
    EXPECT_EQ(Walk({Right, Down}), (Path{"SurvivalTab", "CloseButton"}));
    Key(KeyCode::Return);
    Seconds(0.5f);
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    EXPECT_EQ(gc->state, State::MENU);
}

TEST_F(Focus, ContinueSet) {
    stats->config.hideTutorial = true;
    stats->progress.unlockedLevelId = 3;
    Seconds(1.2f);
    gc->OnClickMission_MenuScreen();
    Seconds(0.6f);
    EXPECT_EQ(Walk({Down, Down, Down}), (Path{"ContinueButton", "NewGameButton", "CancelButton"}));
    Key(KeyCode::Return);
    EXPECT_EQ(gc->state, State::MENU);
}

TEST_F(Focus, BriefingShopAndEnd) {
    stats->config.hideTutorial = true;
    stats->progress.unlockedLevelId = 10;         // every skill offered
    stats->progress.skills = {2, 2, 2, 1, 1, 1};  // one point left, so every button can act
    gc->OnClickMission_MenuScreen();
    gc->OnClickContinue_ContinuePopUpScreen();
    Seconds(2);
    ASSERT_EQ(gc->state, State::SHOP);
    // Skill cards: select, decrease, increase, then the next card; down goes to the card below.
    EXPECT_EQ(Walk({Right, Right, Right, Right}), (Path{"Ping", "Decrease", "Increase", "Ping"}));
    EXPECT_EQ(focus->focused()->transform->parent()->gameObject->name, "Skill1");
    Frames(1);
    EXPECT_EQ(ui->shopScreen->currentDescriptionId, 1);  // the description follows the focus
    // Down walks the column of minus buttons to the bottom, then Go and Main.
    std::vector<std::string> cards;
    for (int i = 0; i < 3; ++i) {
        Key(Down);
        cards.push_back(focus->focused()->transform->parent()->gameObject->name + "/" + Focused());
    }
    EXPECT_EQ(cards, (Path{"Skill1/Decrease", "Skill3/Decrease", "Skill5/Decrease"}));
    EXPECT_EQ(Walk({Down, Left, Right}), (Path{"GoButton", "MainButton", "GoButton"}));
    Key(KeyCode::Return);  // a point is left: asked first
    Seconds(1);
    EXPECT_EQ(Focused(), "QuitButton");
    Key(KeyCode::Return);
    EXPECT_EQ(gc->state, State::BRIEFING);
    Seconds(1.2f);
    EXPECT_EQ(Walk({Down, Up}), (Path{"GoButton", "GoButton"}));

    gc->OnGameEnd();
    Seconds(1.2f);
    EXPECT_EQ(Walk({Down}), (Path{"MainButton"}));
    Key(KeyCode::Return);
    EXPECT_EQ(gc->state, State::MENU);
}

TEST_F(Focus, PauseOptionsAndTheResultPopUps) {
    stats->config.hideTutorial = true;
    gc->OnClickSurvival_MenuScreen();
    Seconds(1.5f);
    EXPECT_EQ(focus->focused(), nullptr);  // the in-game screen keeps its arrows for the tank
    gc->OnClickMenu_InGameScreen();
    Seconds(1);
    EXPECT_EQ(Walk({Down, Down, Down}), (Path{"ResumeButton", "OptionButton", "MenuButton"}));
    Walk({Up});
    Key(KeyCode::Return);
    EXPECT_EQ(gc->state, State::OPTION);
    Seconds(1);
    // The ring stays up from screen to screen: the first key already moves.
    ASSERT_EQ(Focused(), "MusicSlider");
    EXPECT_EQ(Walk({Down, Down, Down, Down, Down, Down, Down}),
              (Path{"SoundSlider", "Control4", "Control3", "Language1", "AnalyticsOn", "AccessibilityButton",
                    "OkButton"}));
    EXPECT_EQ(Walk({Right, Left, Right}), (Path{"OkButton", "RateButton", "OkButton"}));
    // Left and right on a slider move it and store the volume.
    Walk({Up, Up, Up, Up, Up, Up, Up});
    ASSERT_EQ(Focused(), "MusicSlider");
    float before = stats->config.musicVolume;
    Key(Left);
    EXPECT_NEAR(stats->config.musicVolume, before - KeyboardFocus::kSliderStep, 1e-4);
    std::string config;
    ASSERT_TRUE(Storage::ReadFile(JsonStore::FilePathOf("config.json"), config));
    EXPECT_NE(config.find("\"musicVolume\": 0.9"), std::string::npos);
    Key(KeyCode::Escape);  // the options' back key: back to the pause pop-up
    EXPECT_EQ(gc->state, State::PAUSE);
    Seconds(1);
    Key(KeyCode::Escape);  // the pause's back key resumes
    EXPECT_EQ(gc->state, State::INGAME);
    EXPECT_EQ(Time::timeScale(), 1);
    Seconds(1);

    gc->OnGameOver();
    Seconds(1);
    EXPECT_EQ(Focused(), "RetryButton");
    EXPECT_EQ(Walk({Right, Right, Left}), (Path{"QuitButton", "QuitButton", "RetryButton"}));
}

TEST_F(Focus, LevelFinishedAndRating) {
    FinishSecondMission();
    Seconds(1.5f);
    EXPECT_EQ(Walk({Down}), (Path{"ContinueButton"}));
    Key(KeyCode::Return);
    EXPECT_EQ(gc->state, State::SHOP);
    Seconds(1.5f);
    // The ring stays up from the results to the rating pop-up over the shop.
    ASSERT_EQ(Focused(), "RateButton");
    EXPECT_EQ(Walk({Right, Right}), (Path{"LaterButton", "LaterButton"}));
    Key(KeyCode::Return);
    Seconds(1.2f);
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
    EXPECT_EQ(gc->state, State::SHOP);
}

// From every control of a screen, each arrow goes to a control in that direction (in line with it, or
// within 45 degrees), or stays where nothing lies that way.
// The accessibility page opens from the options by keys, its choices take the ring and store the
// setting at once, and the back key goes back to the options, then to the menu.
TEST_F(Focus, TheAccessibilityPageAndBack) {
    using Config = BaseGameStatsController::Config;
    gc->OnClickOption_MenuScreen();
    Seconds(1);
    Walk({Down});
    while (Focused() != "AccessibilityButton") {
        std::string before = Focused();
        Key(Down);
        ASSERT_NE(Focused(), before) << "the accessibility button can't be reached";
    }
    Key(KeyCode::Return);
    Seconds(1);
    ASSERT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->accessibilityScreen));
    EXPECT_EQ(gc->state, State::OPTION_IN_MENU);
    Walk({Up});  // the ring comes up on the page
    std::vector<std::string> seen = Walk({Up, Up, Up, Left, Left, Left});
    EXPECT_EQ(seen.back(), "ShakeOFF");
    Key(KeyCode::Return);
    EXPECT_EQ(stats->config.shakeLevel, Config::kEffectOff);
    EXPECT_EQ(Walk({Down, Right}), (Path{"FlashOFF", "FlashREDUCED"}));
    Key(KeyCode::Return);
    EXPECT_EQ(stats->config.flashLevel, Config::kEffectReduced);
    std::string config;
    ASSERT_TRUE(Storage::ReadFile(JsonStore::FilePathOf("config.json"), config));
    EXPECT_NE(config.find("\"shakeLevel\": 0"), std::string::npos) << config;
    EXPECT_NE(config.find("\"flashLevel\": 1"), std::string::npos) << config;
    EXPECT_EQ(Walk({Down, Down, Right}), (Path{"Speed80", "AutoFireOFF", "AutoFireON"}));
    Key(KeyCode::Return);
    EXPECT_TRUE(stats->config.autoFire);
    ASSERT_TRUE(Storage::ReadFile(JsonStore::FilePathOf("config.json"), config));
    EXPECT_NE(config.find("\"autoFire\": true"), std::string::npos) << config;
    EXPECT_EQ(Walk({Down, Left}), (Path{"UIScale150", "UIScale125"}));
    Key(KeyCode::Return);
    EXPECT_EQ(stats->config.uiScale, 125);
    ASSERT_TRUE(Storage::ReadFile(JsonStore::FilePathOf("config.json"), config));
    EXPECT_NE(config.find("\"uiScale\": 125"), std::string::npos) << config;
    // The colour-blind palette: stored, and the threats are drawn in it at once.
    EXPECT_EQ(Walk({Down, Right}), (Path{"ColourBlind1", "ColourBlind2"}));
    Key(KeyCode::Return);
    EXPECT_EQ(stats->config.colourBlind, ThreatPalette::kDeuteranopia);
    EXPECT_NE(SpriteLibrary::SourceOf("enemies/bullets/round")
                  .find(ThreatPalette::MainColour(ThreatPalette::kDeuteranopia)),
              std::string::npos);
    ASSERT_TRUE(Storage::ReadFile(JsonStore::FilePathOf("config.json"), config));
    EXPECT_NE(config.find("\"colourBlind\": 2"), std::string::npos) << config;
    EXPECT_EQ(Walk({Left, Left, Left}), (Path{"ColourBlind1", "ColourBlind0", "ColourBlind0"}));
    Key(KeyCode::Return);
    EXPECT_NE(
        SpriteLibrary::SourceOf("enemies/bullets/round").find(ThreatPalette::MainColour(ThreatPalette::kOff)),
        std::string::npos);
    EXPECT_EQ(Walk({Down}), (Path{"BackButton"}));

    Key(KeyCode::Escape);  // back to the options
    Seconds(1);
    EXPECT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->optionScreen));
    EXPECT_EQ(gc->state, State::OPTION_IN_MENU);
    Key(KeyCode::Escape);  // and the options' back key to the menu
    Seconds(1);
    EXPECT_EQ(gc->state, State::MENU);
    EXPECT_EQ(ui->currentPopUpScreen, nullptr);
}

TEST_F(Focus, EveryMoveGoesToAControlInThatDirectionOrStays) {
    auto boxOf = [](UIButtonController* b) {
        Vector3 c[4];
        b->GetComponent<RectTransform>()->GetWorldCorners(c);
        return std::pair<Vector2, Vector2>{{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)},
                                           {std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)}};
    };
    // Whether `to` lies in `dir` from `from`: its centre ahead, and in line or within 45 degrees.
    auto ahead = [&](UIButtonController* from, UIButtonController* to, Vector2 dir) {
        auto [flo, fhi] = boxOf(from);
        auto [tlo, thi] = boxOf(to);
        Vector2 d = (tlo + thi) / 2.f - (flo + fhi) / 2.f;
        float along = d.x * dir.x + d.y * dir.y, across = std::fabs(dir.y != 0 ? d.x : d.y);
        bool lined = dir.y != 0 ? tlo.x < fhi.x && thi.x > flo.x : tlo.y < fhi.y && thi.y > flo.y;
        return along > 0.01f && (lined || across <= along);
    };
    struct Screen {
        const char* name;
        std::function<void()> open;
    };
    const Screen screens[] = {
        {"menu", [] {}},
        {"accessibility",
         [&] {
             gc->OnClickOption_MenuScreen();
             Seconds(1.5f);
             gc->OnClickAccessibility_OptionScreen();
         }},
        {"options", [&] { gc->OnClickBack_AccessibilityScreen(); }},
    };
    const Vector2 dirs[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        screen.open();
        Seconds(1.5f);
        std::vector<UIButtonController*> all = focus->Candidates();
        ASSERT_GT(all.size(), 2u);
        for (UIButtonController* from : all)
            for (Vector2 dir : dirs) {
                focus->FocusOn(from);
                ASSERT_EQ(focus->focused(), from);
                focus->Move(dir);
                UIButtonController* to = focus->focused();
                std::string trace = from->gameObject->name + " (" + std::to_string(int(dir.x)) + ", " +
                                    std::to_string(int(dir.y)) + ") -> " + to->gameObject->name;
                if (to != from) {
                    EXPECT_TRUE(ahead(from, to, dir)) << trace;
                } else {
                    for (UIButtonController* other : all)
                        EXPECT_FALSE(other != from && ahead(from, other, dir))
                            << trace << ", though " << other->gameObject->name << " lies that way";
                }
            }
    }
    // The case that was reported: Right from OK stays on OK.
    focus->FocusOn(nullptr);
    Walk({Down});
    while (Focused() != "OkButton") {
        std::string before = Focused();
        Key(Down);
        if (Focused() == before) Key(Right);
        ASSERT_NE(Focused(), before) << "OK can't be reached";
    }
    EXPECT_EQ(Walk({Right}), (Path{"OkButton"}));
}

// The game speed assist: play runs at the stored speed, a pause holds it still, a change made on the
// accessibility page while paused applies on resume, and the results name the slowest speed used.
TEST_F(Focus, TheGameSpeedAssistRunsPlaySlowerAndShowsOnTheResults) {
    stats->config.gameSpeed = 80;
    gc->OnClickSurvival_MenuScreen();
    Seconds(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
    // The score in play shows the speed it is made at.
    Text* hudNote = ui->inGameScreen->speedNote.get();
    ASSERT_NE(hudNote, nullptr);
    EXPECT_TRUE(hudNote->gameObject->activeSelf());
    EXPECT_EQ(hudNote->text, "SPEED 80 %");
    gc->OnClickMenu_InGameScreen();
    Seconds(1);
    EXPECT_EQ(Time::timeScale(), 0);
    gc->OnClickOption_PauseScreen();
    Seconds(1);
    gc->OnClickAccessibility_OptionScreen();
    Seconds(1);
    ui->accessibilityScreen->speedGroup.buttons[2]->Press();
    EXPECT_EQ(stats->config.gameSpeed, 60);
    EXPECT_EQ(Time::timeScale(), 0);  // still paused
    Key(KeyCode::Escape);
    Seconds(1);
    Key(KeyCode::Escape);
    Seconds(1);
    ASSERT_EQ(gc->state, State::PAUSE);
    gc->OnClickResume_PauseScreen();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.6f);
    Seconds(1);

    gc->OnGameOver();
    Seconds(1);
    auto shown = [&](int speed) {
        for (auto& [s, note] : ui->gameOverScreen->assistNotes)
            if (s == speed) return note->gameObject->activeInHierarchy();
        ADD_FAILURE() << "no note for " << speed;
        return false;
    };
    EXPECT_TRUE(shown(60));
    EXPECT_FALSE(shown(80));
    EXPECT_EQ(hudNote->text, "SPEED 60 %");

    // A game played at full speed shows no note.
    stats->config.gameSpeed = 100;
    gc->OnClickRetry_GameOverScreen();
    Seconds(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(hudNote->gameObject->activeSelf());
    gc->OnGameOver();
    Seconds(1);
    EXPECT_FALSE(shown(60));
    EXPECT_FALSE(shown(80));
}

// In the campaign the score runs on over the missions, and so does the mark of the slowest speed it
// was made at: a mission at full speed after one at 60 % still shows 60 %, through a restart of the
// game, on the results and in the best scores.
TEST_F(Focus, ACampaignScoreMadePartlyAtASlowerSpeedKeepsItsMarkOnTheBestScores) {
    stats->config.hideTutorial = true;
    stats->config.gameSpeed = 60;
    gc->OnClickMission_MenuScreen();
    Seconds(1);
    gc->OnClickGo_BriefingScreen();
    Seconds(1);
    ASSERT_EQ(gc->state, State::INGAME);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.6f);
    stats->tempProgress.score = 1500;
    stats->SaveGameProgress();
    stats->LoadGameProgress();
    EXPECT_EQ(stats->progress.slowestSpeed, 60);
    stats->config.gameSpeed = 100;
    gc->OnClickMenu_InGameScreen();
    Seconds(1);
    gc->OnClickResume_PauseScreen();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(ui->inGameScreen->speedNote->text, "SPEED 60 %");
    gc->OnGameOver();
    Seconds(1);
    for (auto& [speed, note] : ui->gameOverScreen->assistNotes)
        EXPECT_EQ(note->gameObject->activeInHierarchy(), speed == 60);

    LocalLeaderboard board;
    board.Init(nullptr);
    ASSERT_FALSE(board.Entries(OrvoSDK::GamePlatform::GetLeaderboardId("HighScore")).empty());
    EXPECT_EQ(board.Entries(OrvoSDK::GamePlatform::GetLeaderboardId("HighScore"))[0].gameSpeed, 60);
    board.ReportScore(OrvoSDK::GamePlatform::GetLeaderboardId("HighScore"), 9000, 0, 100, nullptr);
    gc->OnClickQuit_GameOverScreen();
    Seconds(1);
    ui->leaderboardScreen->Open(board);
    Seconds(1);
    const auto& rows = ui->leaderboardScreen->rows;
    EXPECT_FALSE(rows[0].speed->gameObject->activeInHierarchy());  // 9000, at full speed
    EXPECT_TRUE(rows[1].speed->gameObject->activeInHierarchy());   // 1500, partly at 60 %
    EXPECT_EQ(rows[1].speed->text, "SPEED 60 %");
    EXPECT_GT(rows[1].date->rectTransform()->anchorMin().y, rows[0].date->rectTransform()->anchorMin().y);
}

// The keys-and-buttons page opens from the options by keys; choosing a row's keys waits for a key and
// binds it (stored, and at once in play), a key another action uses is refused with a message, Escape
// cancels a wait without leaving the page, and a gamepad button binds the same way.
TEST_F(Focus, TheKeysAndButtonsPageBindsAKeyRefusesAConflictAndAppliesInPlay) {
    stats->config.hideTutorial = true;
    gc->OnClickOption_MenuScreen();
    Seconds(1);
    Walk({Down});
    while (Focused() != "BindingsButton") {
        std::string before = Focused();
        Key(Focused() == "AccessibilityButton" ? Left : Down);
        ASSERT_NE(Focused(), before) << "the keys-and-buttons button can't be reached";
    }
    Key(KeyCode::Return);
    Seconds(1);
    BindingsScreenController* page = ui->bindingsScreen;
    ASSERT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(page));
    Walk({Up});
    while (Focused() != "Keys0") {
        std::string before = Focused();
        Key(Up);
        ASSERT_NE(Focused(), before) << "the first row can't be reached";
    }
    auto text = [](const Ref<UIButtonController>& b) { return b->text->text; };
    EXPECT_EQ(text(page->rows[int(InputAction::SteerLeft)].key), "LEFT / A");
    Key(KeyCode::Return);  // steer left: waits for a key
    EXPECT_EQ(Input::capturing(), Input::Capture::Key);
    EXPECT_EQ(page->message->key, "PRESS A KEY");
    Key(KeyCode::Q);
    EXPECT_EQ(text(page->rows[int(InputAction::SteerLeft)].key), "Q");
    EXPECT_EQ(stats->config.keys.lists[int(InputAction::SteerLeft)], std::vector<std::string>{"Q"});
    std::string config;
    ASSERT_TRUE(Storage::ReadFile(JsonStore::FilePathOf("config.json"), config));
    EXPECT_NE(config.find("\"Q\""), std::string::npos);

    page->rows[int(InputAction::Bomb)].key->Press();
    Key(KeyCode::J);  // aims left already
    EXPECT_EQ(page->message->key, "ALREADY USED BY");
    EXPECT_EQ(page->message->suffix, ": AIM LEFT");
    EXPECT_EQ(Input::bindings().keys[int(InputAction::Bomb)], std::vector<KeyCode>{KeyCode::Space});

    page->rows[int(InputAction::Bomb)].key->Press();
    Key(KeyCode::Escape);  // cancels the wait, stays on the page
    EXPECT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(page));
    EXPECT_EQ(page->message->key, "NOTHING CHANGED. ESCAPE AND START ALWAYS PAUSE.");

    page->rows[int(InputAction::AimLeft)].pad->Press();
    Input::InjectPadButton(PadButton::LeftShoulder, true);
    Frames(1);
    Input::InjectPadButton(PadButton::LeftShoulder, false);
    Frames(1);
    EXPECT_EQ(text(page->rows[int(InputAction::AimLeft)].pad), "LB");
    EXPECT_EQ(stats->config.pads.lists[int(InputAction::AimLeft)], std::vector<std::string>{"LeftShoulder"});

    Key(KeyCode::Escape);  // back to the options, then to the menu
    Seconds(1);
    EXPECT_EQ(ui->currentPopUpScreen, static_cast<BaseScreenController*>(ui->optionScreen));
    Key(KeyCode::Escape);
    Seconds(1);

    // In play at once: Q steers left, the arrow it left does nothing, Start pauses.
    gc->OnClickSurvival_MenuScreen();
    Seconds(1.5f);
    ASSERT_EQ(gc->state, State::INGAME);
    Input::InjectKey(KeyCode::Q, true);
    Frames(2);
    EXPECT_LT(Input::GetAxisRaw("Horizontal"), 0);
    Input::InjectKey(KeyCode::Q, false);
    Input::InjectKey(KeyCode::LeftArrow, true);
    Frames(2);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    Input::InjectKey(KeyCode::LeftArrow, false);
    Input::InjectPadButton(PadButton::Start, true);
    Frames(1);
    Input::InjectPadButton(PadButton::Start, false);
    Frames(1);
    EXPECT_EQ(gc->state, State::PAUSE);

    // A restart reads the bindings back.
    stats->LoadGameConfig();
    EXPECT_EQ(Input::bindings().keys[int(InputAction::SteerLeft)], std::vector<KeyCode>{KeyCode::Q});
    Input::SetBindings(InputBindings::Defaults());
}
