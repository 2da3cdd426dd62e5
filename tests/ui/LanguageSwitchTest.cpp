#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "GameScreensKit.h"
#include "level/TutorialController.h"
#include "platform/Assets.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "toolkit/Helpers.h"
#include "ui/BriefingScreenController.h"
#include "ui/InGameScreenController.h"
#include "ui/OptionScreenControllers.h"
#include "ui/ResultScreenControllers.h"
#include "ui/UIButtonController.h"

namespace {
using State = GameController::State;

// The letters of a text: digits, spaces and punctuation dropped, so "M1" reads "M" and
// "SKILL POINTS: 3" reads "SKILLPOINTS".
std::string Letters(const std::string& s) {
    std::string out;
    for (unsigned char c : s)
        if (c >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += char(c);
    return out;
}

// Where the language is switched from: the options over the menu or over the paused play, or (as the
// game controller's handler is asked) over the briefing, the shop and the game-over pop-up.
enum class From { Menu, Mission, Survival, Tutorial, Briefing, Shop, GameOver };

class LanguageSwitch : public GameScreens {
protected:
    void SetUp() override {
        GameScreens::SetUp();
        std::string en, vi;
        ASSERT_TRUE(Assets::ReadText("lang/English.json", en));
        ASSERT_TRUE(Assets::ReadText("lang/Vietnamese.json", vi));
        auto english = nlohmann::json::parse(en), vietnamese = nlohmann::json::parse(vi);
        // The English texts that read otherwise in Vietnamese: on screen after the switch, they are stale.
        for (auto& [key, value] : english.items())
            if (vietnamese.contains(key) && vietnamese[key] != value &&
                !Letters(value.get<std::string>()).empty())
                english_.push_back(Letters(value.get<std::string>()));
    }
    // Plays up to the moment of the switch; in play, the pause pop-up is up.
    void Reach(From from) {
        Start();
        stats->config.hideTutorial = from != From::Tutorial;
        Seconds(2.5f);
        switch (from) {
            case From::Menu:
                return;
            case From::Briefing:
                gc->OnClickMission_MenuScreen();
                Seconds(3);  // an enemy card is up
                return;
            case From::Shop:
                gc->OnClickMission_MenuScreen();
                gc->OnGameShop();
                Seconds(3);  // the description has been typed
                return;
            case From::GameOver:
                gc->OnClickSurvival_MenuScreen();
                Seconds(1);
                gc->OnGameOver();
                Seconds(3.5f);
                return;
            case From::Mission:
                gc->OnClickMission_MenuScreen();  // a new game's briefing
                Seconds(1);
                gc->OnClickGo_BriefingScreen();
                Seconds(1.5f);  // the mission's announcement is on screen
                break;
            case From::Survival:
                gc->OnClickSurvival_MenuScreen();
                Seconds(8);
                break;
            case From::Tutorial:
                gc->OnClickMission_MenuScreen();
                ASSERT_EQ(gc->state, State::TUTORIAL);
                Seconds(10);  // the tank acts: its first instruction is up
                break;
        }
        ui->inGameScreen->UpdateScore(12345, true);
        gc->OnClickMenu_InGameScreen();
        Seconds(1);
    }
    // Opens the options over what is shown, chooses Vietnamese and goes back.
    void SwitchToVietnamese(From from) {
        if (from == From::Briefing || from == From::Shop || from == From::GameOver) {
            gc->OnClickChangeLanguage_OptionScreen(int(Language::VI));
            Frames(1);
            return;
        }
        gc->OnClickOption_MenuScreen();  // the same handler serves the pause screen
        Seconds(1);
        ASSERT_TRUE(ui->optionScreen->languageGroup.buttons[1]->Press());
        Frames(1);
        gc->OnClickOk_OptionScreen();
        Seconds(1);
    }
    // Every text a player can see that still reads as English (the announcement's letters, one
    // character each, are checked as a whole elsewhere).
    std::vector<std::string> StaleTexts() {
        std::vector<std::string> stale;
        Transform* letters = ui->inGameScreen->parentFloatCharacter;
        std::vector<Text*> texts;
        for (GameObject* root : scene->roots()) root->GetComponentsInChildren(texts);
        for (Text* t : texts) {
            if (!t->gameObject->activeInHierarchy() || t->color.a < 0.01f) continue;
            if (CanvasGroup::Of(t->gameObject).alpha < 0.01f) continue;
            if (letters && t->transform->IsChildOf(letters)) continue;
            std::string shown = Letters(t->text);
            if (std::find(english_.begin(), english_.end(), shown) != english_.end())
                stale.push_back(t->gameObject->name + ": \"" + t->text + "\"");
        }
        return stale;
    }
    std::string Announcement() const {
        std::string s;
        for (auto& c : ui->inGameScreen->characters)
            if (GameObject* g = c.get())
                if (Text* t = g->GetComponentInChildren<Text>(true)) s += t->text;
        return s;
    }
    std::vector<std::string> english_;
};
}  // namespace

TEST_F(LanguageSwitch, EveryShownTextFollowsTheSwitchAtOnce) {
    const From cases[] = {From::Menu,     From::Mission, From::Survival, From::Tutorial,
                          From::Briefing, From::Shop,    From::GameOver};
    const char* names[] = {"menu", "mission", "survival", "tutorial", "briefing", "shop", "game over"};
    for (From from : cases) {
        SCOPED_TRACE(names[int(from)]);
        TearDown();
        SetUp();
        Localization::SetLanguage("English");
        Reach(from);
        std::string announced = Announcement();
        SwitchToVietnamese(from);
        ASSERT_EQ(Localization::CurrentLanguage(), "Vietnamese");
        std::vector<std::string> stale = StaleTexts();
        EXPECT_TRUE(stale.empty()) << ::testing::PrintToString(stale);
        if (from == From::Briefing) {
            const std::string card = TextOf(ui->briefingScreen->enemyDescriptionText);
            EXPECT_EQ(card.rfind(Helpers::Localize("WEAPON") + ": ", 0), 0u) << card;
        }
        if (from == From::GameOver)
            EXPECT_EQ(TextOf(ui->gameOverScreen->mapReachedLabelText), Helpers::Localize("TIME SURVIVED"));
        if (from == From::Menu || from == From::Briefing || from == From::Shop || from == From::GameOver)
            continue;
        InGameScreenController* hud = ui->inGameScreen;
        EXPECT_EQ(TextOf(hud->scoreText), "12.345");  // the grouping of the language
        if (from == From::Mission) {
            EXPECT_EQ(TextOf(hud->missionText), Helpers::Localize("M") + "1");
            ASSERT_FALSE(announced.empty());
            EXPECT_EQ(Announcement(), Helpers::Localize("MISSION") + " 1");
        }
        if (from == From::Survival)
            EXPECT_EQ(TextOf(hud->mapElements.survivalModeText), Helpers::Localize("SURVIVAL MODE"));
        if (from == From::Tutorial) {
            ASSERT_TRUE(hud->tutorialText->gameObject->activeInHierarchy());
            // The first step's line for the scheme and device in use, now in Vietnamese.
            ASSERT_TRUE(gc->tutorialController.get());
            const std::string key = gc->tutorialController->shownTextKey();
            ASSERT_EQ(key.rfind("TUTORIAL0", 0), 0u) << key;
            EXPECT_EQ(TextOf(hud->tutorialText), Helpers::Localize(key));
        }
    }
    Localization::SetLanguage("English");
}
