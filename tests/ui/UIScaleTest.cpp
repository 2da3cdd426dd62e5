#include "GameScreensKit.h"

#include <algorithm>
#include <cmath>

#include "components/LocalizedText.h"
#include "data/JsonStore.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Storage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/AccessibilityScreenController.h"
#include "ui/InGameScreenController.h"
#include "ui/KeyboardFocus.h"
#include "ui/MenuScreenController.h"
#include "ui/UIButtonController.h"
#include "ui/UIScale.h"

// The UI scale grows the screens about their anchors, as far as the portrait canvas allows, at once.
namespace {
class UIScaleTest : public GameScreens {
protected:
    void SetUp() override {
        GameScreens::SetUp();
        Start();
        scale = ui->gameObject->GetComponent<UIScale>();
        ASSERT_NE(scale, nullptr);
    }
    // An element's box in canvas units (the canvas root's space).
    static Rect CanvasBox(const Component* c) {
        auto* r = c->GetComponent<RectTransform>();
        Vector3 w[4];
        r->GetWorldCorners(w);
        Canvas* canvas = Canvas::RootOf(c->gameObject);
        Vector2 a = canvas->rectTransform()->WorldToLocal({w[0].x, w[0].y});
        Vector2 b = canvas->rectTransform()->WorldToLocal({w[2].x, w[2].y});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    UIScale* scale = nullptr;
};
}  // namespace

TEST_F(UIScaleTest, TheChoiceGrowsTheScreensAtOnceIsStoredAndGoesBackExactly) {
    AccessibilityScreenController* page = ui->accessibilityScreen;
    UIButtonController* mission = ui->menuScreen->menuButtons[0].get();
    UIButtonController* pause = ui->inGameScreen->pauseButton.get();
    const Rect missionAt100 = CanvasBox(mission), pauseAt100 = CanvasBox(pause);
    const Vector2 canvas = Canvas::RootOf(pause->gameObject)->canvasSize();
    for (int choice : {2, 1, 2, 0}) {
        const int percent = BaseGameStatsController::Config::kUIScales[choice];
        SCOPED_TRACE(percent);
        page->OnClickUIScale(choice);
        Frames(1);
        EXPECT_EQ(stats->config.uiScale, percent);
        std::string config;
        ASSERT_TRUE(Storage::ReadFile(JsonStore::FilePathOf("config.json"), config));
        EXPECT_NE(config.find("\"uiScale\": " + std::to_string(percent)), std::string::npos) << config;

        // The menu's centred column grows about the centre, the pause button from its corner.
        const float menuK = scale->ScreenScale("Menu"), hudK = scale->ScreenScale("InGame");
        Rect m = CanvasBox(mission), p = CanvasBox(pause);
        EXPECT_NEAR(m.width, missionAt100.width * menuK, 0.01f);
        EXPECT_NEAR(m.center().y, missionAt100.center().y * menuK, 0.01f);
        EXPECT_NEAR(p.width, pauseAt100.width * hudK, 0.01f);
        EXPECT_NEAR(canvas.x / 2 - p.xMax(), (canvas.x / 2 - pauseAt100.xMax()) * hudK, 0.01f);
        EXPECT_NEAR(canvas.y / 2 - p.yMax(), (canvas.y / 2 - pauseAt100.yMax()) * hudK, 0.01f);
    }
    // Back at 100 % every element is where it was built, after any number of changes.
    EXPECT_EQ(scale->ScreenScale("Menu"), 1.f);
    Rect m = CanvasBox(mission), p = CanvasBox(pause);
    EXPECT_NEAR(m.x, missionAt100.x, 1e-3f);
    EXPECT_NEAR(m.width, missionAt100.width, 1e-3f);
    EXPECT_NEAR(p.x, pauseAt100.x, 1e-3f);
    EXPECT_NEAR(p.y, pauseAt100.y, 1e-3f);
}

// How far each screen grows at 150 % in the portrait canvas (1080 x 1920): as asked where the screen has
// room, less where a tall panel or the HUD's middle row meets the canvas's edges, never less than
// built. A layout change that stops a screen from growing shows here.
TEST_F(UIScaleTest, EachScreenGrowsAsFarAsThePortraitCanvasAllows) {
    stats->config.uiScale = 150;
    Frames(1);
    struct Case {
        const char* screen;
        float least, most;
    } cases[] = {
        {"InGame", 1.30f, 1.36f},       // the HUD's strips keep 800 units for the mission's progress
        {"Menu", 1.15f, 1.25f},         // the button column reaches the bottom
        {"Pause", 1.15f, 1.25f},        // an 860-wide panel
        {"Confirm", 1.1f, 1.2f},        // a 900-wide panel
        {"ShopWarning", 1.15f, 1.25f},  // an 860-wide panel
        {"FinishLevel", 1.05f, 1.12f},  // 980-wide panels
        {"GameOver", 1.05f, 1.12f},    {"Rating", 1.05f, 1.12f},       {"Leaderboard", 1.05f, 1.12f},
        {"End", 1.0f, 1.05f},       // the grid of missions meets the button below it
        {"Briefing", 1.0f, 1.03f},  // titles, logo and cards fill the window's height
        {"Shop", 1.0f, 1.03f},      // the panels that fill the window stay as built
        {"Option", 1.0f, 1.03f},       {"Accessibility", 1.0f, 1.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const float k = scale->ScreenScale(c.screen);
        EXPECT_GE(k, c.least);
        EXPECT_LE(k, c.most);
    }
    // At 125 % the HUD has the room; no screen grows beyond what is asked.
    stats->config.uiScale = 125;
    Frames(1);
    EXPECT_FLOAT_EQ(scale->ScreenScale("InGame"), 1.25f);
    for (const Case& c : cases) EXPECT_LE(scale->ScreenScale(c.screen), 1.25f) << c.screen;
}

// A grown button takes a press over its whole grown box: a point inside it that lay outside the box as
// built reaches it.
TEST_F(UIScaleTest, AGrownButtonTakesPressesOverItsWholeBox) {
    Seconds(3);  // the menu has opened
    UIButtonController* mission = ui->menuScreen->menuButtons[0].get();
    auto* rect = mission->GetComponent<RectTransform>();
    const Rect built = CanvasBox(mission);
    stats->config.uiScale = 150;
    Frames(1);
    ASSERT_GT(scale->ScreenScale("Menu"), 1.1f);
    const Rect r = rect->rect();
    const Vector2 nearCorner{r.xMin() + 4, r.yMin() + 4};  // the grown box's lower left corner
    const Vector2 screen = Canvas::LocalToScreen(rect, nearCorner);
    Canvas* canvas = Canvas::RootOf(mission->gameObject);
    const Vector2 local = canvas->rectTransform()->WorldToLocal(canvas->ScreenToWorld(screen));
    EXPECT_FALSE(built.Contains(local)) << "the point lies outside the box as built";
    Graphic* hit = Canvas::Raycast(screen);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject, mission->gameObject);
}

// Where a screen can't grow as far as asked (the options pages fill the window), its labels grow inside
// their boxes instead; labels alike (one font, size and box) keep one size; 100 % gives back the sizes
// as built.
TEST_F(UIScaleTest, LabelsGrowInsideTheScreensThatCannotGrowAndAlikeLabelsStayAlike) {
    std::vector<Text*> labels;
    std::vector<int> built, page;
    for (const char* screen : {"UIE - Option", "UIE - Accessibility"}) {
        GameObject* root = scene->Find(screen);
        ASSERT_NE(root, nullptr) << screen;
        for (Text* t : root->GetComponentsInChildren<Text>(true))
            if (t->GetComponent<LocalizedText>()) {
                labels.push_back(t);
                built.push_back(t->fontSize);
                page.push_back(int(screen[6]));
            }
    }
    ASSERT_GT(labels.size(), 30u);
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        stats->config.uiScale = 150;
        Frames(1);
        float grown = 0;
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_GE(labels[i]->fontSize, built[i]) << labels[i]->gameObject->name;
            EXPECT_LE(labels[i]->fontSize, built[i] * 3 / 2) << labels[i]->gameObject->name;
            grown += float(labels[i]->fontSize) / float(built[i]) / float(labels.size());
            for (size_t j = 0; j < i; ++j) {
                Rect a = labels[i]->rectTransform()->rect(), b = labels[j]->rectTransform()->rect();
                if (built[i] == built[j] && labels[i]->font == labels[j]->font && a.width == b.width &&
                    a.height == b.height && page[i] == page[j]) {
                    EXPECT_EQ(labels[i]->fontSize, labels[j]->fontSize)
                        << labels[i]->gameObject->name << " and " << labels[j]->gameObject->name;
                }
            }
        }
        EXPECT_GT(grown, 1.15f) << "the labels of the options pages are larger on the whole";
        stats->config.uiScale = 100;
        Frames(1);
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(labels[i]->fontSize, built[i]) << labels[i]->gameObject->name;
    }
    Localization::SetLanguage("English");
}

// At 150 % every control of the menu, the options and the accessibility page can still be reached by
// the arrow keys (or the d-pad) from the first one, as at 100 %.
TEST_F(UIScaleTest, EveryControlIsStillReachedByTheArrowKeys) {
    auto* focus = ui->GetComponent<KeyboardFocus>();
    ASSERT_NE(focus, nullptr);
    auto reachable = [&](const char* page) {
        SCOPED_TRACE(page);
        std::vector<UIButtonController*> all = focus->Candidates();
        ASSERT_GT(all.size(), 2u);
        std::vector<UIButtonController*> seen{all.front()}, todo{all.front()};
        while (!todo.empty()) {
            UIButtonController* from = todo.back();
            todo.pop_back();
            for (Vector2 d : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
                focus->FocusOn(from);
                focus->Move(d);
                UIButtonController* to = focus->focused();
                if (to && std::find(seen.begin(), seen.end(), to) == seen.end()) {
                    seen.push_back(to);
                    todo.push_back(to);
                }
            }
        }
        for (UIButtonController* b : all)
            EXPECT_NE(std::find(seen.begin(), seen.end(), b), seen.end())
                << b->gameObject->name << " can't be reached";
    };
    stats->config.uiScale = 150;
    Seconds(3);  // the menu has opened
    reachable("menu");
    gc->OnClickOption_MenuScreen();
    Seconds(1);
    reachable("options");
    gc->OnClickAccessibility_OptionScreen();
    Seconds(1);
    reachable("accessibility");
}
