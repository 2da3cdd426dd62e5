#pragma once

#include <string>

#include "../platform/SceneFixture.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "level/StandIns.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "services/ServiceSettings.h"
#include "ui/UIController.h"

// The whole game scene after its start-up (the menu asked for), for tests of the real screens.
class GameScreens : public SceneTest {
protected:
    void Start() {
        // Missions start only when every enemy and boss they name has a template.
        standin::RegisterAll();
        BuildGameScene(*scene);
        Frames(2);
        gc = scene->FindObjectOfType<GameController>();
        stats = scene->FindObjectOfType<GameStatsController>();
        ui = scene->FindObjectOfType<UIController>();
        ASSERT_TRUE(gc && stats && ui);
    }
    // Seconds of headless frames.
    void Seconds(float s) { Frames(int(s * 60.f + 0.5f)); }
    void Key(KeyCode k) {
        Input::InjectKey(k, true);
        Frames(1);
        Input::InjectKey(k, false);
        Frames(1);
    }
    void TearDown() override {
        ServiceSettings::Set(savedServices_);
        SceneTest::TearDown();
    }
    // Continues a stored campaign at its second mission and wins it, with a store page configured (so
    // that the rating is asked once the results are left).
    void FinishSecondMission() {
        ServiceSettings services = savedServices_;
        services.storeUrl = "https://example.org/store";
        ServiceSettings::Set(services);
        stats->config.hideTutorial = true;
        stats->progress.unlockedLevelId = 1;
        stats->progress.skills = {1, 0, 0, 0, 0, 0};  // the point spent: Go asks nothing
        gc->OnClickMission_MenuScreen();
        gc->OnClickContinue_ContinuePopUpScreen();
        gc->OnClickGo_ShopScreen();
        gc->OnClickGo_BriefingScreen();
        Seconds(1);
        gc->CurrentLevelFinished();
    }
    static std::string TextOf(const Ref<Text>& t) { return t ? t->text : std::string("<none>"); }
    GameController* gc = nullptr;
    GameStatsController* stats = nullptr;
    UIController* ui = nullptr;

private:
    ServiceSettings savedServices_ = ServiceSettings::Get();
};
