/*
 * Maps property names to values: two names both reach the colour field, while floats live in a
 * short list that is searched from the front.
 */
#include "platform/render/Material.h"

#include "platform/Log.h"

namespace {
bool IsColorName(std::string_view p) {
    return p == "_Color" || p == "_TintColor";
}
}  // namespace

void Material::SetColor(std::string_view property, Color value) {
    if (IsColorName(property)) {
        color = value;
        return;
    }
    Log::Line("Material has no colour property " + std::string(property));
}

Color Material::GetColor(std::string_view property) const {
    // An unknown name is logged, yet the caller still receives the material's colour.
    if (!IsColorName(property)) Log::Line("Material has no colour property " + std::string(property));
    return color;
}

void Material::SetFloat(std::string_view property, float value) {
    // Overwriting an existing entry keeps names unique, so the lookups below can stop at the first
    // match.
    for (auto& [name, v] : floats_)
        if (name == property) {
            v = value;
            return;
        }
    floats_.emplace_back(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
    for (auto& [name, v] : floats_)
        if (name == property) return v;
    return fallback;
}

bool Material::HasFloat(std::string_view property) const {
    for (auto& [name, v] : floats_)
        if (name == property) return true;
    return false;
}
