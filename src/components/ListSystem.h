#pragma once

#include "core/MyBehaviour.h"

// Registers its object in one of the level's live lists (enemies, item droppers, enemy bullets, bosses,
// tutorial targets). The base registers nowhere.
class ListSystem : public MyBehaviour {
public:
    virtual void AddList() {}
    // Takes the object off its list; answers false when it could not.
    virtual bool TryRemoveList() { return true; }
    // TryRemoveList(), logging "Can't remove list: " and the object's name when it fails.
    void RemoveList();
};
