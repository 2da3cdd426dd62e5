#pragma once

#include <utility>
#include <vector>

#include "platform/Object.h"
#include "platform/ui/Text.h"
#include "ui/BaseScreenController.h"

class UIButtonController;

// The pop-ups that close a mission. The result pop-ups count their four figures up from 0 once their
// show has completed, one row every half second.
class ResultScreenController : public BaseScreenController {
public:
    static constexpr float kCountTime = 1.0f;
    static constexpr float kRowDelay = 0.5f;

    Ref<Text> scoreValueText, enemiesDestroyedValueText, killPercentageValueText;
    // One note per slower game speed (80 %, 60 %): the one of the slowest speed the score shown was
    // made at is shown, none without the assist.
    std::vector<std::pair<int, Ref<Text>>> assistNotes;

    // Kill percentage, rounded down; 0 when nothing was spawned.
    static int KillPercentage(int destroyed, int spawned);

protected:
    void ShowUI_Start_Extra() override;
    void ShowUI_Complete_Extra() override;
    // The fourth row.
    virtual Text* FourthText() const = 0;
    virtual void CountFourthRow() = 0;
    // A 0 -> `to` count into `text` starting after `delay`, removed when the screen hides.
    void CountInt(Text* text, float to, float delay, bool grouped, bool roundUp, const char* suffix);
};

class FinishLevelScreenController : public ResultScreenController {
public:
    Ref<Text> survivalBonusValueText;
    // Score per life left at the end of a mission.
    static constexpr int kBonusPerLife = 5000;

    void OnClickContinue();
    void UI_BackButton() override { OnClickContinue(); }

protected:
    Text* FourthText() const override { return survivalBonusValueText.get(); }
    void CountFourthRow() override;
};

class GameOverScreenController : public ResultScreenController {
public:
    Ref<Text> mapReachedValueText;
    // The fourth row's label: "MAP REACHED" in a mission, "TIME SURVIVED" in survival.
    Ref<Text> mapReachedLabelText;

    void OnClickRetry();
    void OnClickQuit();
    void UI_BackButton() override { OnClickQuit(); }

protected:
    void ShowUI_Start_Extra() override;
    Text* FourthText() const override { return mapReachedValueText.get(); }
    void CountFourthRow() override;
};

// Asks for a rating once; either answer brings the level-finished pop-up back.
class RatingScreenController : public BaseScreenController {
public:
    void OnClickRate();
    void OnClickLater();
    void UI_BackButton() override { OnClickLater(); }

protected:
    void ShowUI_Complete_Extra() override;
};

// After the last mission, and whenever a finished campaign is continued: the campaign's totals (score,
// kills, lives lost, time) and a button per mission to play it again.
class EndScreenController : public BaseScreenController {
public:
    static constexpr int kMissionButtons = 20;

    Ref<Text> scoreValueText, killsValueText, livesLostValueText, timeValueText;
    std::vector<Ref<UIButtonController>> missionButtons;  // mission i + 1, shown for the missions there are

    void OnClickMain();
    void OnClickReplay(int mission);
    void UI_BackButton() override { OnClickMain(); }

protected:
    void ShowUI_Start_Extra() override;
    void ShowUI_EnableExtraButtons() override;
    void HideUI_DisableExtraButtons() override;
};
