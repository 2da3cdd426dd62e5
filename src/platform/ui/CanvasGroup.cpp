/*
 * Folds the enabled groups from an object upwards into one Effect.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/GameObject.h"

CanvasGroup::Effect CanvasGroup::Of(const GameObject* object) {
    Effect e;
    for (const Transform* t = object ? object->transform : nullptr; t; t = t->parent()) {
        auto* g = t->gameObject->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        e.alpha *= g->alpha;
        e.interactable = e.interactable && g->interactable;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
        // The group that ignores its parents still counts itself, so the break follows its own
        // values.
        if (g->ignoreParentGroups) break;
    }
    return e;
}
