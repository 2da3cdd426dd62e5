#pragma once

#include "core/MyBehaviour.h"
#include "platform/Object.h"

class InGameScreenController;
class OptionScreenController;

// Base of the UI controller: registers the singleton at creation.
class BaseUIController : public MyBehaviour {
public:
    static inline BaseUIController* instance = nullptr;
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

// Shows the full screens and pop-ups the game controller asks for. The screens issue gives each
// entry its choreography; until then the calls only record which screen is up.
class UIController : public BaseUIController {
public:
    InGameScreenController* inGameScreen = nullptr;
    OptionScreenController* optionScreen = nullptr;
    // Name of the screen last asked for ("Menu", "Shop", ...), for the debug overlay and tests.
    const char* currentScreen = "";

    void ManualStart() {}
    // The menu, shop and briefing play the menu music; the tutorial the in-game music.
    void OnUIMenu() {
        currentScreen = "Menu";
        PlayMenuMusic();
    }
    void OnUIContinuePopUp() { currentScreen = "ContinuePopUp"; }
    void OnUITutorial() {
        currentScreen = "Tutorial";
        PlayInGameMusic();
    }
    void OnUIShop() {
        currentScreen = "Shop";
        PlayMenuMusic();
    }
    void OnUIShopWarning() { currentScreen = "ShopWarning"; }
    void OnUIBriefing() {
        currentScreen = "Briefing";
        PlayMenuMusic();
    }
    void OnUIInGame() { currentScreen = "InGame"; }
    void OnUIPause() { currentScreen = "Pause"; }
    void OnUIOption() { currentScreen = "Option"; }
    void OnUIGameOver() { currentScreen = "GameOver"; }
    void OnUIFinishLevel() { currentScreen = "FinishLevel"; }
    void OnUIRating() { currentScreen = "Rating"; }
    void OnUIEnd() { currentScreen = "End"; }

private:
    void PlayMenuMusic();
    void PlayInGameMusic();
};
