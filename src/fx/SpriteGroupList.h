#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/MyBehaviour.h"

struct Sprite;

// A named picture.
struct SpriteGroup {
    std::string name;
    Sprite* sprite = nullptr;  // owned by the sprite library
};

// A small picture catalogue on a template (the looks of one kind of item, for instance).
class SpriteGroupList : public MyBehaviour {
public:
    std::vector<SpriteGroup> spriteGroups;

    // The sprite of the first group called `name`; none after "Can't find sprite: " + name.
    Sprite* GetSprite(std::string_view name) const;
    // The sprite of a uniformly drawn group; none (logged) for an empty list.
    Sprite* GetRandomSprite() const;
};
