/*
 * Keeps layer names and a 32 by 32 bit matrix in process-wide tables, one matrix row per layer
 * with a bit for each partner. Changes write both rows of a pair, so Interact can read just one.
 * Indices outside 0 to 31 are ignored on writes and count as not interacting.
 */
#include "platform/physics/Layers.h"

#include <array>
#include <cstdint>

namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
std::array<uint32_t, Layers::kCount> g_matrix = [] {
    std::array<uint32_t, Layers::kCount> m;
    m.fill(0xFFFFFFFFu);
    return m;
}();
bool Valid(int l) {
    return l >= 0 && l < Layers::kCount;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& n = Names();
    // Slots without a name are skipped, so an empty name finds nothing; of two layers with one
    // name the lower index wins.
    for (int i = 0; i < kCount; ++i)
        if (!n[size_t(i)].empty() && n[size_t(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return Valid(layer) ? Names()[size_t(layer)] : none;
}

void Layers::SetLayerName(int layer, std::string name) {
    if (Valid(layer)) Names()[size_t(layer)] = std::move(name);
}

void Layers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    if (ignore) {
        g_matrix[size_t(a)] &= ~(1u << b);
        g_matrix[size_t(b)] &= ~(1u << a);
    } else {
        g_matrix[size_t(a)] |= 1u << b;
        g_matrix[size_t(b)] |= 1u << a;
    }
}

bool Layers::GetIgnoreLayerCollision(int a, int b) {
    // An index out of range reads as ignored, since Interact answers false for it.
    return !Interact(a, b);
}

bool Layers::Interact(int a, int b) {
    if (!Valid(a) || !Valid(b)) return false;
    return (g_matrix[size_t(a)] >> b) & 1u;
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // Unknown names add no bit: "Default" and "UI" give 1 | 32 = 33.
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return int(mask);
}

void Layers::Reset() {
    auto& n = Names();
    for (auto& s : n) s.clear();
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    g_matrix.fill(0xFFFFFFFFu);
}
