/*
 * Carries out the test panel's buttons by acting directly on the current level and on the debug
 * overlay. The two length buttons share one helper that overwrites the level's countdown, and the
 * two print buttons share another that differs only in colour. Printed lines appear only while
 * showDebugText is on, since they go through DebugText.
 */
#include "core/DebugScreen.h"

#include <string>
#include <vector>

#include "core/GameController.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyController.h"
#include "level/LevelController.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "toolkit/Countdown.h"

void DebugScreen::Start() {
    for (Button* b : gameObject->GetComponentsInChildren<Button>(true)) b->interactable = true;
}

void DebugScreen::OnClickReloadScene() {
    Application::RequestRestart();
}

void DebugScreen::SetLevelLengthLeft(float seconds) {
    GameController* gc = GameController::Current();
    // Comes before the level check, so the flag is cleared even when no level is running.
    if (gc) gc->debugEndlessLevelLendth = false;
    LevelController* level = LevelController::Current();
    Countdown* c = level ? level->levelLengthCountdown.get() : nullptr;
    if (!c) {
        Log::Line("DebugScreen: no running level");
        return;
    }
    c->countdown = seconds;
}

void DebugScreen::OnClickGoToBoss() {
    SetLevelLengthLeft(0);
}
void DebugScreen::OnClickTest1() {
    SetLevelLengthLeft(50);
}

void DebugScreen::PrintEnemies(Color colour) {
    // Line ids are numbered, so after a longer listing the surplus lines would stay if the columns
    // were not emptied first. With no level the button just clears.
    OnClickClearPrint();
    LevelController* level = LevelController::Current();
    if (!level) return;
    int i = 0;
    for (const auto& e : level->normalEnemyControllers) {
        if (!e) continue;
        // The number advances only for live entries: a list of plane, empty, plane gives 0 and 1.
        std::string id = "EnemyPrint: " + std::to_string(i++);
        GameController::DebugText(id, id + " " + e->gameObject->name, colour, DebugPositionId::Mid);
    }
    i = 0;
    for (const auto& b : level->enemyBulletControllers) {
        if (!b) continue;
        std::string id = "BulletPrint: " + std::to_string(i++);
        GameController::DebugText(id, id + " " + b->gameObject->name, colour, DebugPositionId::LeftMid);
    }
}

void DebugScreen::OnClickPrintEnemyBlack() {
    PrintEnemies(Color::black());
}
void DebugScreen::OnClickPrintEnemyWhite() {
    PrintEnemies(Color::white());
}

void DebugScreen::OnClickClearPrint() {
    GameController::ClearDebugTextGroupList(DebugPositionId::Mid);
    GameController::ClearDebugTextGroupList(DebugPositionId::LeftMid);
}
