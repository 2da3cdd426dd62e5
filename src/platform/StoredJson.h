#pragma once

// Reading the JSON files the game keeps in its data folder (settings, progress, stored integer
// settings). They are outside input: edited by hand, left by older versions, written by other JSON
// libraries, cut short, or planted. Whatever they hold, reading never crashes, never takes much memory
// or time, and never destroys what the player had:
// - a name that is a pipe, a link (symbolic or hard) or a folder is not read (Storage::OpenRegular):
//   logged and left in place, and the caller uses its defaults; a save then replaces the name;
// - a file that is too big, unreadable, not JSON, nested too deep or of the wrong shape is refused:
//   logged, moved aside as NAME.corrupt, and the caller uses its defaults;
// - values the JSON parser rejects inside well-formed text (1e400, NaN) are dropped from a lenient
//   reading, so the other members keep their values;
// - whenever a member was dropped, rounded or clamped, the original is kept as NAME.corrupt before
//   anything is saved over it (earlier copies are numbered, see Storage::KeepCorrupt).

#include <functional>
#include <optional>
#include <string>

#include "platform/JsonRecord.h"

namespace StoredJson {
// The largest stored file read. The game's own are well under a kilobyte.
constexpr size_t kMaxBytes = 256 * 1024;

// Fills the caller's data from the parsed file, adding a note for everything it dropped or changed.
// Answers false when the value is unusable as a whole (for instance not an object): the file is then
// refused like a corrupt one.
using Fill = std::function<bool(const JsonRecord::Json& json, JsonRecord::Notes& notes)>;

// Reads the stored file at `path` (called `name` in log lines) through `fill`. Answers false when the
// file is missing or was refused (the caller then uses its defaults).
bool Load(const std::string& path, const std::string& name, const Fill& fill);

// Load into a record. `repair` (when given) brings the record into the game's ranges after reading and
// answers whether it changed anything, which counts as a repair too.
template <class T>
std::optional<T> LoadRecord(const std::string& path, const std::string& name,
                            const std::function<bool(T&)>& repair = {}) {
    T record{};
    bool ok = Load(path, name, [&](const JsonRecord::Json& json, JsonRecord::Notes& notes) {
        if constexpr (JsonRecord::HasFields<T>::value) {
            if (!json.is_object()) return false;
        }
        if (!JsonRecord::FromJson(json, record, name, notes)) return false;
        if (repair && repair(record))
            notes.AddLine("Stored " + name + " out of range, clamped to the game's rules");
        return true;
    });
    if (!ok) return std::nullopt;
    return record;
}
}  // namespace StoredJson
