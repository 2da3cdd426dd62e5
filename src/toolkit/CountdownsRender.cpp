// The Countdowns operations on world renderers.
#include <memory>
#include <utility>

#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "toolkit/CountdownFactory.h"
#include "toolkit/Countdowns.h"
#include "toolkit/RenderSmooths.h"

using namespace CountdownFactory;

namespace {
// Gives a null component a null host, so the operations below can take the host without a check of
// their own. The unnamed namespace keeps the name local to this source file.
GameObject* HostOf(Component* c) {
    return c ? c->gameObject : nullptr;
}
}  // namespace

// Fades from the alpha the renderer has at the moment of the call. That value is passed to the
// four-argument overload as a plain number, so a colour change made afterwards does not move the
// starting point. A null renderer starts from 0.
FadeSpriteRendererCountdown* Countdowns::Fade(SpriteRenderer* renderer, float destinationAlpha, float t) {
    return Fade(renderer, renderer ? renderer->color.a : 0.f, destinationAlpha, t);
}

FadeSpriteRendererCountdown* Countdowns::Fade(SpriteRenderer* renderer, float startAlpha,
                                              float destinationAlpha, float t) {
    // The scope object lives until the function returns, so setting up the smooth and attaching it
    // through the factory both happen inside it.
    Object::RunningAs running(HostOf(renderer));
    auto s = std::make_unique<FadeSpriteRendererSmooth>();
    s->SetAttributes(renderer, startAlpha, destinationAlpha);
    // Ownership of the smooth moves to the factory here, so `s` is empty afterwards and its
    // attributes must be set before this line. The template argument decides the type the caller
    // gets back; the other single-run operations here ask for a plain Countdown.
    return WithSmooth<FadeSpriteRendererCountdown>(HostOf(renderer), std::move(s), t, false, "Fade");
}

Countdown* Countdowns::Tint(SpriteRenderer* renderer, Color destinationColor, float t) {
    Object::RunningAs running(HostOf(renderer));
    auto s = std::make_unique<ColorSpriteRendererSmooth>();
    // The start colour is read here, at the call, with a default Color standing in when there is
    // no renderer. Unlike Fade, this blends the whole colour.
    s->SetAttributes(renderer, renderer ? renderer->color : Color{}, destinationColor);
    return WithSmooth<Countdown>(HostOf(renderer), std::move(s), t, false, "Colors");
}

Countdown* Countdowns::Fade(LineRenderer* line, float startAlpha, float destinationAlpha, float t) {
    Object::RunningAs running(HostOf(line));
    auto s = std::make_unique<FadeLineRendererSmooth>();
    s->SetAttributes(line, startAlpha, destinationAlpha);
    return WithSmooth<Countdown>(HostOf(line), std::move(s), t, false, "Fade");
}

Countdown* Countdowns::Fade(LineRenderer* line, float destinationAlpha, float t) {
    // The start alpha comes from a helper because the line is not read through a single `color`
    // field as sprites and text meshes are.
    return Fade(line, Helpers::GetAlpha(line), destinationAlpha, t);
}

Countdown* Countdowns::Fade(TextMesh* text, float destinationAlpha, float t) {
    Object::RunningAs running(HostOf(text));
    auto s = std::make_unique<FadeTextMeshSmooth>();
    s->SetAttributes(text, text ? text->color.a : 0.f, destinationAlpha);
    return WithSmooth<Countdown>(HostOf(text), std::move(s), t, false, "Fade");
}

Countdown* Countdowns::Tint(TextMesh* text, Color destinationColor, float t) {
    Object::RunningAs running(HostOf(text));
    auto s = std::make_unique<ColorTextMeshSmooth>();
    s->SetAttributes(text, text ? text->color : Color{}, destinationColor);
    return WithSmooth<Countdown>(HostOf(text), std::move(s), t, false, "Colors");
}

::FlashCountdown* Countdowns::FlashFade(SpriteRenderer* renderer, const std::vector<float>& alphas) {
    // Flash receives the alphas and a builder. Each call of the builder turns one from/to pair
    // into a fade smooth on this renderer and hands its ownership back; which values form a pair
    // is decided inside Flash.
    return Flash(HostOf(renderer), alphas, false, "FlashFade", [&](float from, float to) {
        auto s = std::make_unique<FadeSpriteRendererSmooth>();
        s->SetAttributes(renderer, from, to);
        return s;
    });
}

::FlashCountdown* Countdowns::FlashColor(SpriteRenderer* renderer, const std::vector<Color>& colors) {
    return Flash(HostOf(renderer), colors, false, "FlashColor", [&](const Color& from, const Color& to) {
        auto s = std::make_unique<ColorSpriteRendererSmooth>();
        s->SetAttributes(renderer, from, to);
        return s;
    });
}

::FlashCountdown* Countdowns::FlashColor(TextMesh* text, const std::vector<Color>& colors) {
    // Same scheme as the sprite version, with a smooth that writes to a TextMesh.
    return Flash(HostOf(text), colors, false, "FlashColor", [&](const Color& from, const Color& to) {
        auto s = std::make_unique<ColorTextMeshSmooth>();
        s->SetAttributes(text, from, to);
        return s;
    });
}
