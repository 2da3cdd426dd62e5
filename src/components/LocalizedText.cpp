/*
 * Binds a translation to a UI text through a component on the text's own object, found or added on
 * demand, so repeated calls reuse one binding. Update compares languages each frame and rewrites
 * the text only after a switch.
 */
#include "components/LocalizedText.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Text.h"
#include "toolkit/Helpers.h"

LocalizedText* LocalizedText::On(Text* text) {
    if (!text) return nullptr;
    LocalizedText* l = text->GetComponent<LocalizedText>();
    if (!l) l = text->gameObject->AddComponent<LocalizedText>();
    l->SetEnabled(true);
    return l;
}

void LocalizedText::Show(Text* text, const std::string& key, const std::string& prefix,
                         const std::string& suffix) {
    LocalizedText* l = On(text);
    if (!l) return;
    // Refresh prefers a composer over the key, so one left by an earlier Follow must go first.
    l->compose_ = nullptr;
    l->key = key;
    l->prefix = prefix;
    l->suffix = suffix;
    l->Refresh();
}

void LocalizedText::Follow(Text* text, std::function<std::string()> compose) {
    LocalizedText* l = On(text);
    if (!l) return;
    l->compose_ = std::move(compose);
    l->Refresh();
}

void LocalizedText::Refresh() {
    language_ = Localization::CurrentLanguage();
    Text* t = GetComponent<Text>();
    if (!t) return;
    t->SetText(compose_ ? compose_() : prefix + Helpers::Localize(key) + suffix);
    written_ = t->text;
    wrote_ = true;
}

void LocalizedText::Update() {
    if (Localization::CurrentLanguage() == language_) return;
    Text* t = GetComponent<Text>();
    if (wrote_ && t && t->text != written_) {
        // Recording the new language ends the check until the next switch, when the text is
        // compared again.
        language_ = Localization::CurrentLanguage();  // written by other code since: theirs now
        return;
    }
    Refresh();
}
