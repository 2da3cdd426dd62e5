/*
 * Keeps the best scores of every board in a local JSON file. Load() reads the file entry by entry,
 * dropping or mending what is not valid, then sorts and trims each board. ReportScore() relies on
 * that order to place a new score and writes the whole file back. Init() or SignIn() must
 * therefore come first: a score reported before loading would be saved without the stored ones.
 * Entries() gives the lists to whoever displays them.
 */
#include "services/OrvoLeaderboard.h"

#include "core/MyBehaviour.h"
#include "data/JsonStore.h"
#include "platform/Log.h"
#include "platform/StoredJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>

void OrvoLeaderboard::Init(Callback callback) {
    (void)callback;
    Log::Line("OrvoLeaderboard Init");
}

namespace {
using Json = JsonRecord::Json;

// A score the game could have made: a whole number from 1 to the largest 64-bit score, whatever its
// spelling (4000 and 4e3 alike). Anything else (text, NaN, 1e30, 12.5, 0) is no score.
bool ReadScore(const Json& j, int64_t& score) {
    if (j.is_number_unsigned()) {
        auto u = j.get<unsigned long long>();
        // Refused before the cast, because 9223372036854775808 and above do not fit int64_t.
        if (u == 0 || u > static_cast<unsigned long long>(INT64_MAX)) return false;
        score = static_cast<int64_t>(u);
        return true;
    }
    if (j.is_number_integer()) {
        score = j.get<int64_t>();
        return score > 0;
    }
    if (!j.is_number_float()) return false;
    double d = j.get<double>();
    // 2^63 is one above the largest score, exactly.
    if (!std::isfinite(d) || d < 1 || d >= std::ldexp(1.0, 63) || d != std::floor(d)) return false;
    // The range test has to come first, since casting a double outside the int64_t range is
    // undefined. The value is whole here, so 4e3 becomes exactly 4000.
    score = static_cast<int64_t>(d);
    return true;
}

// One stored entry, or false (noted) when its score is no valid score. A bad date or time only loses
// that detail (noted): the score stays.
bool ReadEntry(const Json& j, const std::string& where, LocalLeaderboard::Entry& e,
               JsonRecord::Notes& notes) {
    // Entry problems fall in two groups: without an object or a valid score the entry is dropped,
    // while the checks further down only skip one field and leave its default.
    if (!j.is_object()) {
        notes.Add(where, "is not an entry, dropped");
        return false;
    }
    auto score = j.find("score");
    if (score == j.end() || !ReadScore(*score, e.score)) {
        notes.Add(where + ".score", "is not a valid score, entry dropped");
        return false;
    }
    // A missing or null date is accepted without a note.
    if (auto date = j.find("date"); date != j.end() && !date->is_null()) {
        if (date->is_string())
            e.date = date->get<std::string>();
        else
            notes.Add(where + ".date", "is not a text, left out");
    }
    if (auto time = j.find("timeSurvived"); time != j.end()) {
        // The -1 stands for "not a number" and fails the test below like a negative time. The
        // upper limit keeps the cast to float in range, so 1e39 is left out.
        double t = time->is_number() ? time->get<double>() : -1;
        if (t >= 0 && t <= double(std::numeric_limits<float>::max()))
            e.timeSurvived = float(t);
        else
            notes.Add(where + ".timeSurvived", "is not a time, left out");
    }
    if (auto speed = j.find("gameSpeed"); speed != j.end()) {
        // Only a speed the game offers: anything else would mark a score wrongly, so it reads as full speed.
        const int64_t v = speed->is_number_integer() ? speed->get<int64_t>() : -1;
        // The range is tested before narrowing to int, so a huge number can't wrap into a valid
        // speed. Nearest() returning v unchanged shows that v is itself an offered speed.
        if (v > 0 && v <= GameSpeed::kFull && GameSpeed::Nearest(int(v)) == v)
            e.gameSpeed = int(v);
        else
            notes.Add(where + ".gameSpeed", "is not a game speed, read as full speed");
    }
    return true;
}

// Returns false only when the root is not an object, which makes Load() start empty. A missing,
// null or malformed "boards" still counts as read, with no boards.
bool ReadBoards(const Json& j, LocalLeaderboard::File& file, JsonRecord::Notes& notes) {
    if (!j.is_object()) return false;
    auto boards = j.find("boards");
    if (boards == j.end() || boards->is_null()) return true;
    if (!boards->is_array()) {
        notes.Add("boards", "is not a list, left out");
        return true;
    }
    for (size_t b = 0; b < boards->size(); ++b) {
        const Json& in = (*boards)[b];
        std::string where = "boards[" + std::to_string(b) + "]";
        auto id = in.is_object() ? in.find("id") : in.end();
        // The object test comes first, so the end iterator that stands in for a non-object is not
        // dereferenced.
        if (!in.is_object() || id == in.end() || !id->is_string()) {
            notes.Add(where, "is not a board with an id, dropped");
            continue;
        }
        // From here the notes name the board by its id instead of its index, as in
        // "<id>.entries[2].score".
        LocalLeaderboard::Board board{id->get<std::string>(), {}};
        where = board.id;
        auto entries = in.find("entries");
        if (entries != in.end() && !entries->is_null() && !entries->is_array())
            notes.Add(where + ".entries", "is not a list, left out");
        else if (entries != in.end() && entries->is_array())
            for (size_t i = 0; i < entries->size(); ++i) {
                LocalLeaderboard::Entry e;
                if (ReadEntry((*entries)[i], where + ".entries[" + std::to_string(i) + "]", e, notes))
                    board.entries.push_back(std::move(e));
            }
        // A board without usable entries is kept, empty. If an id occurs twice both boards stay,
        // and the lookups by id find the first.
        file.boards.push_back(std::move(board));
    }
    return true;
}
}  // namespace

void LocalLeaderboard::Load() {
    // The stored file is outside input: entries that hold no valid score are dropped, and the original
    // of a file that needed any mending is kept as leaderboard.json.corrupt.
    File read;
    bool ok =
        StoredJson::Load(JsonStore::FilePathOf(kFileName), kFileName,
                         [&](const Json& j, JsonRecord::Notes& notes) { return ReadBoards(j, read, notes); });
    // Filled separately and moved in only on success, so a load that fails partway leaves no
    // half-read boards.
    file_ = ok ? std::move(read) : File{};
    for (Board& b : file_.boards) {
        // ReportScore() searches by score and takes the last entry as the lowest, so descending
        // order must hold even for a file edited by hand. Equal scores keep their order in the
        // file.
        std::stable_sort(b.entries.begin(), b.entries.end(),
                         [](const Entry& a, const Entry& c) { return a.score > c.score; });
        // Done after sorting, so the lowest scores are the ones cut.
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
    // Passes no callback on, because the line below runs it; otherwise it would run twice on a
    // first sign-in.
    if (!inited_) Init(nullptr);
    if (callback) callback();
}

// The callback runs only for a score that entered the list; the early returns skip it.
void LocalLeaderboard::ReportScore(const std::string& leaderboardId, int64_t score, float timeSurvived,
                                   int gameSpeed, Callback callback) {
    Log::Line("ReportScore " + leaderboardId + " " + std::to_string(score));
    lastLeaderboardId = leaderboardId;
    if (leaderboardId.empty()) return;
    if (score <= 0) {
        Log::Line("A score of " + std::to_string(score) + " is no best score: not kept");
        return;
    }
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
    // negative times.
    if (!(timeSurvived >= 0)) timeSurvived = 0;  // a time that can't be shown is not kept
    auto it = std::find_if(file_.boards.begin(), file_.boards.end(),
                           [&](const Board& b) { return b.id == leaderboardId; });
    if (it == file_.boards.end()) {
        file_.boards.push_back(Board{leaderboardId, {}});
        // push_back may move the storage, so the iterator is taken anew.
        it = file_.boards.end() - 1;
    }
    auto& entries = it->entries;
    // On a full board a score equal to the last one is refused too, as it would rank behind it and
    // be cut again.
    if (int(entries.size()) >= kMaxEntries && score <= entries.back().score) return;
    // The date needs 11 characters with its terminator, and stays empty if the local time can't be
    // had.
    char date[16] = "";
    std::time_t now = std::time(nullptr);
    if (std::tm* local = std::localtime(&now)) std::strftime(date, sizeof date, "%Y-%m-%d", local);
    // Equal scores keep the earlier one first.
    auto at = std::upper_bound(entries.begin(), entries.end(), score,
                               [](int64_t s, const Entry& e) { return s > e.score; });
    // In 500, 300, 300, 100 a new 300 goes in just before the 100. The speed is snapped with
    // Nearest(), the function ReadEntry() checks it with on the next load.
    entries.insert(at, Entry{score, date, timeSurvived, GameSpeed::Nearest(gameSpeed)});
    // The insert leaves at most one entry too many, and the lowest one goes.
    if (int(entries.size()) > kMaxEntries) entries.resize(kMaxEntries);
    JsonStore::SaveJson(kFileName, file_);
    if (callback) callback();
}

void LocalLeaderboard::ShowLeaderboard() {
    if (onShow)
        onShow(*this);
    else
        Log::Line("No leaderboard screen to show");
}

const std::vector<LocalLeaderboard::Entry>& LocalLeaderboard::Entries(
    const std::string& leaderboardId) const {
    // Static, so the reference returned for an unknown id stays valid. A reference to a real
    // board's list points into file_, so don't hold it across Load() or ReportScore().
    static const std::vector<Entry> none;
    for (const Board& b : file_.boards)
        if (b.id == leaderboardId) return b.entries;
    return none;
}
