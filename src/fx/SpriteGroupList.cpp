/*
 * Looks sprites up by exact name or at random. A null result can also come, without a log line,
 * from a group whose sprite is not set.
 */
#include "fx/SpriteGroupList.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "toolkit/Helpers.h"

Sprite* SpriteGroupList::GetSprite(std::string_view name) const {
    for (const SpriteGroup& g : spriteGroups)
        if (g.name == name) return g.sprite;
    Log::Line("Can't find sprite: " + std::string(name));
    return nullptr;
}

Sprite* SpriteGroupList::GetRandomSprite() const {
    if (spriteGroups.empty()) {
        Log::Line("Can't find sprite: empty sprite groups in " + Helpers::GoInfo(this));
        return nullptr;
    }
    // The upper bound is exclusive: three groups give an index from 0 to 2.
    return spriteGroups[size_t(Random::Range(0, int(spriteGroups.size())))].sprite;
}
