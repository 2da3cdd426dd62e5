#pragma once

#include <string>
#include <vector>

#include "platform/Object.h"
#include "services/OrvoLeaderboard.h"
#include "ui/BaseScreenController.h"
#include "ui/UIButtonController.h"

class Image;
class Text;

// The best-scores pop-up over the menu: the campaign board or the survival board (a tab each), one row
// per kept score with its rank, its score in the language's digit grouping and its date. The local
// leaderboard opens it through its show hook, which this screen installs; Close and the back key give
// the menu back.
class LeaderboardScreenController : public BaseScreenController {
public:
    enum Board { Campaign = 0, Survival = 1, BoardCount = 2 };
    // Where the score column ends, as a fraction of a row's width: the survival board gives the time
    // column room between the score and the date.
    static constexpr float kScoreColumnEnd[BoardCount] = {0.62f, 0.47f};
    // Where a row's game-speed note ends and its date begins, as a fraction of the row's height.
    static constexpr float kSpeedLine = 0.4f;

    struct Row {
        Ref<Image> band;
        Ref<Text> rank, score, time, date;  // `time` (the time survived) shows on the survival board only
        Ref<Text> speed;  // under the date: the slowest game speed the score was made at, when below full
    };
    std::vector<Row> rows;
    Ref<Text> scoreHeader;
    Ref<Text> timeHeader;  // the time column's heading, on the survival board only
    Ref<Text> emptyText;
    RadioButtonGroup boardGroup;
    Board shownBoard = Campaign;

    // Copies both boards' scores from `boards` and asks the UI controller for the pop-up.
    void Open(const LocalLeaderboard& boards);
    // The scores on show for a board, best first.
    const std::vector<LocalLeaderboard::Entry>& Entries(Board board) const { return entries_[board]; }
    // Shows board `board` (Campaign or Survival).
    void OnClickBoard(int board);
    void OnClickClose();
    void UI_BackButton() override { OnClickClose(); }

    // "YYYY-MM-DD" as the current language writes a date: "24 Dec 2026" in English, "24/12/2026" in
    // Vietnamese; "" for anything that is not such a date.
    static std::string FormatDate(const std::string& isoDate);

    void Awake() override;
    void OnDestroy() override;

protected:
    void ShowUI_Start_Extra() override;
    void ShowUI_EnableExtraButtons() override;
    void HideUI_DisableExtraButtons() override;

private:
    void Fill();
    std::vector<LocalLeaderboard::Entry> entries_[BoardCount];
};
