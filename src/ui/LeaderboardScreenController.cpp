/*
 * Shows the stored best scores from a snapshot. The leaderboard's show hook calls Open, which
 * copies both boards' entries into entries_ and asks the UI controller for the pop-up; the show
 * then fills the rows from those copies. A tab press changes shownBoard and fills the same rows
 * again, so scores stored while the pop-up is up appear only after the next Open.
 */
#include "ui/LeaderboardScreenController.h"

#include <cstdio>

#include "components/LocalizedText.h"
#include "core/GameController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/OrvoSDK.h"
#include "toolkit/Helpers.h"
#include "ui/UIController.h"

namespace {
// The screen whose Open the local leaderboard's show hook calls (one menu, one hook).
LeaderboardScreenController* g_hooked = nullptr;

const char* BoardName(LeaderboardScreenController::Board board) {
    return board == LeaderboardScreenController::Survival ? "SurvivalHighScore" : "HighScore";
}
}  // namespace

// The hook captures a Ref and tests it on each call, so it does nothing once the Ref is empty,
// where a raw pointer would dangle.
void LeaderboardScreenController::Awake() {
    BaseScreenController::Awake();
    g_hooked = this;
    Ref<LeaderboardScreenController> self(this);
    LocalLeaderboard::onShow = [self](const LocalLeaderboard& boards) {
        if (self) self->Open(boards);
    };
}

void LeaderboardScreenController::OnDestroy() {
    // Only the screen that installed the hook last may clear it. If a newer screen has already
    // woken, destroying the older one must leave the newer hook in place.
    if (g_hooked != this) return;
    g_hooked = nullptr;
    LocalLeaderboard::onShow = nullptr;
}

void LeaderboardScreenController::Open(const LocalLeaderboard& boards) {
    // The copies come before the call to the UI controller, because showing the screen reads
    // entries_.
    for (int b = 0; b < BoardCount; ++b)
        entries_[b] = boards.Entries(OrvoSDK::GamePlatform::GetLeaderboardId(BoardName(Board(b))));
    if (UIController* ui = UIController::Current())
        ui->OnUILeaderboard();
    else
        Log::Line("No UI controller: the best scores can't be shown");
}

void LeaderboardScreenController::ShowUI_Start_Extra() {
    // shownBoard outlives a hide, so the pop-up reopens on the tab last chosen.
    boardGroup.Switch(shownBoard);
    Fill();
}

void LeaderboardScreenController::ShowUI_EnableExtraButtons() {
    boardGroup.Enable();
}
void LeaderboardScreenController::HideUI_DisableExtraButtons() {
    boardGroup.Disable();
}

void LeaderboardScreenController::OnClickBoard(int board) {
    // The value indexes entries_ and kScoreColumnEnd with no later check, so it has to be refused
    // here. 0 and 1 pass; 2, which is BoardCount, does not.
    if (board < 0 || board >= BoardCount) {
        Log::Line("No such leaderboard tab: " + std::to_string(board));
        return;
    }
    shownBoard = Board(board);
    boardGroup.Switch(board);
    Fill();
}

void LeaderboardScreenController::OnClickClose() {
    if (GameController* gc = GameController::Current()) gc->OnClickClose_LeaderboardScreen();
}

// The rows are a fixed pool reused for both boards, so each setting that differs between boards or
// entries is written in both directions. With 10 rows and 3 entries, rows 0 to 2 are filled and
// the bands of rows 3 to 9 are switched off; entries beyond the last row are not shown.
void LeaderboardScreenController::Fill() {
    const auto& entries = entries_[shownBoard];
    // The survival board shows how long each game lasted, in a column the score makes room for.
    const bool timed = shownBoard == Survival;
    auto fitScore = [&](Text* t) {
        if (!t) return;
        RectTransform* r = t->rectTransform();
        // Only the right edge moves: to 0.62 of the row's width for the campaign, to 0.47 for
        // survival.
        r->SetAnchorMax({kScoreColumnEnd[shownBoard], r->anchorMax().y});
    };
    fitScore(scoreHeader.get());
    if (Text* t = timeHeader.get()) t->gameObject->SetActive(timed);
    // The headings stand over rows only, not over an empty board's text.
    if (Text* t = scoreHeader.get(); t && t->transform->parent())
        t->transform->parent()->gameObject->SetActive(!entries.empty());
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        bool used = i < entries.size();
        if (Image* band = row.band.get()) band->gameObject->SetActive(used);
        if (!used) continue;
        if (Text* t = row.rank.get()) t->SetText(std::to_string(i + 1));
        fitScore(row.score.get());
        if (Text* t = row.score.get()) t->SetText(NumberFormat::Grouped(entries[i].score));
        if (Text* t = row.time.get()) {
            t->gameObject->SetActive(timed);
            // Scores kept before times were recorded have none to show.
            t->SetText(entries[i].timeSurvived > 0 ? Helpers::ToTime(entries[i].timeSurvived) : "-");
        }
        const bool assisted = entries[i].gameSpeed < GameSpeed::kFull;
        std::string date = FormatDate(entries[i].date);
        if (date.empty())
            Log::Line("Leaderboard entry " + std::to_string(i + 1) + " has no readable date: \"" +
                      entries[i].date.substr(0, 40) + "\"");
        // For a score made below full speed the date's lower edge rises to 0.4 of the row's
        // height, leaving the space under it to the speed note. Otherwise it returns to 0, as the
        // row may have held such a score before.
        if (Text* t = row.date.get()) {
            t->SetText(date);
            t->rectTransform()->SetAnchorMin(
                {t->rectTransform()->anchorMin().x, assisted ? kSpeedLine : 0.f});
        }
        if (Text* t = row.speed.get()) {
            t->gameObject->SetActive(assisted);
            if (auto* text = t->GetComponent<LocalizedText>(); text && assisted) {
                // The speed is part of the key itself, and Refresh must follow because the key has
                // changed without a change of language.
                text->key = "SPEED " + std::to_string(entries[i].gameSpeed) + " %";
                text->Refresh();
            }
        }
    }
    if (Text* t = emptyText.get()) t->gameObject->SetActive(entries.empty());
}

std::string LeaderboardScreenController::FormatDate(const std::string& isoDate) {
    int y = 0, m = 0, d = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "2026-12-24" converts exactly 3 fields, while
    // "2026-1-245" also has 10 characters but reads day 24 and then '5', giving 4, and is refused.
    if (isoDate.size() != 10 || std::sscanf(isoDate.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &rest) != 3 ||
        m < 1 || m > 12 || d < 1 || d > 31)
        return {};
    char out[24];
    if (NumberFormat::EffectiveCulture() == NumberFormat::Culture::Vietnamese) {
        std::snprintf(out, sizeof out, "%02d/%02d/%04d", d, m, y);
    } else {
        static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        // The range check above keeps m - 1 within 0 to 11. "2026-03-05" becomes "5 Mar 2026" here
        // and "05/03/2026" in the Vietnamese branch.
        std::snprintf(out, sizeof out, "%d %s %04d", d, kMonths[m - 1], y);
    }
    return out;
}
