#pragma once

#include <string>
#include <string_view>

// The 32 physics layers: names and the collision matrix, shared by the whole game (a project setting).
// Layers that do not interact never report trigger contacts nor collide.
namespace Layers {
constexpr int kCount = 32;
// Built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
int NameToLayer(std::string_view name);  // -1 when unknown
const std::string& LayerToName(int layer);
void SetLayerName(int layer, std::string name);
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);
bool Interact(int a, int b);
// Mask with the bits of the named layers.
int GetMask(std::initializer_list<std::string_view> names);
// Back to the built-in names and an all-interacting matrix (tests).
void Reset();
}  // namespace Layers
