/*
 * Keeps the list of enabled renderers that gets drawn. Each renderer stores its own slot, so
 * leaving needs no search but disturbs the order, which SortRegistry restores.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> list = [] {
        std::vector<Renderer*> v;
        v.reserve(4096);
        return v;
    }();
    return list;
}
uint64_t g_nextSerial = 1;
}  // namespace

Renderer::Renderer() : serial_(g_nextSerial++) {}

Renderer::~Renderer() {
    Unregister();
}

void Renderer::OnEnable() {
    drawnPose_.Forget();
    if (registryIndex_ < 0) {
        registryIndex_ = int(Registry().size());
        Registry().push_back(this);
    }
    OnRendererEnable();
}

void Renderer::OnDisable() {
    Unregister();
    OnRendererDisable();
}

void Renderer::Unregister() {
    if (registryIndex_ < 0) return;
    auto& list = Registry();
    // Swap-remove; the pass sorts before drawing anyway.
    Renderer* last = list.back();
    // With [A, B, C], removing A gives [C, B] and C takes index 0.
    list[size_t(registryIndex_)] = last;
    last->registryIndex_ = registryIndex_;
    list.pop_back();
    // Must come last: if this renderer was the final entry, the lines above wrote its old slot
    // back.
    registryIndex_ = -1;
}

const std::vector<Renderer*>& Renderer::registry() {
    return Registry();
}

void Renderer::SortRegistry() {
    auto& list = Registry();
    auto before = [](const Renderer* a, const Renderer* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->serial_ < b->serial_;
    };
    // Unique serials break ties, so equal sortingOrder values keep creation order although
    // std::sort is not stable.
    if (!std::is_sorted(list.begin(), list.end(), before)) std::sort(list.begin(), list.end(), before);
    // Sorting moved the pointers; with stale slots Unregister would drop the wrong renderer.
    for (size_t i = 0; i < list.size(); ++i) list[i]->registryIndex_ = int(i);
}
