#include "GameScreensKit.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Storage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/AccessibilityScreenController.h"
#include "ui/InGameScreenController.h"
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
        ASSERT_TRUE(Storage::ReadFile(MyBehaviour::FilePathOf("config.json"), config));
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
        {"Option", 1.0f, 1.03f},        // the panels that fill the window stay as built
        {"Accessibility", 1.0f, 1.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const float k = scale->ScreenScale(c.screen);
        EXPECT_GE(k, c.least);
        EXPECT_LE(k, c.most);
    }
}
