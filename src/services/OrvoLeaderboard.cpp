/*
 * Keeps the best local scores per board in memory and writes them to a JSON file whenever a score
 * enters a list. Init loads the file through Load, which restores the order that ReportScore
 * relies on for its cut-off test and its binary search. Entries hands out references into the same
 * data for display.
 */
#include "services/OrvoLeaderboard.h"

#include <algorithm>
#include <ctime>

#include "core/MyBehaviour.h"
#include "platform/Log.h"

void OrvoLeaderboard::Init(Callback callback) {
    (void)callback;
    Log::Line("OrvoLeaderboard Init");
}

void LocalLeaderboard::Load() {
    file_ = MyBehaviour::LoadOrNewJson<File>(kFileName);
    // A hand-edited file may hold anything: keep each board sorted, bounded and free of negatives.
    for (Board& b : file_.boards) {
        std::erase_if(b.entries, [](const Entry& e) { return e.score < 0; });
        std::stable_sort(b.entries.begin(), b.entries.end(),
                         [](const Entry& a, const Entry& c) { return a.score > c.score; });
        // Runs after the sort, so it is the lowest scores that are cut.
        if (b.entries.size() > size_t(kMaxEntries)) b.entries.resize(kMaxEntries);
    }
}

void LocalLeaderboard::Init(Callback callback) {
    Log::Line("LocalLeaderboard Init");
    Load();
    inited_ = true;
    if (callback) callback();
}

void LocalLeaderboard::SignIn(Callback callback, bool silence) {
    (void)silence;
    // Init gets no callback here, so the caller's callback runs once, below.
    if (!inited_) Init(nullptr);
    if (callback) callback();
}

// The callback runs only when the score was stored; a refused or too low score returns without it.
void LocalLeaderboard::ReportScore(const std::string& leaderboardId, int64_t score, Callback callback) {
    Log::Line("ReportScore " + leaderboardId + " " + std::to_string(score));
    lastLeaderboardId = leaderboardId;
    if (leaderboardId.empty() || score < 0) return;
    auto it = std::find_if(file_.boards.begin(), file_.boards.end(),
                           [&](const Board& b) { return b.id == leaderboardId; });
    if (it == file_.boards.end()) {
        file_.boards.push_back(Board{leaderboardId, {}});
        // push_back may move the boards, so the iterator is taken again.
        it = file_.boards.end() - 1;
    }
    auto& entries = it->entries;
    // A full list must be beaten: with a last score of 50, another 50 is dropped and 51 goes in.
    // The size test comes first, so back() is never called on an empty list.
    if (int(entries.size()) >= kMaxEntries && score <= entries.back().score) return;
    char date[16] = "";
    std::time_t now = std::time(nullptr);
    if (std::tm* local = std::localtime(&now)) std::strftime(date, sizeof date, "%Y-%m-%d", local);
    // Equal scores keep the earlier one first.
    auto at = std::upper_bound(entries.begin(), entries.end(), score,
                               [](int64_t s, const Entry& e) { return s > e.score; });
    // Inserting 70 into 90, 70, 50 places it at index 2, after the equal score. A full list
    // briefly holds 11 entries before the last is cut.
    entries.insert(at, Entry{score, date});
    if (int(entries.size()) > kMaxEntries) entries.resize(kMaxEntries);
    MyBehaviour::SaveJson(kFileName, file_);
    if (callback) callback();
}

void LocalLeaderboard::ShowLeaderboard() {
    if (onShow)
        onShow(*this);
    else
        Log::Line("No leaderboard screen to show");
}

// The reference points into the stored boards, so don't hold it across ReportScore or Load. The
// static empty list gives unknown boards something that outlives the call.
const std::vector<LocalLeaderboard::Entry>& LocalLeaderboard::Entries(const std::string& leaderboardId) const {
    static const std::vector<Entry> none;
    for (const Board& b : file_.boards)
        if (b.id == leaderboardId) return b.entries;
    return none;
}
