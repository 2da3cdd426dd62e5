#pragma once

// Building blocks of the Countdowns factory, shared by its source files. Not for game code.
//
// Every factory operation builds its smooth running as the countdown's host (Object::RunningAs): what the
// smooth moves or colours is a part of the host, held by the host's own countdown, so a countdown kept on
// a pooled object goes on reaching it in every life of that object, whoever first asked for it.

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "toolkit/Countdown.h"
#include "toolkit/FlashCountdown.h"

namespace CountdownFactory {
// Phase duration of every flash the factory makes, seconds.
constexpr float kFlashPhaseTime = 0.1f;

// The inactive object that holds countdowns asked for without a host until the end of the frame.
GameObject* FallbackHost(Scene& scene);

// A new countdown of class C on `host`. Without a host: a log line and a stopped countdown on the
// fallback object, removed at the end of the frame (none when no scene exists).
template <class C>
C* Attach(GameObject* host, const char* op) {
    if (host) return host->AddComponent<C>();
    Log::Line(std::string(op) + ": no object to attach the countdown to");
    Scene* scene = Scene::current();
    if (!scene) return nullptr;
    C* c = FallbackHost(*scene)->template AddComponent<C>();
    scene->Destroy(c);
    return c;
}

template <class C, class S>
C* WithSmooth(GameObject* host, std::unique_ptr<S> smooth, float seconds, bool fixedUpdate, const char* op) {
    C* c = Attach<C>(host, op);
    if (c) c->SetSmoothCountdownAttributes(std::move(smooth), seconds, fixedUpdate);
    return c;
}

// A flash with one phase per element: make(element i, element i + 1, wrapping) builds phase i's smooth.
template <class T, class Make>
FlashCountdown* Flash(GameObject* host, const std::vector<T>& values, bool fixedUpdate, const char* op,
                      Make make) {
    FlashCountdown* f = Attach<FlashCountdown>(host, op);
    if (!f) return nullptr;
    if (values.empty()) {
        Log::Line(std::string(op) + ": empty list");
        f->SetActivate(false);
        if (f->gameObject->scene()) f->gameObject->scene()->Destroy(f);
        return f;
    }
    Object::RunningAs running(host);
    std::vector<std::unique_ptr<Smooth>> phases;
    phases.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        phases.push_back(make(values[i], values[(i + 1) % values.size()]));
    f->SetFlashSmoothCountdownAttributes(std::move(phases), kFlashPhaseTime, fixedUpdate);
    return f;
}
}  // namespace CountdownFactory
