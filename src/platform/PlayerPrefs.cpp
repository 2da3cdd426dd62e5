/*
 * Serves settings from a map in memory that is filled from the file on first use and written back
 * whole when a value really changes. Each public call except Reload goes through Load first, and
 * nothing here locks the shared map.
 */
#include "platform/PlayerPrefs.h"

#include <map>

#include "platform/JsonRecord.h"
#include "platform/Storage.h"
#include "platform/StoredJson.h"

namespace {
bool g_loaded = false;
std::map<std::string, int> g_values;

std::string PathOf() {
    return Storage::DataFolder() + "/prefs.json";
}

// The flag is set before reading, so a failed read is not tried again until Reload; the map then
// stays empty. Entries are gathered aside and taken over only on success. A null or unconvertible
// entry is skipped, and the next Save drops it from the file.
void Load() {
    if (g_loaded) return;
    g_loaded = true;
    g_values.clear();
    std::map<std::string, int> read;
    bool ok =
        StoredJson::Load(PathOf(), "prefs.json", [&](const JsonRecord::Json& j, JsonRecord::Notes& notes) {
            if (!j.is_object()) return false;
            for (auto it = j.begin(); it != j.end(); ++it) {
                int value = 0;
                if (!it->is_null() && JsonRecord::FromJson(*it, value, "prefs.json." + it.key(), notes))
                    read[it.key()] = value;
            }
            return true;
        });
    if (ok) g_values = std::move(read);
}

void Save() {
    if (!Storage::writable()) return;
    JsonRecord::Json j = JsonRecord::Json::object();
    for (auto& [k, v] : g_values) j[k] = v;
    Storage::Save(PathOf(), j.dump(4));
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    Load();
    auto it = g_values.find(key);
    return it == g_values.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Load();
    auto it = g_values.find(key);
    // Setting an absent key to 0 still stores it, so HasKey turns true.
    if (it != g_values.end() && it->second == value) return;
    g_values[key] = value;
    Save();
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Load();
    return g_values.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Load();
    if (g_values.erase(key)) Save();
}

void PlayerPrefs::Reload() {
    g_loaded = false;
}
