#include "GameScreensKit.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "components/LocalizedText.h"
#include "platform/Assets.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Canvas.h"
#include "toolkit/Helpers.h"
#include "ui/BindingsScreenController.h"
#include "ui/BriefingScreenController.h"
#include "ui/InGameScreenController.h"
#include "ui/LeaderboardScreenController.h"
#include "ui/OptionScreenControllers.h"
#include "ui/ResultScreenControllers.h"
#include "ui/ShopScreenController.h"
#include "ui/UIButtonController.h"
#include "ui/UIScaleRule.h"

// Every text the screens show from the translation tables, laid out in its own box at the size the
// screen gives it, in both languages and at every UI scale. A text that wraps out of its box, loses a
// line or has its accents stick out above or below fails, naming the screen, the text, the key and the
// language; so does a text or a button that leaves the canvas, and two buttons of one panel that overlap.
namespace {
class TextFit : public GameScreens {
protected:
    void SetUp() override {
        GameScreens::SetUp();
        Start();
    }
    void TearDown() override {
        Localization::SetLanguage("English");
        GameScreens::TearDown();
    }

    // The screen a text belongs to: its "UIE - " ancestor.
    static std::string ScreenOf(const Component* t) {
        for (Transform* p = t->transform; p; p = p->parent())
            if (p->gameObject->name.rfind("UIE - ", 0) == 0) return p->gameObject->name.substr(6);
        return "canvas";
    }

    // Lays `shown` out in `t`'s box and reports it when it does not fit; the text is put back afterwards.
    void Check(Text* t, const std::string& key, const std::string& shown) {
        ASSERT_NE(t, nullptr) << key;
        ++checked;
        std::string before = t->text;
        t->SetText(shown);
        if (!t->FitsRect()) {
            Rect r = t->rectTransform()->rect(), ink = t->inkBounds();
            ADD_FAILURE() << ScreenOf(t) << " / " << t->gameObject->name << ": key \"" << key << "\" in "
                          << Localization::CurrentLanguage() << " (\"" << shown << "\", size "
                          << t->shownFontSize() << ", " << t->lineCount() << " lines) leaves its box "
                          << r.width << " x " << r.height << ": ink x " << ink.xMin() << ".." << ink.xMax()
                          << " y " << ink.yMin() << ".." << ink.yMax() << " in x " << r.xMin() << ".."
                          << r.xMax() << " y " << r.yMin() << ".." << r.yMax();
        }
        t->SetText(before);
    }
    void CheckKey(Text* t, const std::string& key) { Check(t, key, Helpers::Localize(key)); }

    // The keys of the English table that match `pattern`.
    static std::vector<std::string> KeysLike(const char* pattern) {
        std::string text;
        EXPECT_TRUE(Assets::ReadText("lang/English.json", text));
        nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
        std::vector<std::string> keys;
        std::regex re(pattern);
        if (table.is_object())
            for (auto& [k, v] : table.items())
                if (std::regex_match(k, re)) keys.push_back(k);
        return keys;
    }

    // Every label that follows the language by key.
    void CheckLabels() {
        Canvas* canvas = scene->FindObjectOfType<Canvas>();
        ASSERT_NE(canvas, nullptr);
        for (LocalizedText* l : canvas->gameObject->GetComponentsInChildren<LocalizedText>(true)) {
            // A disabled one shows its key as written (a language's own name) in every language.
            std::string shown = l->enabled() ? Helpers::Localize(l->key) : l->key;
            Check(l->GetComponent<Text>(), l->key, l->prefix + shown + l->suffix);
        }
    }

    // The texts the screens fill from the tables, with the widest numbers they take.
    void CheckFilledTexts() {
        BriefingScreenController* briefing = ui->briefingScreen;
        const std::string mission = std::to_string(gc->levelsJson.size());
        Check(briefing->missionTitleText.get(), "MISSION", Helpers::Localize("MISSION") + " " + mission);
        for (const LevelJson& level : gc->levelsJson)
            CheckKey(briefing->bossNameText.get(), briefing->BossNameKey(level.boss));
        // The enemy cards through the briefing's own code, every kind in turn.
        briefing->enemyData = gc->enemyJson.enemyDescriptions;
        ASSERT_FALSE(briefing->enemyData.empty());
        for (size_t i = 0; i < briefing->enemyData.size(); ++i) {
            briefing->ShowNextEnemy();
            const EnemyDescriptionJson& shown = briefing->enemyData[size_t(briefing->currentEnemyId)];
            Check(briefing->enemyTitleText.get(), shown.longName, briefing->enemyTitleText->text);
            Check(briefing->enemyDescriptionText.get(), shown.weapon + " / " + shown.armor,
                  briefing->enemyDescriptionText->text);
        }

        InGameScreenController* hud = ui->inGameScreen;
        Check(hud->missionText.get(), "M", Helpers::Localize("M") + mission);
        CheckKey(hud->mapElements.survivalModeText.get(), "SURVIVAL MODE");
        std::vector<std::string> hints = KeysLike("TUTORIAL[0-9]+");
        EXPECT_FALSE(hints.empty());
        for (const std::string& k : hints) CheckKey(hud->tutorialText.get(), k);

        ShopScreenController* shop = ui->shopScreen;
        Check(shop->skillPointsTitle.get(), "SKILL POINTS:", Helpers::Localize("SKILL POINTS:") + " 88");
        std::vector<std::string> skills = KeysLike("SKILL DESCRIPTION [0-9]+");
        EXPECT_EQ(skills.size(), 6u);
        for (const std::string& k : skills) CheckKey(shop->skillDescriptionText.get(), k);

        for (const char* k : {"MAP REACHED", "TIME SURVIVED"})
            CheckKey(ui->gameOverScreen->mapReachedLabelText.get(), k);
        // The options' controls line once the player has bound keys or buttons of their own.
        for (const char* k : {"CONTROLS KEYS BOUND", "CONTROLS PAD BOUND"})
            CheckKey(ui->optionScreen->controlsHelp->GetComponent<Text>(), k);
        // What the keys-and-buttons page says, the refusal with every action it can name.
        Text* message = ui->bindingsScreen->message->GetComponent<Text>();
        for (const char* k :
             {"PRESS A KEY", "PRESS A BUTTON", "NOTHING CHANGED. ESCAPE AND START ALWAYS PAUSE."})
            CheckKey(message, k);
        for (int a = 0; a < kInputActionCount; ++a)
            Check(message, "ALREADY USED BY",
                  Helpers::Localize("ALREADY USED BY") + ": " +
                      Helpers::Localize(BindingsScreenController::ActionKey(InputAction(a))));
        // The game speed a score was made at, beside the score in play and under a best score's date.
        ASSERT_FALSE(ui->leaderboardScreen->rows.empty());
        for (const char* k : {"SPEED 80 %", "SPEED 60 %"}) {
            CheckKey(hud->speedNote.get(), k);
            CheckKey(ui->leaderboardScreen->rows[0].speed.get(), k);
        }
    }
    // A box of an element's own space in the canvas root's space.
    static Rect CanvasBox(const Component* c, Rect local) {
        RectTransform* canvas = Canvas::RootOf(c->gameObject)->rectTransform();
        Transform::Affine m = c->transform->localToWorld();
        Vector2 a = canvas->WorldToLocal(m.Apply(local.min())),
                b = canvas->WorldToLocal(m.Apply(local.max()));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    static Rect CanvasBox(const Component* c) {
        return CanvasBox(c, c->GetComponent<RectTransform>()->rect());
    }
    // Whether the object or one above it keeps its size and place at every scale (moved by its own code,
    // as the briefing's card that slides in from beyond the edge).
    static bool Fixed(const Component* c) {
        for (Transform* t = c->transform; t; t = t->parent())
            if (auto* rule = t->gameObject->GetComponent<UIScaleRule>();
                rule && rule->mode == UIScaleRule::Mode::Fixed)
                return true;
        return false;
    }
    // Every text and button of every screen inside the canvas; buttons of one parent that were apart at
    // 100 % (the first call) still apart.
    void CheckPlaces() {
        Canvas* canvas = scene->FindObjectOfType<Canvas>();
        ASSERT_NE(canvas, nullptr);
        const Vector2 size = canvas->canvasSize();
        const Rect inside{-size.x / 2 - 0.5f, -size.y / 2 - 0.5f, size.x + 1, size.y + 1};
        auto in = [&](const Rect& r) {
            return r.xMin() >= inside.xMin() && r.xMax() <= inside.xMax() && r.yMin() >= inside.yMin() &&
                   r.yMax() <= inside.yMax();
        };
        int placed = 0;
        auto place = [&](const Component* c, Rect r, const char* what) {
            if (Fixed(c)) return;
            ++placed;
            EXPECT_TRUE(in(r)) << ScreenOf(c) << " / " << c->gameObject->name << ": the " << what << " x "
                               << r.xMin() << ".." << r.xMax() << " y " << r.yMin() << ".." << r.yMax()
                               << " leaves the canvas " << size.x << " x " << size.y;
        };
        // What a text shows is its ink; a button takes presses over its whole box.
        for (Text* t : canvas->gameObject->GetComponentsInChildren<Text>(true))
            if (ScreenOf(t) != "canvas" && t->inkBounds().width > 0)
                place(t, CanvasBox(t, t->inkBounds()), "text's ink");
        std::vector<UIButtonController*> buttons =
            canvas->gameObject->GetComponentsInChildren<UIButtonController>(true);
        for (UIButtonController* b : buttons) place(b, CanvasBox(b), "button");
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                if (buttons[i]->transform->parent() != buttons[j]->transform->parent()) continue;
                Rect a = CanvasBox(buttons[i]), b = CanvasBox(buttons[j]);
                bool apart = a.xMax() <= b.xMin() + 0.5f || b.xMax() <= a.xMin() + 0.5f ||
                             a.yMax() <= b.yMin() + 0.5f || b.yMax() <= a.yMin() + 0.5f;
                const std::pair<UIButtonController*, UIButtonController*> pair{buttons[i], buttons[j]};
                if (!builtPairs) {
                    if (!apart) overlappingAsBuilt.push_back(pair);
                    continue;
                }
                if (std::find(overlappingAsBuilt.begin(), overlappingAsBuilt.end(), pair) !=
                    overlappingAsBuilt.end())
                    continue;
                EXPECT_TRUE(apart) << ScreenOf(buttons[i]) << ": " << buttons[i]->gameObject->name << " and "
                                   << buttons[j]->gameObject->name << " overlap";
            }
        EXPECT_GT(placed, 100) << "every screen's texts and buttons were placed";
        builtPairs = true;
    }
    bool builtPairs = false;
    std::vector<std::pair<UIButtonController*, UIButtonController*>> overlappingAsBuilt;
    int checked = 0;
};
}  // namespace

TEST_F(TextFit, EveryTranslatedTextFitsItsBoxInBothLanguages) {
    for (int percent : BaseGameStatsController::Config::kUIScales) {
        SCOPED_TRACE(std::to_string(percent) + " %");
        stats->config.uiScale = percent;
        Frames(1);
        CheckPlaces();
        for (const char* language : {"English", "Vietnamese"}) {
            SCOPED_TRACE(language);
            Localization::SetLanguage(language);
            checked = 0;
            CheckLabels();
            CheckFilledTexts();
            EXPECT_GT(checked, 100) << "every screen's texts were laid out";
        }
    }
}
