#include "platform/Localization.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <unordered_map>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace {
std::string g_language = "English";
std::unordered_map<std::string, std::string> g_table;
bool g_loaded = false;
std::string g_systemOverride;

void LoadTable() {
    g_loaded = true;
    g_table.clear();
    std::string text;
    std::string rel = "lang/" + g_language + ".json";
    if (!Assets::ReadText(rel, text)) {
        Log::Line("Can't find language table " + rel);
        return;
    }
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Line("Broken language table " + rel);
        return;
    }
    for (auto& [k, v] : j.items())
        if (v.is_string()) g_table[k] = v.get<std::string>();
}
}  // namespace

void Localization::SetLanguage(std::string_view language) {
    if (language != "English" && language != "Vietnamese") {
        Log::Line("Unknown language " + std::string(language));
        return;
    }
    if (g_loaded && g_language == language) return;
    g_language = std::string(language);
    LoadTable();
}

const std::string& Localization::CurrentLanguage() { return g_language; }

const std::string& Localization::Get(const std::string& key) {
    if (!g_loaded) LoadTable();
    auto it = g_table.find(key);
    return it == g_table.end() ? key : it->second;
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

void Localization::OverrideSystemLanguage(std::string_view language) { g_systemOverride = std::string(language); }
