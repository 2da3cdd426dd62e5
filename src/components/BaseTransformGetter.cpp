/*
 * Serves a cached transform while it is usable and otherwise runs the virtual search, storing
 * whatever that returns.
 */
#include "components/BaseTransformGetter.h"

#include "core/BaseGameController.h"
#include "platform/GameObject.h"

namespace {
bool Usable(const Transform* t) {
    return t && t->gameObject->activeInHierarchy();
}
}  // namespace

Transform* BaseTransformGetter::Get() {
    if (Transform* t = result.get(); Usable(t)) return t;
    return ReGet();
}

Transform* BaseTransformGetter::ReGet() {
    // A failed search stores null, so the next Get() searches again.
    result = GetTransformCode();
    return result.get();
}

Transform* InputTransformTransformGetter::Get(Transform* input) {
    // `input` is ignored while the cache is usable; asking about a different input needs ReGet()
    // or a cleared `result`.
    if (Transform* t = result.get(); Usable(t)) return t;
    return ReGet(input);
}

Transform* InputTransformTransformGetter::ReGet(Transform* input) {
    result = GetTransformCode(input);
    return result.get();
}

Transform* PlayerTransformGetter::GetTransformCode() {
    Transform* tank = BaseGameController::tankTransform;
    if (!tank) {
        missing_.Report(this, "player");
        return nullptr;
    }
    missing_.Found();
    return tank;
}
