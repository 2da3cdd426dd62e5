#include "platform/Localization.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <array>
#include <unordered_map>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace {
using Table = std::unordered_map<std::string, std::string>;

// English first: its texts stand in for entries of the other tables that are not texts.
constexpr std::array<const char*, 2> kLanguages = {"English", "Vietnamese"};

std::string g_language = "English";
std::array<Table, kLanguages.size()> g_tables;
bool g_loaded = false;
bool g_complete = false;
std::string g_systemOverride;

size_t IndexOf(std::string_view language) {
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (language == kLanguages[i]) return i;
    return kLanguages.size();
}

// Reads one table into `out`. False (logged) when the file is missing, not JSON or not an object; an entry
// that is not a text is logged and takes `english`'s text for its key (or the key itself).
bool ReadTable(const char* language, const Table* english, Table& out) {
    out.clear();
    const std::string rel = std::string("lang/") + language + ".json";
    std::string text;
    if (!Assets::ReadText(rel, text)) {
        Log::Line("Can't find language table " + Assets::PathOf(rel));
        return false;
    }
    // A table is one flat object: deeper nesting is refused while parsing, before it costs anything.
    bool tooDeep = false;
    auto limit = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= 8)
            tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json j = nlohmann::json::parse(text, limit, false);
    if (tooDeep || j.is_discarded() || !j.is_object()) {
        Log::Line("Broken language table " + Assets::PathOf(rel) + ": " +
                  (tooDeep            ? "nested too deeply"
                   : j.is_discarded() ? "not valid JSON"
                                      : "not an object of texts"));
        return false;
    }
    int bad = 0;
    for (auto& [key, value] : j.items()) {
        if (value.is_string()) {
            // An empty translation counts as missing: the key answers itself.
            if (!value.get_ref<const std::string&>().empty()) out[key] = value.get<std::string>();
            continue;
        }
        if (++bad <= 5)
            Log::Line("Language table " + rel + ": \"" + key + "\" is not a text; the English text is used");
        if (english) {
            auto it = english->find(key);
            if (it != english->end()) out[key] = it->second;
        }
    }
    if (bad > 5) Log::Line("Language table " + rel + ": " + std::to_string(bad) + " entries are not texts");
    return true;
}
}  // namespace

bool Localization::LoadTables() {
    g_loaded = true;
    g_complete = true;
    for (size_t i = 0; i < kLanguages.size(); ++i)
        g_complete = ReadTable(kLanguages[i], i == 0 ? nullptr : &g_tables[0], g_tables[i]) && g_complete;
    return g_complete;
}

bool Localization::TablesComplete() {
    if (!g_loaded) LoadTables();
    return g_complete;
}

void Localization::SetLanguage(std::string_view language) {
    if (IndexOf(language) == kLanguages.size()) {
        Log::Line("Unknown language " + std::string(language));
        return;
    }
    if (!g_loaded) LoadTables();
    g_language = std::string(language);
}

const std::string& Localization::CurrentLanguage() {
    return g_language;
}

const std::string& Localization::Get(const std::string& key) {
    if (!g_loaded) LoadTables();
    const Table& table = g_tables[IndexOf(g_language)];
    auto it = table.find(key);
    return it == table.end() ? key : it->second;
}

std::string Localization::SystemLanguage() {
    if (!g_systemOverride.empty()) return g_systemOverride;
    std::string language = "English";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language && std::string_view(locales[0].language) == "vi") language = "Vietnamese";
        SDL_free(locales);
    }
    return language;
}

void Localization::OverrideSystemLanguage(std::string_view language) {
    g_systemOverride = std::string(language);
}
