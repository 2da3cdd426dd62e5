#include "ui/LocalizedText.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Text.h"
#include "player/ControlTexts.h"
#include "toolkit/_F.h"

void LocalizedText::Refresh() {
    language_ = Localization::CurrentLanguage();
    if (Text* t = GetComponent<Text>()) {
        std::string text = _F::Localize(key);
        t->SetText(prefix + (fillKeys ? ControlTexts::FillKeys(std::move(text)) : text) + suffix);
    }
}

void LocalizedText::Update() {
    if (Localization::CurrentLanguage() != language_) Refresh();
}
