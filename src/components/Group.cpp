/*
 * Switches between alternative objects by comparing each one's name with the requested one.
 */
#include "components/Group.h"

void Group::Show(std::string_view name) {
    for (const Ref<GameObject>& entry : gameObjects)
        if (GameObject* g = entry.get()) g->SetActive(g->name == name);
}
