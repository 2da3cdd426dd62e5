/*
 * Keeps the settings and the campaign progress between their JSON files and memory. Stored
 * settings pass through Config::Clamp, which brings each value into range and rewrites the binding
 * names from the bindings they parse to. Loading the settings then hands the bindings to the input
 * and the colour mode to the threat palette. A game in play works on tempProgress, which reaches
 * the file only through SaveGameProgress, by way of progress.
 */
#include "data/BaseGameStatsController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "data/JsonStore.h"
#include "fx/ThreatPalette.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/input/Input.h"

namespace {
bool ClampVolume(float& v) {
    // The finite test comes first because clamp can't order a NaN. A NaN also differs from any c,
    // so replacing it counts as a change.
    float c = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    bool changed = c != v;
    v = c;
    return changed;
}

// `value` := the choice nearest to it (the first of two as near). Answers whether it changed.
template <size_t N>
bool ClampToChoice(int& value, const int (&choices)[N]) {
    int nearest = choices[0];
    // With kUIScales, 112 lies 12 from 100 and 13 from 125, so it becomes 100, while 113 becomes
    // 125.
    for (int c : choices)
        if (std::llabs(int64_t(c) - value) < std::llabs(int64_t(nearest) - value))
            nearest = c;  // no overflow at INT_MIN
    bool changed = nearest != value;
    value = nearest;
    return changed;
}

bool ClampLevel(int& level) {
    using Config = BaseGameStatsController::Config;
    int c = std::clamp(level, Config::kEffectOff, Config::kEffectFull);
    bool changed = c != level;
    level = c;
    return changed;
}
}  // namespace

using BindingNames = BaseGameStatsController::BindingNames;

namespace {
// Keeps each action's items in their order. BindingNames compares lists in order too, so a mere
// reordering counts as a difference.
template <class T>
BindingNames NamesOf(const std::vector<T> (&lists)[kInputActionCount], const char* (*name)(T)) {
    BindingNames n;
    for (int a = 0; a < kInputActionCount; ++a)
        for (T item : lists[a]) n.lists[a].push_back(name(item));
    return n;
}

// Reads `names` into `lists`; an action with a name that is none takes `defaults`' list (logged).
template <class T>
bool Parse(const BindingNames& names, std::vector<T> (&lists)[kInputActionCount],
           const std::vector<T> (&defaults)[kInputActionCount], T (*from)(std::string_view),
           const char* what) {
    bool changed = false;
    for (int a = 0; a < kInputActionCount; ++a) {
        // An action whose stored list is empty stays empty; only an unknown name brings in the
        // defaults.
        lists[a].clear();
        for (const std::string& n : names.lists[a]) {
            T item = from(n);
            if (item == T::None) {
                Log::Line(std::string("config.json: ") + what + "." +
                          InputBindings::ActionId(InputAction(a)) + " names \"" + n.substr(0, 40) +
                          "\", which is none: its default is used");
                // Replaces the whole list, including names already read before the unknown one,
                // and the break leaves the rest unread. The other actions keep what they have.
                lists[a] = defaults[a];
                changed = true;
                break;
            }
            lists[a].push_back(item);
        }
    }
    return changed;
}
}  // namespace

BindingNames BindingNames::KeysOf(const InputBindings& b) {
    return NamesOf(b.keys, &InputBindings::KeyName);
}
BindingNames BindingNames::PadsOf(const InputBindings& b) {
    return NamesOf(b.pads, &InputBindings::PadName);
}

// Repairs unknown names only in the returned copy and leaves keys and pads as they are. Clashes
// between actions are not looked at here; Clamp does that with Valid.
InputBindings BaseGameStatsController::Config::Bindings() const {
    const InputBindings defaults = InputBindings::Defaults();
    InputBindings b;
    Parse(keys, b.keys, defaults.keys, &InputBindings::KeyFromName, "keys");
    Parse(pads, b.pads, defaults.pads, &InputBindings::PadFromName, "pads");
    return b;
}

void BaseGameStatsController::Config::SetBindings(const InputBindings& bindings) {
    keys = BindingNames::KeysOf(bindings);
    pads = BindingNames::PadsOf(bindings);
}

// The steps are joined with |= rather than ||, so each one still runs after an earlier one has
// changed something.
bool BaseGameStatsController::Config::Clamp() {
    bool changed = ClampVolume(masterVolume);
    changed |= ClampVolume(musicVolume);
    changed |= ClampVolume(soundVolume);
    if (touchId < 1 || touchId > kTouchSchemes) {
        touchId = 1;
        changed = true;
    }
    if (language != Language::EN && language != Language::VI) {
        language = Language::EN;
        changed = true;
    }
    changed |= ClampLevel(shakeLevel);
    changed |= ClampLevel(flashLevel);
    changed |= ClampToChoice(gameSpeed, kGameSpeeds);
    changed |= ClampToChoice(uiScale, kUIScales);
    if (colourBlind < ThreatPalette::kOff || colourBlind >= ThreatPalette::kModeCount) {
        colourBlind = ThreatPalette::kOff;
        changed = true;
    }
    InputBindings bindings = Bindings();
    if (!bindings.Valid()) {
        Log::Line(
            "config.json: the keys and buttons share one or bind Escape or Start: the defaults are used");
        bindings = InputBindings::Defaults();
    }
    // The copies must be taken before SetBindings overwrites the names. Comparing them afterwards
    // catches both kinds of repair, a single action's defaults and the full reset, without using
    // Parse's answer.
    const BindingNames k = keys, p = pads;
    SetBindings(bindings);
    changed |= !(k == keys) || !(p == pads);
    return changed;
}

void BaseGameStatsController::Awake() {
    instance = this;
}

void BaseGameStatsController::OnDestroy() {
    // Clears the slot only while it still points here, so an old controller destroyed after a new
    // one woke does not remove the new one.
    if (instance == this) instance = nullptr;
}

void BaseGameStatsController::LoadGameProgress() {
    const Progress::Limits limits = ProgressLimits();
    progress =
        JsonStore::LoadOrNewJson<Progress>(kProgressFile, [&](Progress& p) { return p.Clamp(limits); });
}

void BaseGameStatsController::SaveGameProgress() {
    // progress takes the new values before the write, so memory holds them even if the file could
    // not be written.
    progress.Apply(tempProgress);
    JsonStore::SaveJson(kProgressFile, progress);
}

void BaseGameStatsController::LoadGameConfig() {
    if (auto stored = JsonStore::LoadJson<Config>(kConfigFile, [](Config& c) { return c.Clamp(); })) {
        config = *stored;
    } else {
        config = Config{};
        // Any system language other than Vietnamese starts in English. The language is only
        // recorded here; SetLanguage is what applies it.
        config.language = Localization::SystemLanguage() == "Vietnamese" ? Language::VI : Language::EN;
    }
    Input::SetBindings(config.Bindings());
    ThreatPalette::Apply(config.colourBlind);
}

void BaseGameStatsController::SaveGameConfig() {
    JsonStore::SaveJson(kConfigFile, config);
}

void BaseGameStatsController::SetLanguage(Language language) {
    // The callback is optional. config.language is not touched, so a caller that wants the choice
    // remembered has to set it and save the settings.
    if (languageApplied) languageApplied(language);
    Localization::SetLanguage(LanguageName(language));
}
