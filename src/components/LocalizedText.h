#pragma once

#include <functional>
#include <string>

#include "core/MyBehaviour.h"

class Text;

// Keeps a UI text in the current language: the translation of `key` (or what a composer makes of the
// translations), written again whenever the language changes. It follows only while the text still shows
// what it wrote: once other code writes the text (a clock, a typed line), that code owns it.
class LocalizedText : public MyBehaviour {
public:
    std::string key;
    // Added before and after the translation ("" by default).
    std::string prefix, suffix;

    // Shows prefix + translation of `key` + suffix on `text` now and after every language switch.
    static void Show(Text* text, const std::string& key, const std::string& prefix = "",
                     const std::string& suffix = "");
    // Shows compose() on `text` now and after every language switch; `compose` reads the translations
    // it needs each time it runs.
    static void Follow(Text* text, std::function<std::string()> compose);

    void Refresh();
    void Awake() override { Refresh(); }
    void Update() override;

private:
    static LocalizedText* On(Text* text);
    std::function<std::string()> compose_;
    std::string language_;
    std::string written_;
    bool wrote_ = false;
};
