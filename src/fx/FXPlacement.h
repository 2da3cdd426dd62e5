#pragma once

#include "platform/Math.h"
#include "platform/Template.h"

class Component;
class GameObject;
class MissingLink;
class Transform;

// Places an effect the way every effect executor does: taken from the pool when `pool` is set, else
// cloned, at world `position` with the template's own rotation, as a child of the game controller's
// effects holder (`fxParent`). Without a game controller or holder the effect goes to the scene root,
// reported once through `missing` on behalf of `caller`. Answers the effect, or none for an empty
// template (logged by the pool or the clone).
GameObject* PlaceFX(const Prefab& fxPrefab, Vector3 position, bool pool, const Component* caller,
                    MissingLink& missing);
// The same under an explicit `parent` (none: the scene root).
GameObject* PlaceFXUnder(const Prefab& fxPrefab, Vector3 position, bool pool, Transform* parent);
