// The _Countdown operations on UI images and texts.
#include <memory>
#include <utility>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toolkit/CountdownFactory.h"
#include "toolkit/UISmooths.h"
#include "toolkit/_Countdown.h"

using namespace CountdownFactory;

namespace {
// A null component gives a null host, so the methods below can hand on their argument without
// testing it first.
GameObject* HostOf(Component* c) {
    return c ? c->gameObject : nullptr;
}
}  // namespace

Countdown* _Countdown::_Fade(Text* text, float destinationAlpha, float t) {
    // The local lives until the method returns, so it covers both the building of the smooth and
    // the WithSmooth call.
    Object::RunningAs running(HostOf(text));
    auto s = std::make_unique<FadeTextSmooth>();
    // The start is the alpha at the moment of the call: a text at 0.4 asked for 1 starts from 0.4.
    // Without a text it is 0.
    s->SetAttributes(text, text ? text->color.a : 0.f, destinationAlpha);
    return WithSmooth<Countdown>(HostOf(text), std::move(s), t, false, "_Fade");
}

Countdown* _Countdown::_Color(Text* text, Color destinationColor, float t) {
    Object::RunningAs running(HostOf(text));
    auto s = std::make_unique<ColorTextSmooth>();
    s->SetAttributes(text, text ? text->color : Color{}, destinationColor);
    return WithSmooth<Countdown>(HostOf(text), std::move(s), t, false, "_Color");
}

Countdown* _Countdown::_Fade(Image* image, float destinationAlpha, float t) {
    Object::RunningAs running(HostOf(image));
    auto s = std::make_unique<FadeImageSmooth>();
    s->SetAttributes(image, image ? image->color.a : 0.f, destinationAlpha);
    return WithSmooth<Countdown>(HostOf(image), std::move(s), t, false, "_Fade");
}

Countdown* _Countdown::_Color(Image* image, Color destinationColor, float t) {
    Object::RunningAs running(HostOf(image));
    auto s = std::make_unique<ColorImageSmooth>();
    // The start is the image's colour now, alpha included; a null image gets a default Color, so
    // nothing is read through the null pointer.
    s->SetAttributes(image, image ? image->color : Color{}, destinationColor);
    return WithSmooth<Countdown>(HostOf(image), std::move(s), t, false, "_Color");
}

TextSmoothCountdown* _Countdown::_Text(Text* uiText, std::string text, float t) {
    Object::RunningAs running(HostOf(uiText));
    auto s = std::make_unique<TextSmooth>();
    s->SetAttributes(uiText, std::move(text));
    return WithSmooth<TextSmoothCountdown>(HostOf(uiText), std::move(s), t, false, "_Text");
}

TextSmoothCountdown* _Countdown::_Text(Text* uiText, float t) {
    // The conditional makes a copy of the string, so the target stays what the component held at
    // the call even if its text changes afterwards.
    return _Text(uiText, uiText ? uiText->text : std::string(), t);
}

::FlashCountdown* _Countdown::_FlashColor(Text* text, const std::vector<Color>& colors) {
    // The lambda refers to this method's own parameter `text`, so it may be called only before the
    // method returns.
    return Flash(HostOf(text), colors, false, "_FlashColor", [&](const Color& from, const Color& to) {
        auto s = std::make_unique<ColorTextSmooth>();
        s->SetAttributes(text, from, to);
        return s;
    });
}

::FlashCountdown* _Countdown::_FlashFade(Image* image, const std::vector<float>& alphas) {
    return Flash(HostOf(image), alphas, false, "_FlashFade", [&](float from, float to) {
        auto s = std::make_unique<FadeImageSmooth>();
        s->SetAttributes(image, from, to);
        return s;
    });
}
