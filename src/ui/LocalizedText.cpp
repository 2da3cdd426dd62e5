/*
 * Stores the language last used and, on update, rewrites the attached Text when the current
 * language no longer matches it.
 */
#include "ui/LocalizedText.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Text.h"
#include "toolkit/_F.h"

void LocalizedText::Refresh() {
    language_ = Localization::CurrentLanguage();
    if (Text* t = GetComponent<Text>()) t->SetText(prefix + _F::Localize(key) + suffix);
}

void LocalizedText::Update() {
    if (Localization::CurrentLanguage() != language_) Refresh();
}
