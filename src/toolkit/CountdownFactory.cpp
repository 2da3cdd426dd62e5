/*
 * Caches one inactive host object, and makes another when the scene differs or the old one is
 * being destroyed.
 */
#include "toolkit/CountdownFactory.h"

namespace {
Ref<GameObject> g_fallbackHost;
}  // namespace

GameObject* CountdownFactory::FallbackHost(Scene& scene) {
    GameObject* g = g_fallbackHost.get();
    if (g && g->scene() == &scene && !g->isDestroying()) return g;
    g = scene.CreateGameObject("Countdowns without object");
    g->SetActive(false);
    g_fallbackHost = g;
    return g;
}
