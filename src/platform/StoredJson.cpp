#include "platform/StoredJson.h"

#include "platform/Log.h"
#include "platform/Storage.h"

namespace StoredJson {
namespace {
// Moves the refused file aside and logs one line saying what was done.
void Refuse(const std::string& path, const std::string& reason) {
    std::string error;
    if (Storage::KeepCorrupt(path, error))
        Log::Line("Corrupt stored file " + path + " (" + reason + "): defaults used, the file is kept as " +
                  path + ".corrupt");
    else
        Log::Line("Corrupt stored file " + path + " (" + reason +
                  "): defaults used; it could not be kept as " + path + ".corrupt (" + error +
                  "), so it stays in place and is not saved over");
}

// After a reading that needed repairs: keeps the original and logs one line saying what was done.
void KeepOriginal(const std::string& path, const std::string& original, JsonRecord::Notes& notes) {
    std::string what = "Stored file " + path + " read with " + std::to_string(notes.count()) +
                       (notes.count() == 1 ? " repair" : " repairs");
    notes.Log();
    std::string error;
    bool already = false;
    if (!Storage::KeepCopy(path, original, error, &already))
        Log::Line(what + "; the original could not be kept as " + path + ".corrupt (" + error +
                  "), so it is not saved over");
    else if (already)
        Log::Line(what + "; the original is already kept as " + path + ".corrupt");
    else
        Log::Line(what + "; the original is kept as " + path + ".corrupt");
}
}  // namespace

bool Load(const std::string& path, const std::string& name, const Fill& fill) {
    std::string text, error;
    switch (Storage::ReadFileUpTo(path, text, kMaxBytes, error)) {
        case Storage::ReadResult::Missing:
            return false;
        case Storage::ReadResult::Refused:
            // Not a file of ours to read, but no corrupt one either: it stays, and a save replaces the name.
            Log::Line("Stored file " + path + " " + error + ": not read, defaults used");
            return false;
        case Storage::ReadResult::TooBig:
            Refuse(path, "too big: " + error);
            return false;
        case Storage::ReadResult::Failed:
            Refuse(path, "can't be read: " + error);
            return false;
        case Storage::ReadResult::Ok:
            break;
    }
    JsonRecord::Json json;
    JsonRecord::Notes notes;
    bool tooDeep = false;
    if (!JsonRecord::Parse(text, json, error, &tooDeep)) {
        // Well-formed text around values the parser can't take: read the rest, without those values.
        std::string relaxed, ignored;
        JsonRecord::Notes dropped;
        if (tooDeep || !JsonRecord::Relax(text, relaxed, dropped, name) ||
            !JsonRecord::Parse(relaxed, json, ignored)) {
            Refuse(path, error);
            return false;
        }
        notes = dropped;
    }
    if (!fill(json, notes)) {
        notes.Log();
        Refuse(path, "not the layout of " + name);
        return false;
    }
    if (notes.count() > 0) KeepOriginal(path, text, notes);
    return true;
}
}  // namespace StoredJson
