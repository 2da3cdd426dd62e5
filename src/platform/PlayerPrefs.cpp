#include "platform/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <map>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace {
bool g_loaded = false;
std::map<std::string, int> g_values;

std::string PathOf() { return Storage::DataFolder() + "/prefs.json"; }

void Load() {
    if (g_loaded) return;
    g_loaded = true;
    g_values.clear();
    std::string path = PathOf(), text;
    if (!Storage::ExistsFile(path)) return;
    if (!Storage::ReadFile(path, text)) {
        Log::Line("Can't read " + path + ", settings start fresh");
        Storage::KeepCorrupt(path);
        return;
    }
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Line("Corrupt stored file " + path + ", kept as " + path + ".corrupt");
        Storage::KeepCorrupt(path);
        return;
    }
    for (auto& [k, v] : j.items())
        if (v.is_number_integer()) g_values[k] = v.get<int>();
}

void Save() {
    if (!Storage::writable()) return;
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [k, v] : g_values) j[k] = v;
    Storage::WriteFile(PathOf(), j.dump(4));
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

void PlayerPrefs::Reload() { g_loaded = false; }
