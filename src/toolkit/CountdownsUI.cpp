// The Countdowns operations on UI images and texts.
#include <memory>
#include <utility>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toolkit/CountdownFactory.h"
#include "toolkit/Countdowns.h"
#include "toolkit/UISmooths.h"

using namespace CountdownFactory;

namespace {
// Lets a null image or text through as a null host, so no operation here dereferences the
// component just to find its object.
GameObject* HostOf(Component* c) {
    return c ? c->gameObject : nullptr;
}
}  // namespace

// The current alpha is the start value, read once at the call. The running scope covers both the
// smooth's setup and the factory call.
Countdown* Countdowns::Fade(Text* text, float destinationAlpha, float t) {
    Object::RunningAs running(HostOf(text));
    auto s = std::make_unique<FadeTextSmooth>();
    s->SetAttributes(text, text ? text->color.a : 0.f, destinationAlpha);
    return WithSmooth<Countdown>(HostOf(text), std::move(s), t, false, "Fade");
}

Countdown* Countdowns::Tint(Text* text, Color destinationColor, float t) {
    Object::RunningAs running(HostOf(text));
    auto s = std::make_unique<ColorTextSmooth>();
    s->SetAttributes(text, text ? text->color : Color{}, destinationColor);
    // The smooth must be fully set up by now, because the move leaves `s` empty.
    return WithSmooth<Countdown>(HostOf(text), std::move(s), t, false, "Colors");
}

Countdown* Countdowns::Fade(Image* image, float destinationAlpha, float t) {
    Object::RunningAs running(HostOf(image));
    auto s = std::make_unique<FadeImageSmooth>();
    // Without an image the fade would start at alpha 0; the test keeps the colour from being read
    // through a null pointer.
    s->SetAttributes(image, image ? image->color.a : 0.f, destinationAlpha);
    return WithSmooth<Countdown>(HostOf(image), std::move(s), t, false, "Fade");
}

Countdown* Countdowns::Tint(Image* image, Color destinationColor, float t) {
    Object::RunningAs running(HostOf(image));
    auto s = std::make_unique<ColorImageSmooth>();
    s->SetAttributes(image, image ? image->color : Color{}, destinationColor);
    return WithSmooth<Countdown>(HostOf(image), std::move(s), t, false, "Colors");
}

// Takes the string by value and moves it into the smooth, so the caller's own string is untouched
// unless the caller moved it in.
TextSmoothCountdown* Countdowns::TypeText(Text* uiText, std::string text, float t) {
    Object::RunningAs running(HostOf(uiText));
    auto s = std::make_unique<TextSmooth>();
    s->SetAttributes(uiText, std::move(text));
    return WithSmooth<TextSmoothCountdown>(HostOf(uiText), std::move(s), t, false, "Text");
}

TextSmoothCountdown* Countdowns::TypeText(Text* uiText, float t) {
    // Retypes what the component already shows. The text is copied into the by-value parameter
    // before the other overload runs, so the string to type does not depend on the component's
    // text, which may change while typing.
    return TypeText(uiText, uiText ? uiText->text : std::string(), t);
}

::FlashCountdown* Countdowns::FlashColor(Text* text, const std::vector<Color>& colors) {
    // The builder makes one colour smooth per from/to pair that Flash asks for, and gives up
    // ownership of it on return.
    return Flash(HostOf(text), colors, false, "FlashColor", [&](const Color& from, const Color& to) {
        auto s = std::make_unique<ColorTextSmooth>();
        s->SetAttributes(text, from, to);
        return s;
    });
}

::FlashCountdown* Countdowns::FlashFade(Image* image, const std::vector<float>& alphas) {
    // For images the phases differ only in alpha, so a list of floats is enough.
    return Flash(HostOf(image), alphas, false, "FlashFade", [&](float from, float to) {
        auto s = std::make_unique<FadeImageSmooth>();
        s->SetAttributes(image, from, to);
        return s;
    });
}
