#pragma once

#include <functional>

#include "core/MyBehaviour.h"
#include "data/GameSpeed.h"
#include "data/Language.h"
#include "data/Progress.h"
#include "platform/input/InputBindings.h"

// Holds what the game remembers and loads and saves it: the settings ("config.json") and the campaign
// progress ("progress.json") in the data folder, and the working progress of the game in play.
// Both stored files are outside input: after loading they are brought into range.
class BaseGameStatsController : public MyBehaviour {
public:
    // The keys (or gamepad buttons) of each action by name, as "config.json" keeps them:
    // {"steerLeft": ["Left", "A"], ...} (InputBindings' names).
    struct BindingNames {
        std::vector<std::string> lists[kInputActionCount];

        static BindingNames KeysOf(const InputBindings& b);
        static BindingNames PadsOf(const InputBindings& b);
        template <class V>
        void Fields(V& v) {
            for (int a = 0; a < kInputActionCount; ++a) v(InputBindings::ActionId(InputAction(a)), lists[a]);
        }
        bool operator==(const BindingNames&) const = default;
    };

    // Settings: the layout of "config.json".
    struct Config {
        static constexpr int kTouchSchemes = 4;  // control schemes 1..4
        static constexpr int kEffectOff = 0, kEffectReduced = 1, kEffectFull = 2;

        float masterVolume = 1;  // 0..1, applied to all audio
        float musicVolume = 1;   // 0..1
        float soundVolume = 1;   // 0..1
        int touchId = 1;         // control scheme 1..4
        Language language = Language::EN;
        bool hideTutorial = false;  // the tutorial has been completed or skipped
        bool ratingShown = false;   // the rating pop-up has been shown once
        bool touchChosen = false;   // the player chose touchId; else the scheme follows the device in use
        // Accessibility: how much the camera shakes and how bright the full-screen flashes are, each
        // kEffectOff, kEffectReduced or kEffectFull.
        int shakeLevel = kEffectFull;
        int flashLevel = kEffectFull;
        // Assist: the game's speed in percent, one of kGameSpeeds.
        int gameSpeed = 100;
        static constexpr const int (&kGameSpeeds)[3] = GameSpeed::kChoices;
        // Assist: the gun goes on firing where it was last aimed, for a player who can't hold a drag.
        bool autoFire = false;
        // Text and HUD size: the screens and the HUD grow to this percent, one of kUIScales.
        int uiScale = 100;
        static constexpr int kUIScales[] = {100, 125, 150};
        // Accessibility: the threats' colours for a colour vision deficiency, ThreatPalette::Mode (off,
        // protanopia, deuteranopia, tritanopia).
        int colourBlind = 0;
        // The keys and gamepad buttons of each action (the defaults until the player binds others).
        BindingNames keys = BindingNames::KeysOf(InputBindings::Defaults());
        BindingNames pads = BindingNames::PadsOf(InputBindings::Defaults());

        // The bindings the names give (Clamp has made them valid).
        InputBindings Bindings() const;
        void SetBindings(const InputBindings& bindings);

        template <class V>
        void Fields(V& v) {
            v("masterVolume", masterVolume);
            v("musicVolume", musicVolume);
            v("soundVolume", soundVolume);
            v("touchId", touchId);
            v("touchChosen", touchChosen);
            v("language", language);
            v("hideTutorial", hideTutorial);
            v("ratingShown", ratingShown);
            v("shakeLevel", shakeLevel);
            v("flashLevel", flashLevel);
            v("gameSpeed", gameSpeed);
            v("autoFire", autoFire);
            v("uiScale", uiScale);
            v("colourBlind", colourBlind);
            v("keys", keys);
            v("pads", pads);
        }
        bool operator==(const Config&) const = default;

        // Volumes into 0..1 (a non-number becomes 1), an unknown scheme to 1, an unknown language to
        // EN, an effect level into off..full, the game speed and the UI scale to the nearest one offered, a
        // colour-blind mode outside off..tritanopia to off; an action whose stored keys or buttons name one
        // that does not exist takes its defaults, and bindings that share a key or bind a reserved one all
        // take theirs (each with a log line). Answers whether anything changed.
        bool Clamp();
    };

    static constexpr const char* kProgressFile = "progress.json";
    static constexpr const char* kConfigFile = "config.json";

    // The one statistics controller, set at creation.
    static inline BaseGameStatsController* instance = nullptr;

    Progress progress;      // the stored progress
    Progress tempProgress;  // the progress of the game being played
    Config config;

    // Called with the language each time one is applied, so the options screen can mark its choice
    // (the options screen sets it).
    std::function<void(Language)> languageApplied;

    void Awake() override;
    void OnDestroy() override;

    // progress := the stored file, or an all-zero record when it is missing; then clamped.
    void LoadGameProgress();
    // progress := tempProgress, then written. A failed write logs and keeps the old file.
    void SaveGameProgress();
    // config := the stored file, clamped; when missing, the defaults with the device's language
    // (not written until a setting changes). Its bindings then apply to the input, its colour-blind
    // palette to the threats.
    void LoadGameConfig();
    void SaveGameConfig();
    void NewTempProgress() { tempProgress.Reset(); }
    void LoadTempProgressFromMainProgress() { tempProgress.Apply(progress); }
    // Marks the options screen's choice, then switches the translation tables.
    void SetLanguage(Language language);

protected:
    // The ranges a stored progress is clamped to; the game rules know the tables.
    virtual Progress::Limits ProgressLimits() const { return {}; }
};
