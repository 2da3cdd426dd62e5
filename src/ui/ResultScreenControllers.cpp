/*
 * Fills the pop-ups that close a mission or the campaign and passes their button presses on to the
 * current GameController. A result pop-up blanks its rows when the show starts and counts them up
 * when it completes, the subclass supplying the fourth row. Mission figures come from
 * GameStatsController's tempProgress and lastLevelData, the end screen's totals from its progress.
 * The controllers are looked up anew for each use, and a press without a GameController does
 * nothing.
 */
#include "ui/ResultScreenControllers.h"

#include "ui/UIButtonController.h"

#include "components/LocalizedText.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"

// The ratio is taken in floats, since an integer division would give 0 for anything short of a
// full clear. With 2 of 3 destroyed it is 66.67, which becomes 66.
int ResultScreenController::KillPercentage(int destroyed, int spawned) {
    if (spawned <= 0) return 0;
    return Helpers::Rounddown(float(destroyed) / float(spawned) * 100.f);
}

void ResultScreenController::ShowUI_Start_Extra() {
    // The counts start only when the show completes, so figures from an earlier show would stay
    // visible until then.
    for (Text* t :
         {scoreValueText.get(), enemiesDestroyedValueText.get(), killPercentageValueText.get(), FourthText()})
        if (t) t->SetText("");
    const Progress* progress = GameStatsController::TempProgress();
    const int used = progress ? progress->slowestSpeed : GameSpeed::kFull;
    for (auto& [speed, note] : assistNotes)
        if (Text* t = note.get()) t->gameObject->SetActive(speed == used);
}

void ResultScreenController::CountInt(Text* text, float to, float delay, bool grouped, bool roundUp,
                                      const char* suffix) {
    if (!text) return;
    // The callback outlives this call, so it holds a Ref and its own copy of the suffix, and
    // writes nothing once the text is gone.
    Ref<Text> target = text;
    std::string tail = suffix;
    auto write = [target, grouped, tail](int v) {
        if (Text* t = target.get()) t->SetText((grouped ? Helpers::AddComma(v) : std::to_string(v)) + tail);
    };
    Countdown* c = roundUp ? Countdowns::IntRUp(this, write, 0, to, kCountTime)
                           : Countdowns::IntRDown(this, write, 0, to, kCountTime);
    c->SetDelay(delay)->SetOverrideTimeScale(true);
    countdownGroup.Add(c);
}

// Rows start at 0, 0.5, 1 and 1.5 seconds and each count lasts 1 second, so neighbours overlap and
// the last one ends at 2.5. Without statistics all four rows stay blank.
void ResultScreenController::ShowUI_Complete_Extra() {
    GameStatsController* stats = GameStatsController::Instance();
    if (!stats) return;
    const auto& last = stats->lastLevelData;
    CountInt(scoreValueText.get(), float(stats->tempProgress.score), 0, true, true, "");
    CountInt(enemiesDestroyedValueText.get(), float(last.enemiesDestroyed), kRowDelay, false, true, "");
    CountInt(killPercentageValueText.get(), float(KillPercentage(last.enemiesDestroyed, last.enemiesSpawned)),
             2 * kRowDelay, false, false, "%");
    CountFourthRow();
}

// Displays the bonus and adds nothing to the score itself. Three lives left give 3 * 5000 = 15000;
// a missing player or a negative count gives 0.
void FinishLevelScreenController::CountFourthRow() {
    PlayerController* player = PlayerController::instance;
    int lives = player ? std::max(0, player->lives) : 0;
    CountInt(survivalBonusValueText.get(), float(lives * kBonusPerLife), 3 * kRowDelay, true, true, "");
}

void FinishLevelScreenController::OnClickContinue() {
    if (GameController* gc = GameController::Current()) gc->OnClickContinue_FinishLevelScreen();
}

void GameOverScreenController::ShowUI_Start_Extra() {
    ResultScreenController::ShowUI_Start_Extra();
    GameController* gc = GameController::Current();
    bool survival = gc && gc->mode == GameController::Mode::SURVIVAL;
    LocalizedText::Show(mapReachedLabelText.get(), survival ? "TIME SURVIVED" : "MAP REACHED");
}

// mapReached is a fraction of the map in normal mode and a time otherwise, so the mode picks the
// format: 0.456 counts up to 45%, while a time needs a float count whose steps go through ToTime.
void GameOverScreenController::CountFourthRow() {
    GameStatsController* stats = GameStatsController::Instance();
    GameController* gc = GameController::Current();
    Text* text = mapReachedValueText.get();
    if (!stats || !gc || !text) return;
    float reached = stats->lastLevelData.mapReached;
    if (gc->mode == GameController::Mode::NORMAL) {
        CountInt(text, float(Helpers::Rounddown(reached * 100.f)), 3 * kRowDelay, false, false, "%");
        return;
    }
    Ref<Text> target = text;
    Countdown* c = Countdowns::Float(
        this,
        [target](float v) {
            if (Text* t = target.get()) t->SetText(Helpers::ToTime(v));
        },
        0, reached, kCountTime);
    c->SetDelay(3 * kRowDelay)->SetOverrideTimeScale(true);
    countdownGroup.Add(c);
}

void GameOverScreenController::OnClickRetry() {
    if (GameController* gc = GameController::Current()) gc->OnClickRetry_GameOverScreen();
}

void GameOverScreenController::OnClickQuit() {
    if (GameController* gc = GameController::Current()) gc->OnGameMenu();
}

// The flag is saved once the pop-up has fully appeared, without waiting for an answer, so quitting
// at this point still counts as having asked.
void RatingScreenController::ShowUI_Complete_Extra() {
    if (GameStatsController* stats = GameStatsController::Instance()) {
        stats->config.ratingShown = true;
        stats->SaveGameConfig();
    }
}

void RatingScreenController::OnClickRate() {
    if (GameController* gc = GameController::Current()) gc->OnClickRate_RatingScreen();
}

void RatingScreenController::OnClickLater() {
    if (GameController* gc = GameController::Current()) gc->OnClickLater_RatingScreen();
}

void EndScreenController::OnClickMain() {
    if (GameController* gc = GameController::Current()) gc->OnClickMain_EndScreen();
}

void EndScreenController::OnClickReplay(int mission) {
    if (GameController* gc = GameController::Current()) gc->OnClickReplay_EndScreen(mission);
}

void EndScreenController::ShowUI_Start_Extra() {
    GameStatsController* stats = GameStatsController::Instance();
    if (!stats) return;
    const Progress& p = stats->progress;
    if (Text* t = scoreValueText.get()) t->SetText(Helpers::AddComma(p.score));
    if (Text* t = killsValueText.get()) t->SetText(Helpers::AddComma(p.totalKills));
    if (Text* t = livesLostValueText.get()) t->SetText(std::to_string(p.totalLivesLost));
    if (Text* t = timeValueText.get()) t->SetText(Helpers::ToTime(float(p.totalSeconds)));
    GameController* gc = GameController::Current();
    // With 12 missions loaded, buttons 0 to 11 show and the rest are hidden; without a
    // GameController all are hidden.
    int missions = gc ? int(gc->levelsJson.size()) : 0;
    for (int i = 0; i < int(missionButtons.size()); ++i)
        if (UIButtonController* b = missionButtons[size_t(i)].get()) b->gameObject->SetActive(i < missions);
}

// Replay buttons become pressable only for a finished campaign, whereas hiding disables them in
// either case.
void EndScreenController::ShowUI_EnableExtraButtons() {
    bool finished =
        GameStatsController::Instance() && GameStatsController::Instance()->progress.campaignFinished;
    for (auto& b : missionButtons)
        if (UIButtonController* button = b.get(); button && finished) button->Enable();
}

void EndScreenController::HideUI_DisableExtraButtons() {
    for (auto& b : missionButtons)
        if (UIButtonController* button = b.get()) button->Disable();
}
