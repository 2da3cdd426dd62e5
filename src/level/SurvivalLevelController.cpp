/*
 * Runs an endless level against a stopwatch created in ManualStart_Custom. A player action
 * switches the timer on, Update prints its time in the HUD's mission text, and SetMapReached
 * stores that time in the level stats before switching it off. Wave choice starts from a waveId of
 * -1 and steps back once the list runs out.
 */
#include "level/SurvivalLevelController.h"

#include <algorithm>

#include "components/LocalizedText.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "level/HudView.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Timer.h"

void SurvivalLevelController::ManualStart_Custom() {
    timer = Timers::NewTimer(gameObject);
    if (GameController* gc = GameController::Current()) levelData = gc->survivalJson;
    levelLengthCountdown = Countdowns::Function(
        this, [this] { LevelLengthReached(); }, kEndlessLength);
    if (HudView* screen = HudView::current) {
        screen->ShowAnnounceLocalized("SURVIVAL");
        if (Text* t = screen->SurvivalModeText()) {
            LocalizedText::Show(t, "SURVIVAL MODE");
            t->gameObject->SetActive(true);
        }
        if (screen->MapGroup()) screen->MapGroup()->SetActive(false);
    }
    waveId = -1;
}

void SurvivalLevelController::Update() {
    LevelController::Update();
    if (HudView* screen = HudView::current; screen && screen->MissionText() && timer)
        screen->MissionText()->SetText(timer->ToTime());
}

void SurvivalLevelController::PlayerAction_FromPlayerController() {
    LevelController::PlayerAction_FromPlayerController();
    if (timer) timer->SetActive(true);
}

void SurvivalLevelController::SetMapReached() {
    if (!timer) return;
    if (GameStatsController* stats = GameStatsController::Instance())
        stats->lastLevelData.mapReached = float(timer->time);
    timer->SetActive(false);
}

void SurvivalLevelController::ConfigNewWaveId() {
    int count = int(levelData.waves.size());
    // The -1 from ManualStart_Custom makes the first choice wave 0. An empty list also stops here,
    // since count - 1 would give a roll-back of -1 below. With 5 waves the roll-back passed is 4,
    // with 30 it is 20.
    if (waveId < 0 || count == 0) {
        waveId = 0;
        return;
    }
    // A file shorter than the roll-back goes back to its first wave instead of before it.
    waveId = Helpers::NextIndexButRollBack(waveId, count, std::min(kRollBack, count - 1));
}
